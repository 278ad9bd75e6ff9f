#include "platform/path.h"

#include "platform/file.h"

#include "tests/support/test_support.h"

#include <filesystem>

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
