#include "platform/path.h"

#include "platform/cp932.h"
#include "platform/file.h"

#include "tests/support/test_support.h"

#include <filesystem>
#include <vector>

using qortest::Sjis;
namespace path = qor::path;

TEST(Path, SplitsOnlyAtRealSeparators)
{
    // 表 is 95 5C and ソ is 83 5C: their trail bytes are not backslashes.
    struct Case { const char* p; const char* norm; const char* dir; const char* base; const char* ext; bool ends; };
    const Case cases[] = {
        {"C:\\表\\a", "C:/表/a", "C:/表", "a", "", false},
        {"C:\\表", "C:/表", "C:", "表", "", false},
        {"ソ\\", "ソ/", "ソ", "", "", true},
        {"a/b\\c.dat", "a/b/c.dat", "a/b", "c.dat", ".dat", false},
        {"dir.x/file", "dir.x/file", "dir.x", "file", "", false},
        {"x.tar.gz", "x.tar.gz", "", "x.tar.gz", ".gz", false},
        {"ﾊﾘ\\ﾌﾞﾚｰｽ.dat", "ﾊﾘ/ﾌﾞﾚｰｽ.dat", "ﾊﾘ", "ﾌﾞﾚｰｽ.dat", ".dat", false},  // half-width: single bytes
        {"ﾊｼﾗ\\", "ﾊｼﾗ/", "ﾊｼﾗ", "", "", true},
        {"a\x81/b", "a\x81/b", "a\x81", "b", "", false},  // a stray lead byte never hides a '/'
        {"a\x81/", "a\x81/", "a\x81", "", "", true},
        {"", "", "", "", "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Sjis(path::normalize(c.p)), Sjis(c.norm)) << c.p;
        EXPECT_EQ(Sjis(path::dirname(c.p)), Sjis(c.dir)) << c.p;
        EXPECT_EQ(Sjis(path::basename(c.p)), Sjis(c.base)) << c.p;
        EXPECT_EQ(Sjis(path::extension(c.p)), Sjis(c.ext)) << c.p;
        EXPECT_EQ(path::ends_with_sep(c.p), c.ends) << c.p;
    }
}

TEST(Path, JoinProducesOneSlash)
{
    struct Case { const char* folder; const char* name; const char* want; };
    const Case cases[] = {
        {"job", "WKLIST.CSV", "job/WKLIST.CSV"},
        {"job\\", "WKLIST.CSV", "job/WKLIST.CSV"},
        {"job/", "a\\b", "job/a/b"},
        {"表", "a", "表/a"},  // 表 does not end with a separator
        {"", "a", "a"},
    };
    for (const auto& c : cases) EXPECT_EQ(Sjis(path::join(c.folder, c.name)), Sjis(c.want)) << c.folder;
    EXPECT_EQ(Sjis(path::with_sep("表")), Sjis("表/"));
    EXPECT_EQ(path::with_sep(""), "");
    EXPECT_EQ(path::to_os("C:\\表"), "C:/\xE8\xA1\xA8");
}

TEST(Path, ExistingNamesAreFoundWithoutRegardToCase)
{
    qortest::TempDir dir;
    std::filesystem::create_directories(dir.file("Job/Sub"));
    qortest::write_bytes(dir.file("Job/Sub/File.DAT"), "x");
    ASSERT_EQ(qor::file::write_atomic(dir.path() + "Job/柱.Dat", "y", 1), 0);
    EXPECT_TRUE(qortest::file_exists(dir.file("Job/\xE6\x9F\xB1.Dat")));  // UTF-8 on disk

    const std::string win = path::normalize(dir.path()) + "job\\SUB\\file.dat";
    EXPECT_EQ(path::resolve(win), dir.file("Job/Sub/File.DAT"));
    EXPECT_EQ(path::resolve(dir.path() + "JOB/柱.DAT"), dir.file("Job/\xE6\x9F\xB1.Dat"));
    EXPECT_TRUE(path::exists(win));
    EXPECT_TRUE(path::is_file(win));
    EXPECT_FALSE(path::is_dir(win));
    EXPECT_TRUE(path::is_dir(dir.path() + "JOB/sub/"));
    EXPECT_TRUE(path::exists(dir.path() + "job/柱.dat"));
    std::string data;
    EXPECT_EQ(qor::file::read_all(dir.path() + "JOB/SUB/FILE.dat", data), 0);
    EXPECT_EQ(data, "x");

    // A missing name stays missing and resolves to itself, as named.
    for (const char* missing : {"job/sub/nofile.dat", "nojob/file.dat", "job/File.DAT/x", ""}) {
        std::string p = missing[0] ? dir.path() + missing : std::string();
        EXPECT_FALSE(path::exists(p)) << missing;
        EXPECT_FALSE(path::is_file(p)) << missing;
        EXPECT_EQ(path::resolve(p), p) << missing;
    }
}

TEST(Path, FolderEndingInAStrayLeadByteKeepsItsSeparator)
{
    // The stray lead byte is no character: the '/' added after it stays a
    // separator for every helper and for the operating system.
    const std::string folder = "job\x81";
    EXPECT_EQ(Sjis(path::with_sep(folder)), Sjis("job\x81/"));
    EXPECT_TRUE(path::ends_with_sep(path::with_sep(folder)));
    EXPECT_EQ(Sjis(path::with_sep(path::with_sep(folder))), Sjis("job\x81/"));
    const std::string p = path::join(folder, "a.dat");
    EXPECT_EQ(Sjis(p), Sjis("job\x81/a.dat"));
    EXPECT_EQ(Sjis(path::dirname(p)), Sjis(folder));
    EXPECT_EQ(path::basename(p), "a.dat");
    EXPECT_EQ(path::to_os(p), "job\xEF\xBF\xBD/a.dat");

    qortest::TempDir dir;
    const std::string inDir = dir.path() + folder;
    std::filesystem::create_directory(path::to_os(inDir));
    ASSERT_EQ(qor::file::write_atomic(path::join(inDir, "a.dat"), "x", 1), 0);
    EXPECT_TRUE(qortest::file_exists(dir.file("job\xEF\xBF\xBD/a.dat")));
    EXPECT_TRUE(path::is_dir(path::with_sep(inDir)));
    EXPECT_TRUE(path::is_file(path::join(inDir, "A.DAT")));
}

TEST(Path, SingleBytesOutsideTheTableSurviveInFileNames)
{
    // 0x80, 0xA0 and 0xFD-0xFF in a cp932 name: written, listed and found again.
    qortest::TempDir dir;
    const std::string name = "a\x80\xA0\xFD\xFE\xFF" "b.dat";
    ASSERT_EQ(qor::file::write_atomic(dir.path() + name, "z", 1), 0);
    std::vector<std::string> listed;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
        listed.push_back(qor::cp932::from_utf8(e.path().filename().string()));
    }
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(Sjis(listed[0]), Sjis(name));
    EXPECT_EQ(listed[0].find('?'), std::string::npos);
    EXPECT_TRUE(path::is_file(dir.path() + name));
    EXPECT_TRUE(path::exists(dir.path() + "A\x80\xA0\xFD\xFE\xFF" "B.DAT"));  // case-insensitive fallback
    std::string data;
    EXPECT_EQ(qor::file::read_all(dir.path() + name, data), 0);
    EXPECT_EQ(data, "z");
}
