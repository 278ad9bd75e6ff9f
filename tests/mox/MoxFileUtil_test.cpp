#include "mox/MoxFileUtil.h"

#include "platform/folder.h"
#include "platform/path.h"

#include "tests/support/test_support.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using qortest::Sjis;

namespace {

void put(const std::string& cp932_path, std::string_view bytes)
{
    qortest::write_bytes(qor::path::to_os(cp932_path), bytes);
}

class FakeProgress : public MoxProgressCtrl {
public:
    void SetRange(int lo, int hi) override { log += "range " + std::to_string(lo) + "-" + std::to_string(hi) + ";"; }
    void SetPos(int pos) override { last = pos; }
    void SetStep(int) override {}
    void StepIt() override { ++last; }
    void SetText(std::string_view text) override { texts.emplace_back(text); }
    std::string log;
    int last = -1;
    std::vector<std::string> texts;
};

}  // namespace

TEST(MoxFileUtil, PathPartsAndSeparators)
{
    struct Case { const char* path; int flag; const char* want; };
    const Case tails[] = {
        {"", 1, ""},
        {"C:\\job\\表", 1, "C:\\job\\表/"},   // a trail byte 5C is no separator
        {"C:\\job\\表", 0, "C:\\job\\表"},
        {"/job/", 0, "/job"},
        {"/job\\", 1, "/job\\"},              // kept as it is
        {"/job", 1, "/job/"},
    };
    for (const auto& c : tails) EXPECT_EQ(Sjis(MoxSetTailBackslash(c.path, c.flag)), Sjis(c.want)) << c.path;

    EXPECT_EQ(MoxPathAppend("/home/", "\\dadc\\AdjustData.cmd"), "/home/dadc/AdjustData.cmd");
    EXPECT_EQ(MoxPathAppend("/home", "QorDraw\\QorDraw.exe"), "/home/QorDraw/QorDraw.exe");
    EXPECT_EQ(Sjis(MoxPathAppend("/data/ソ", "a.dat")), Sjis("/data/ソ/a.dat"));

    std::string p = "/job/表/plan.old.dat";
    EXPECT_EQ(Sjis(MoxChangePathParts(p, nullptr, nullptr, nullptr, "bak")), Sjis("/job/表/plan.old.bak"));
    p = "C:\\job\\a.dat";
    EXPECT_EQ(MoxChangePathParts(p, nullptr, "/jobs", "b", nullptr), "C:/jobs/b.dat");

    qortest::EnvGuard job("QOR_T_JOB", std::string("/jobs/"));
    std::string t = "%QOR_T_JOB%a %NONE_SET_HERE%b 5%";
    EXPECT_EQ(MoxExpandEnvStrings(t), 1);
    EXPECT_EQ(t, "/jobs/a b 5%");

    std::string self;
    MoxGetModulePath(self, false);
    EXPECT_TRUE(!self.empty() && self.back() == '/');
}

