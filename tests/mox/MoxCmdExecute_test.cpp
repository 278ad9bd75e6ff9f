#include "mox/MoxCmdExecute.h"

#include "mox/MoxDebug.h"
#include "platform/process.h"

#include "tests/support/test_support.h"

#include <unistd.h>

#include <chrono>
#include <thread>

using qortest::Sjis;

namespace {

std::string child()
{
    return qortest::helper_program("mox", "child");
}

// Records what a command run does to its window.
class FakeWindow : public MoxWindow {
public:
    void EnableInput(bool enable) override { log += enable ? "enable;" : "disable;"; }
    void DiscardInput() override { ++discards; }
    void ProcessPaint() override { ++paints; }
    void ProcessPending() override { log += "pending;"; }
    void ForceForeground() override { log += "foreground;"; }
    void SetMessageText(std::string_view, int) override {}
    std::string log;
    int discards = 0;
    int paints = 0;
};

// The MoxPrintf lines written while alive.
class LogFile {
public:
    LogFile() { MoxPrintf(nullptr, -1, "SetMoxPrintfLogFilePath%s", path_.c_str()); }
    ~LogFile() { MoxPrintf(nullptr, -1, "SetMoxPrintfLogFilePath"); }
    std::string text() const { return qortest::file_exists(path_) ? qortest::read_bytes(path_) : std::string(); }

private:
    qortest::TempDir dir_;
    std::string path_ = dir_.file("mox.log");
};

}  // namespace

TEST(MoxCmdExecute, WaitsAndReturnsTheFullExitCode)
{
    struct Case { int wait_flg; bool window; const char* log; };
    const Case cases[] = {
        {1, false, ""},
        {1, true, ""},                                   // input taken away while it runs
        {2, true, "disable;pending;enable;foreground;"}, // disabled, repainted, brought back
        {12, true, "disable;pending;enable;foreground;"},
    };
    for (const auto& c : cases) {
        FakeWindow w;
        LogFile log;
        std::uint32_t code = 7;
        const std::string line = child() + " stop 10240";
        EXPECT_EQ(MoxCmdExecute(line.c_str(), 1, c.wait_flg, nullptr, &code, c.window ? &w : nullptr), 0);
        EXPECT_EQ(code, 10240u) << c.wait_flg;
        EXPECT_EQ(w.log, c.log);
        if (c.wait_flg == 1 && c.window) {
            EXPECT_GE(w.discards, 1);
        }
        EXPECT_NE(log.text().find("MoxCmdExecute CmdLine=[" + line + "] cmd_mode=1 wait_flg=" +
                                  std::to_string(c.wait_flg) + " nRet=0 dwExitCode=10240\n"),
                  std::string::npos)
            << log.text();
    }
    // A negative code travels as its 32-bit pattern.
    std::uint32_t code = 0;
    EXPECT_EQ(MoxCmdExecute({child(), "stop", "-3"}, 21, 1, nullptr, &code), 0);
    EXPECT_EQ(code, 0xFFFFFFFDu);
}

TEST(MoxCmdExecute, WaitModeTwoRepaintsWhileTheChildRuns)
{
    FakeWindow w;
    std::uint32_t code = 1;
    EXPECT_EQ(MoxCmdExecute({child(), "sleep", "300"}, 21, 2, nullptr, &code, &w), 0);
    EXPECT_EQ(code, 0u);
    EXPECT_GE(w.paints, 3);
}

TEST(MoxCmdExecute, NoWaitLeavesTheCodeAloneAndReturnsAtOnce)
{
    LogFile log;
    std::uint32_t code = 99;
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(MoxCmdExecute({child(), "sleep", "2000"}, 0, 0, nullptr, &code), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(1500));
    EXPECT_EQ(code, 99u);
    EXPECT_NE(log.text().find("cmd_mode=0 wait_flg=0 nRet=0 dwExitCode=0\n"), std::string::npos);
}

