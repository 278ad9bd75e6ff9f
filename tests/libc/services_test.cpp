// Trigger files, file copy, process launch, the message box and fixed-field texts.
#include "libc/db/qor_db.h"
#include "libc/etc/qor_etc.h"
#include "tests/libc/libc_test.h"

#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>

namespace {

using libctest::LibcTest;
using qortest::CaptureStdout;
using qortest::Sjis;

class ServicesTest : public LibcTest {
protected:
    std::vector<std::string> files() const
    {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(work.path())) out.push_back(e.path().filename());
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(ServicesTest, MakingAnExistingTriggerLeavesItUntouched)
{
    const std::string t = work.file("go_dad_trigger.dat");
    qortest::write_bytes(t, "keep");
    struct stat before {};
    ::stat(t.c_str(), &before);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(qor_make_trigger(work.path().c_str(), "go_dad_trigger.dat"), 1);
    struct stat after {};
    ::stat(t.c_str(), &after);
    EXPECT_EQ(qortest::read_bytes(t), "keep");
    EXPECT_EQ(before.st_mtim.tv_nsec, after.st_mtim.tv_nsec);
}

TEST_F(ServicesTest, MakingATriggerCreatesAnEmptyFileWithOrWithoutSeparator)
{
    const std::string folder = work.path().substr(0, work.path().size() - 1);  // no trailing '/'
    EXPECT_EQ(qor_make_trigger(folder.c_str(), "go_sek_trigger.dat"), 1);
    EXPECT_EQ(qor_exist_file(work.path().c_str(), "go_sek_trigger.dat"), 1);
    EXPECT_EQ(qor_exist_file(folder.c_str(), "go_sek_trigger.dat"), 1);
    EXPECT_EQ(qortest::read_bytes(work.file("go_sek_trigger.dat")), "");
    EXPECT_EQ(qor_exist_file(work.file("go_sek_trigger.dat").c_str(), nullptr), 1);
    EXPECT_EQ(qor_exist_file(work.path().c_str(), "absent"), 0);
}

TEST_F(ServicesTest, MakingATriggerInAMissingFolderFailsAndLogs)
{
    CaptureStdout out;
    EXPECT_EQ(qor_make_trigger(work.file("nope").c_str(), "t.dat"), 0);
    const std::string text = out.finish();
    EXPECT_TRUE(text.starts_with("qor_make_trigger " + work.file("nope/t.dat") + " open err(")) << text;
}

TEST_F(ServicesTest, RemovingATriggerLeavesNothingBehind)
{
    // Absent: 1, and no temporary file is made.
    EXPECT_EQ(qor_delete_trigger(work.path().c_str(), "go_buh_trigger.dat"), 1);
    EXPECT_TRUE(files().empty());

    qortest::write_bytes(work.file("go_buh_trigger.dat"), "");
    qortest::write_bytes(work.file("other.dat"), "x");
    EXPECT_EQ(qor_delete_trigger(work.path().c_str(), "go_buh_trigger.dat"), 1);
    EXPECT_EQ(files(), std::vector<std::string>{"other.dat"});
}

TEST_F(ServicesTest, RemovingATriggerFindsItWhateverItsLetterCase)
{
    qortest::write_bytes(work.file("GO_DAD_TRIGGER.DAT"), "");
    EXPECT_EQ(qor_delete_trigger(work.path().c_str(), "go_dad_trigger.dat"), 1);
    EXPECT_TRUE(files().empty());
}

TEST_F(ServicesTest, RemovingATriggerThatCannotBeRemovedFailsAndLeavesNoTemporaryFile)
{
    // A folder under the trigger's name can be neither renamed onto a file nor unlinked.
    std::filesystem::create_directories(work.file("t.dat/inner"));
    CaptureStdout out;
    EXPECT_EQ(qor_delete_trigger(work.path().c_str(), "t.dat"), 0);
    const std::string text = out.finish();
    EXPECT_NE(text.find("qor_delete_triggerMoveFileEx(" + work.file("t.dat") + "→" + work.path() + "del"),
              std::string::npos)
        << libctest::utf8(text);
    EXPECT_NE(text.find("qor_delete_trigger DeleteFile(" + work.file("t.dat") + ")に失敗("), std::string::npos);
    EXPECT_EQ(files(), std::vector<std::string>{"t.dat"});
}

TEST_F(ServicesTest, CopyReplacesTheTargetAndReportsFailures)
{
    qortest::write_bytes(work.file("a"), "new");
    qortest::write_bytes(work.file("b"), "old");
    EXPECT_EQ(qor_copy(work.file("a").c_str(), work.file("b").c_str()), 0);
    EXPECT_EQ(qortest::read_bytes(work.file("b")), "new");
    CaptureStdout out;
    EXPECT_EQ(qor_copy(work.file("missing").c_str(), work.file("b").c_str()), ENOENT);
    EXPECT_TRUE(out.finish().starts_with("ファイル[" + work.file("missing") + "]から[" + work.file("b") +
                                         "]へのコピーに失敗しました [ｿｰｽ:libc/etc/qor_copy.cpp] [ｴﾗｰ:2]"));
}

TEST_F(ServicesTest, SystemModes)
{
    const std::string marker = work.file("ran");
    std::string touch = "touch " + marker;

    CaptureStdout out;
    EXPECT_EQ(qor_system(2, touch.data()), 0);
    EXPECT_EQ(qor_system(12, touch.data()), 0);
    EXPECT_EQ(out.finish(), "TEST COMMAND=[" + touch + "]\nTEST COMMAND=[" + touch + "]\n");
    EXPECT_FALSE(qortest::file_exists(marker));

    struct Case {
        int mode;
        std::string line;
        int code;
    };
    const Case cases[] = {
        {0, touch, 0},
        {1, "/bin/sh -c \"exit 7\"", 7},  // a slash-written line runs as written
        {10, qortest::helper_program("libc", "exit_with") + " 10005", 10005},  // the full code
        {11, qortest::helper_program("libc", "exit_with") + " -3", -3},
    };
    for (auto c : cases) EXPECT_EQ(qor_system(c.mode, c.line.data()), c.code) << c.line;
    EXPECT_TRUE(qortest::file_exists(marker));
}

TEST_F(ServicesTest, SystemStartsNoShell)
{
    std::string line = "echo a;touch " + work.file("injected") + " $(touch " + work.file("also") + ")";
    CaptureStdout out;
    EXPECT_EQ(qor_system(0, line.data()), 0);
    out.finish();
    EXPECT_TRUE(files().empty());
}

TEST_F(ServicesTest, SystemReportsAFailedStart)
{
    std::string line = work.file("no_such_program") + " x";
    CaptureStdout out;
    db_last_in[0] = 'F';
    EXPECT_EQ(qor_system(0, line.data()), ENOENT);
    EXPECT_EQ(Sjis(out.finish()), Sjis("[" + line + "]の実行に失敗しました [ｿｰｽ:F] [ｴﾗｰ:2]\n"));

    qor_set_flavour(QOR_FLAVOUR_KESTRIN);
    CaptureStdout quiet;
    EXPECT_EQ(qor_system(0, line.data()), ENOENT);
    EXPECT_EQ(quiet.finish(), "");
}

TEST_F(ServicesTest, SystemLogsTheCommandWithTraceControlInTheBatchFlavour)
{
    trace_control();
    std::string line = "true";
    CaptureStdout out;
    EXPECT_EQ(qor_system(0, line.data()), 0);
    EXPECT_EQ(out.finish(), "qor_system command=[true]\n");
}

TEST_F(ServicesTest, MessageBoxAnswersWithoutBlocking)
{
    {
        qortest::EnvGuard a("QOR_AUTO_MODE", "1");
        CaptureStdout out;
        EXPECT_EQ(qor_MessageBox(nullptr, "text", "cap", MB_YESNO | MB_DEFBUTTON2), IDOK);
        EXPECT_EQ(Sjis(out.finish()), Sjis("ﾒｯｾｰｼﾞﾎﾞｯｸｽ szText[text] szCaption[cap] nType(260)\n"));
    }
    // Interactive console: the default button answers.
    const std::pair<int, int> cases[] = {
        {MB_OK, IDOK}, {MB_YESNO, IDYES}, {MB_YESNO | MB_DEFBUTTON2, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL}, {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
    };
    CaptureStdout out;
    for (const auto& [style, answer] : cases) EXPECT_EQ(qor_MessageBox(nullptr, "t", "c", style), answer) << style;
}

TEST_F(ServicesTest, Mem2strCutsAt79Bytes)
{
    const std::string s80(80, 'a');
    CaptureStdout out;
    EXPECT_EQ(std::string(qor_mem2str(s80.data(), 80)), std::string(79, 'a'));
    EXPECT_EQ(out.finish(), "qor_mem2str CHAR MAX OVER (80)>=80\n");
    EXPECT_STREQ(qor_mem2str("abcdef", 3), "abc");
    const std::string kanji = std::string(78, 'a') + "柱";  // 柱 would need bytes 78 and 79
    CaptureStdout quiet;
    EXPECT_EQ(std::string(qor_mem2str(kanji.data(), 80)), std::string(78, 'a'));
    EXPECT_STREQ(qor_mem2str("x", 0), "");
}

}  // namespace
