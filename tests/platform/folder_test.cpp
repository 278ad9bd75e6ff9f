#include "platform/folder.h"

#include "platform/cp932.h"
#include "platform/path.h"

#include "tests/support/test_support.h"

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

using qortest::Sjis;
namespace folder = qor::folder;

namespace {

mode_t mode_of(const std::string& cp932_path)
{
    struct stat st;
    return ::stat(qor::path::to_os(cp932_path).c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

}  // namespace

TEST(Folder, MatchSpecFollowsTheShellsRules)
{
    struct Case { const char* name; const char* spec; bool match; };
    const Case cases[] = {
        {"a.dat", "*.dat", true},
        {"A.DAT", "*.dat", true},          // ASCII case folded
        {"a.dat.bak", "*.dat", false},
        {"README", "*.*", true},           // "*.*" takes names without a dot too
        {"abc", "a?c", true},
        {"abc", "a?", false},
        {"表.txt", "?.txt", true},         // a double-byte character is one '?'
        {"表.txt", "??.txt", false},
        {"x.tmp", "*.bak; *.tmp", true},   // several patterns, blanks before one ignored
        {"x.tmp", "", false},
        {"ﾌﾞﾚｰｽ.ini", "ﾌﾞ*", true},
        {"ab", "*b*", true},
    };
    for (const auto& c : cases) EXPECT_EQ(folder::match_spec(c.name, c.spec), c.match) << c.name << " " << c.spec;
}

TEST(Folder, MakeAllUsesTheUsersDefaultRightsAndStopsAtAFile)
{
    qortest::TempDir tmp;
    const mode_t old = ::umask(022);
    const std::string deep = tmp.file("a/表/c/");
    EXPECT_EQ(folder::make_all(deep), 0);
    EXPECT_EQ(folder::make_all(deep), 0);  // existing: success
    ::umask(old);
    EXPECT_TRUE(qor::path::is_dir(deep));
    EXPECT_EQ(mode_of(tmp.file("a")), 0755u);  // never world-writable
    EXPECT_EQ(mode_of(deep), 0755u);
    qortest::write_bytes(tmp.file("f"), "x");
    EXPECT_EQ(folder::make_all(tmp.file("f/sub")), ENOTDIR);
    EXPECT_EQ(folder::make(tmp.file("a")), EEXIST);
}

TEST(Folder, CopyKeepsTheReadOnlyAttributeAndListsInNameOrder)
{
    qortest::TempDir tmp;
    const std::string src = tmp.file("表ソ.dat");
    qortest::write_bytes(qor::path::to_os(src), "data");
    ASSERT_EQ(folder::set_read_only(src, true), 0);
    EXPECT_TRUE(folder::is_read_only(src));

    const std::string dst = tmp.file("copy.dat");
    ASSERT_EQ(folder::copy_file(src, dst, false), 0);
    EXPECT_EQ(qortest::read_bytes(dst), "data");
    EXPECT_TRUE(folder::is_read_only(dst));
    EXPECT_EQ(folder::copy_file(src, dst, true), EEXIST);
    EXPECT_EQ(folder::copy_file(src, dst, false), 0);  // replacing a read-only target works
    EXPECT_EQ(folder::set_read_only(dst, false), 0);
    EXPECT_FALSE(folder::is_read_only(dst));
    EXPECT_EQ(folder::copy_file(tmp.file("none"), dst, false), ENOENT);

    std::vector<folder::Entry> es;
    ASSERT_EQ(folder::list(tmp.path(), es), 0);
    ASSERT_EQ(es.size(), 2u);
    EXPECT_EQ(Sjis(es[0].name), Sjis("copy.dat"));
    EXPECT_EQ(Sjis(es[1].name), Sjis("表ソ.dat"));
    EXPECT_TRUE(es[1].read_only);
    EXPECT_EQ(es[1].size, 4u);
    EXPECT_EQ(folder::list(tmp.file("none"), es), ENOENT);
    EXPECT_EQ(folder::access(tmp.file("COPY.DAT"), 0), 0);  // case-insensitive fallback
}

TEST(Folder, EnsureMakesOneFolderUnlessItIsThere)
{
    qortest::TempDir dir;
    EXPECT_EQ(qor::folder::ensure(dir.file("cad")), 0);
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("cad")));
    EXPECT_EQ(qor::folder::ensure(dir.file("cad/")), 0);  // there already; a trailing separator is fine
    EXPECT_EQ(qor::folder::ensure(dir.file("CAD")), 0);   // the existing folder under another case
    EXPECT_FALSE(std::filesystem::exists(dir.file("CAD")));
    qortest::write_bytes(dir.file("file"), "");
    EXPECT_EQ(qor::folder::ensure(dir.file("file")), ENOTDIR);
    EXPECT_EQ(qor::folder::ensure(dir.file("no/parent")), ENOENT);
}

TEST(Folder, ListGivesCp932NamesInByteOrderAndFindsTheFolderInAnyCase)
{
    qortest::TempDir dir;
    qortest::write_bytes(dir.file("b.dat"), "");
    qortest::write_bytes(dir.file("A.dat"), "");
    qortest::write_bytes(dir.file("\xe8\xa1\xa8.txt"), "");  // 表 in UTF-8 on disk
    ASSERT_EQ(qor::folder::make(dir.file("sub")), 0);
    auto names = [](std::string_view folder) {
        std::vector<qor::folder::Entry> es;
        qor::folder::list(folder, es);
        std::vector<std::string> v;
        for (const auto& e : es) v.push_back(e.name);
        return v;
    };
    const std::vector<std::string> got = names(dir.path());
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0], "A.dat");
    EXPECT_EQ(got[1], "b.dat");
    EXPECT_EQ(got[2], "sub");
    EXPECT_EQ(qortest::Sjis(got[3]), qortest::Sjis("表.txt"));
    qortest::write_bytes(dir.file("sub/x"), "");
    EXPECT_EQ(names(dir.path() + "SUB"), std::vector<std::string>{"x"});
    EXPECT_TRUE(names(dir.file("none")).empty());
}