TEST(MoxCmdExecute, ArgumentsWithBlanksAndCp932ArriveIntact)
{
    // The line form: quoted words as the Windows run-time splits them; no shell.
    qortest::TempDir dir;
    {
        qortest::CaptureStdout capture;
        const std::string line = "\"" + child() + "\" args \"a b\" 表\\ \"ソ 柱\" $HOME;`x` \"q\\\"t\"";
        EXPECT_EQ(MoxCmdExecute(line.c_str(), 1, 1), 0);
        EXPECT_EQ(Sjis(capture.finish()), Sjis("[a b]\n[表\\]\n[ソ 柱]\n[$HOME;`x`]\n[q\"t]\n"));
    }
    // The list form, with the log line quoting the words.
    LogFile log;
    qortest::CaptureStdout capture;
    EXPECT_EQ(MoxCmdExecute({child(), "args", "C:\\a b\\", "表 ソ", ""}, 1, 1), 0);
    EXPECT_EQ(Sjis(capture.finish()), Sjis("[C:\\a b\\]\n[表 ソ]\n[]\n"));
    EXPECT_NE(log.text().find("CmdLine=[" + child() + " args \"C:\\a b\\\\\" \"表 ソ\" \"\"]"), std::string::npos)
        << log.text();
}

TEST(MoxCmdExecute, FailuresAndRefusal)
{
    LogFile log;
    std::uint32_t code = 5;
    EXPECT_EQ(MoxCmdExecute("/nonexistent/prog.exe -x", 1, 1, nullptr, &code), 1);
    EXPECT_EQ(code, 5u);  // not written
    EXPECT_EQ(MoxCmdExecute({child(), "sleep", "0"}, 1, 1, "/nonexistent-folder"), 1);
    EXPECT_EQ(MoxCmdExecute(std::vector<std::string>{}, 1, 1), 1);
    EXPECT_NE(log.text().find("nRet=1 dwExitCode=0\n"), std::string::npos);

    // wait_flg 2 without a window: nothing starts, the passed cmd_mode is logged.
    qortest::TempDir dir;
    const std::string marker = dir.file("started");
    EXPECT_EQ(MoxCmdExecute({"/bin/sh", "-c", "touch " + marker}, 21, 2), 2);
    EXPECT_FALSE(qortest::file_exists(marker));
    EXPECT_NE(log.text().find("MoxCmdExecute CmdLine=[] cmd_mode=21 wait_flg=2 nRet=2 dwExitCode=0\n"),
              std::string::npos);
}

TEST(MoxCmdExecute, WaitingRunsCloseTheHelpWindowsUnlessTensIsOne)
{
    int closes = 0;
    MoxSetHtmlHelpHandler([&](MoxWindow*, const char*, unsigned command, std::uintptr_t) -> std::intptr_t {
        if (command == kMoxHhCloseAll) ++closes;
        return 0;
    });
    const std::vector<std::string> quick{child(), "sleep", "0"};
    FakeWindow w;
    MoxCmdExecute(quick, 1, 1);
    EXPECT_EQ(closes, 1);
    MoxCmdExecute(quick, 1, 12, nullptr, nullptr, &w);
    EXPECT_EQ(closes, 1);
    MoxCmdExecute(quick, 1, 0);
    EXPECT_EQ(closes, 1);
    MoxSetHtmlHelpHandler(nullptr);
    EXPECT_EQ(MoxHtmlHelp(nullptr, nullptr, kMoxHhCloseAll, 0), 0);
}

TEST(MoxCmdExecute, IsBatchFile)
{
    struct Case { const char* line; bool batch; };
    const Case cases[] = {
        {"AdjustData.cmd", true},
        {"C:\\home\\Plan.CMD 3 file", true},
        {"run.bat -x", true},
        {".bat", false},                      // at position 0
        {"x.batch y.bat", false},             // only the first ".bat" counts; no ".cmd"
        {"x.batch y.cmd", true},              // the ".cmd" rule still applies
        {"tool.exe a.cmdx", false},
        {"表.cmd", true},
    };
    for (const auto& c : cases) EXPECT_EQ(MoxIsBatchFile(c.line), c.batch) << c.line;
}