TEST(MoxFileUtil, CopyFolderKeepsReadOnlyAndCp932NamesInOrder)
{
    qortest::TempDir tmp;
    const std::string src = tmp.file("src"), dst = tmp.file("dst/");
    ASSERT_NE(MoxMakeDirectoryPath(src + "/部材/sub"), 0);
    put(src + "/a.dat", "a");
    put(src + "/部材/表ソ.dat", "hyo");
    put(src + "/部材/sub/x.txt", "x");
    ASSERT_EQ(qor::folder::set_read_only(src + "/a.dat", true), 0);

    FakeProgress progress;
    std::vector<MoxFindData> copied;
    std::string error;
    ASSERT_EQ(MoxCopyFolder(src, dst, "*.*", &progress, true, &copied, false, false, false, false, -1, 0, &error), 5);
    EXPECT_EQ(error, "");
    std::vector<Sjis> got;
    for (const auto& c : copied) got.emplace_back(c.cFileName);
    // Each folder before what it holds; target paths.
    const std::vector<std::string> want{dst + "a.dat", dst + "部材/", dst + "部材/sub/", dst + "部材/sub/x.txt",
                                        dst + "部材/表ソ.dat"};
    EXPECT_EQ(got, std::vector<Sjis>(want.begin(), want.end()));
    EXPECT_EQ(progress.last, 5);
    EXPECT_EQ(progress.log, "range 0-5;");
    EXPECT_TRUE(qor::folder::is_read_only(dst + "a.dat"));
    EXPECT_EQ(qortest::read_bytes(qor::path::to_os(dst + "部材/表ソ.dat")), "hyo");

    // A read-only target is not replaced unless its attribute is cleared first.
    EXPECT_EQ(MoxCopyFolder(src, dst, "a.dat", nullptr, false, nullptr, false, false, false, false, -1, 0, &error), -2);
    EXPECT_NE(error.find("へのｺﾋﾟｰに失敗(13)"), std::string::npos);

    // Again over the copy, clearing the attribute before and after, sharing a bar.
    FakeProgress shared;
    EXPECT_EQ(MoxCopyFolder(src, dst, "*.dat", &shared, false, nullptr, true, true, true, true, 3, 1, nullptr), 1);
    EXPECT_EQ(shared.log, "range 0-3;");
    EXPECT_EQ(shared.last, 2);
    EXPECT_FALSE(qor::folder::is_read_only(dst + "a.dat"));
    struct stat st;
    ASSERT_EQ(::stat((dst + "a.dat").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0002, 0u);  // full access is the owner's, never everyone's
    ASSERT_EQ(::stat(qor::path::to_os(dst + "部材").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0002, 0u);

    // A file in the way of a folder: -1 with the text; nothing shown.
    const std::string blocked = tmp.file("blocked/");
    ASSERT_NE(MoxMakeDirectoryPath(blocked), 0);
    put(blocked + "部材", "file");
    EXPECT_EQ(MoxCopyFolder(src, blocked, "*.*", nullptr, true, nullptr, false, false, false, false, -1, 0, &error), -1);
    EXPECT_NE(error.find("の作成に失敗"), std::string::npos);
}

TEST(MoxFileUtil, ListAndFindFiles)
{
    qortest::TempDir tmp;
    MoxMakeDirectoryPath(tmp.file("d1/inner"));
    put(tmp.file("a.dat"), "");
    put(tmp.file("b.txt"), "");
    put(tmp.file("d1/c.dat"), "");
    std::vector<MoxFindData> list;
    const std::vector<std::string> skip{"b*"};
    EXPECT_EQ(MoxListFiles(tmp.path(), "*.dat", list, true, true, &skip), 4);
    std::vector<std::string> names;
    for (const auto& e : list) names.push_back(e.cFileName.substr(tmp.path().size()));
    EXPECT_EQ(names, (std::vector<std::string>{"a.dat", "d1", "d1/c.dat", "d1/inner"}));
    EXPECT_TRUE(list[1].IsDirectory());

    std::vector<std::string> out;
    EXPECT_EQ(MoxFindFiles(tmp.path(), "*", out, 1, 1), 1);
    EXPECT_EQ(out, std::vector<std::string>{"d1"});  // folders only, never "." or ".."
    EXPECT_EQ(MoxFindFiles(tmp.path(), "*.dat", out, 1, 1), 1);  // matched, then filtered out
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(MoxFindFiles(tmp.path(), "*.DAT", out, 0, 0), 1);
    EXPECT_EQ(out, std::vector<std::string>{tmp.file("a.dat")});
    EXPECT_EQ(MoxFindFiles(tmp.path(), "*.zip", out, 2, 0), 0);
    EXPECT_EQ(MoxFindFiles("", "*", out, 2, 0), 0);
}

TEST(MoxFileUtil, DeleteAndExistence)
{
    qortest::TempDir tmp;
    const std::string dir = tmp.file("Job");
    MoxMakeDirectoryPath(dir + "/sub");
    put(dir + "/sub/open.dat", "held");
    put(dir + "/Plan.DAT", "p");
    // A file held open does not keep its folder.
    const int fd = ::open((dir + "/sub/open.dat").c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);

    EXPECT_EQ(MoxAccess(tmp.file("job/plan.dat"), 0), 0);  // case-insensitive fallback
    EXPECT_EQ(MoxAccess(tmp.file("job/none.dat"), 0), -1);
    EXPECT_EQ(MoxDeletePath(tmp.file("job/PLAN.dat")), 0);
    EXPECT_EQ(MoxDeletePath(tmp.file("job/PLAN.dat")), -1);
    EXPECT_EQ(MoxDeleteFolder(dir + "/"), 0);
    EXPECT_FALSE(qortest::file_exists(dir));
    char c = 0;
    EXPECT_EQ(::read(fd, &c, 1), 1);
    ::close(fd);
    EXPECT_EQ(MoxDeleteFolder(dir), 0);  // gone already

    // A read-only file stays, and so does its folder.
    MoxMakeDirectoryPath(dir);
    put(dir + "/keep.dat", "k");
    qor::folder::set_read_only(dir + "/keep.dat", true);
    put(dir + "/go.dat", "g");
    EXPECT_EQ(MoxDeletePath(dir), 1);
    EXPECT_TRUE(qortest::file_exists(dir + "/keep.dat"));
    EXPECT_FALSE(qortest::file_exists(dir + "/go.dat"));

    std::vector<MoxFindData> copied;
    EXPECT_EQ(MoxCopyTree(dir, tmp.file("tree"), &copied, true), 0);
    ASSERT_EQ(copied.size(), 1u);
    EXPECT_EQ(copied[0].cFileName, tmp.file("tree/keep.dat"));
    EXPECT_EQ(qortest::read_bytes(tmp.file("tree/keep.dat")), "k");
    put(tmp.file("file"), "");
    EXPECT_EQ(MoxCopyTree(dir, tmp.file("file/x"), nullptr, false), 1);
}
