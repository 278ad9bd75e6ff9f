#include "platform/signals.h"

#include "platform/process.h"

#include "tests/support/test_support.h"

#include <signal.h>

#include <chrono>
#include <sstream>
#include <thread>
#include <vector>

namespace sig = qor::signals;

TEST(Signals, CrashCodes)
{
    struct Case { int signo; int code; };
    const Case cases[] = {
        {SIGABRT, -250}, {SIGFPE, -251}, {SIGILL, -252}, {SIGINT, -253},
        {SIGSEGV, -254}, {SIGTERM, -255}, {SIGKILL, 0}, {SIGBUS, 0}, {0, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(sig::crash_code(c.signo), c.code) << c.signo;
}

namespace {

struct Ended {
    qor::process::Result r;
    std::string out;
    double seconds;
};

Ended run_child(const std::vector<std::string>& args)
{
    std::vector<std::string> argv = args;
    argv.insert(argv.begin(), qortest::helper_program("platform", "child"));
    qortest::CaptureStdout capture;
    const auto t0 = std::chrono::steady_clock::now();
    auto r = qor::process::run(argv);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - t0;
    return {r, capture.finish(), took.count()};
}

}  // namespace

// A child installs the handlers and crashes; the runner sees the crash status
// and reads the full code from the child's exit file. The crash line comes
// first, written before the handler's report.
TEST(Signals, CrashWritesExitFileAndLineThenReports)
{
    struct Case { const char* mode; const char* signo; int status; int code; const char* printed; };
    const Case cases[] = {
        // A real null dereference: the handler wins over the sanitizer's report.
        {"report", "11", 254, -254, "line 11\ncrash handler 11\n"},
        {"report", "8", 251, -251, "line 8\ncrash handler 8\n"},
        {"report", "6", 250, -250, "line 6\ncrash handler 6\n"},
        {"report", "4", 252, -252, "line 4\ncrash handler 4\n"},
        // A handler that returns still ends the process with the code.
        {"return", "11", 254, -254, "line 11\ncrash handler 11\n"},
        {"return", "6", 250, -250, "line 6\ncrash handler 6\n"},
        // A fault inside the handler ends it with the first crash's code.
        {"nested", "11", 254, -254, "line 11\n"},
        {"nested", "8", 251, -251, "line 8\n"},
        {"none", "11", 254, -254, "line 11\n"},
        // A report that never ends (a crash inside malloc) is cut off by the
        // alarm; the exit file and the line were written before it began.
        {"hang", "11", 254, -254, "line 11\ncrash handler 11\n"},
        // The handler runs on its own stack, so running out of stack is reported too.
        {"report", "overflow", 254, -254, "line 11\ncrash handler 11\n"},
    };
    for (const auto& c : cases) {
        const std::string what = std::string(c.mode) + " " + c.signo;
        const Ended e = run_child({"crash", c.mode, c.signo});
        ASSERT_TRUE(e.r.started) << what;
        EXPECT_EQ(e.r.status, c.status) << what;
        EXPECT_EQ(e.r.code, c.code) << what;  // -254 rather than 254: read from the exit file
        EXPECT_EQ(e.out, c.printed) << what;
        EXPECT_LT(e.seconds, 20) << what;
    }
}

// SIGTERM and SIGINT only set a flag: the program ends at its poll point with
// the signal's code, through the same line and report. Without a poll the
// alarm ends it after the bound; a second signal ends it at once.
TEST(Signals, TerminationSetsAFlagThatTheProgramActsOn)
{
    struct Case { const char* mode; const char* signo; int status; int code; const char* printed; };
    const Case cases[] = {
        {"poll", "15", 255, -255, "flag 15\nline 15\ncrash handler 15\n"},
        {"poll", "2", 253, -253, "flag 2\nline 2\ncrash handler 2\n"},
        {"ignore", "15", 255, -255, "line 15\ncrash handler 15\n"},
        {"twice", "15", 255, -255, "line 15\ncrash handler 15\n"},
        {"twice", "2", 253, -253, "line 2\ncrash handler 2\n"},
    };
    for (const auto& c : cases) {
        const std::string what = std::string(c.mode) + " " + c.signo;
        const Ended e = run_child({"term", c.mode, c.signo});
        ASSERT_TRUE(e.r.started) << what;
        EXPECT_EQ(e.r.status, c.status) << what;
        EXPECT_EQ(e.r.code, c.code) << what;
        EXPECT_EQ(e.out, c.printed) << what;
        // Only the ignoring child waits for the bound (1 s); it never sleeps its 30 s.
        if (std::string(c.mode) == "ignore") {
            EXPECT_GE(e.seconds, 0.9) << what;
        }
        EXPECT_LT(e.seconds, 20) << what;
    }
}

TEST(Signals, KillFromOutsideEndsThroughTheFlag)
{
    qortest::TempDir dir;
    const std::string pid_file = dir.file("pid");
    Ended e;
    std::thread runner([&] { e = run_child({"term", "wait", pid_file}); });
    pid_t pid = 0;
    for (int i = 0; i < 2000 && pid == 0; ++i) {
        if (qortest::file_exists(pid_file)) pid = std::stoi(qortest::read_bytes(pid_file));
        else std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (pid > 0) ::kill(pid, SIGTERM);
    runner.join();
    ASSERT_GT(pid, 0);
    EXPECT_EQ(e.r.status, 255);
    EXPECT_EQ(e.r.code, -255);
    EXPECT_EQ(e.out, "flag 15\nline 15\ncrash handler 15\n");
}

namespace {

std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

[[gnu::noinline]] std::string trace_inner(int n)
{
    std::string s = sig::stack_backtrace(n);
    asm volatile("" : : "r"(s.data()) : "memory");  // keeps this frame (no tail call)
    return s;
}

[[gnu::noinline]] std::string trace_outer(int n)
{
    std::string s = trace_inner(n);
    asm volatile("" : : "r"(s.data()) : "memory");
    return s;
}

}  // namespace

TEST(Signals, BacktraceListsAndSelectsFrames)
{
    std::vector<std::string> all = lines_of(trace_outer(0));
    const int f = static_cast<int>(all.size());
    ASSERT_GE(f, 4);
    // Innermost first, numbered F-1 down to 0; the first frame is the back-trace itself.
    for (int i = 0; i < f; ++i) {
        EXPECT_EQ(all[static_cast<std::size_t>(i)].rfind(std::to_string(f - i - 1) + ": ", 0), 0u) << all[i];
        EXPECT_NE(all[static_cast<std::size_t>(i)].find(" - 0x"), std::string::npos) << all[i];
    }
    EXPECT_NE(all[0].find("qor::signals::stack_backtrace"), std::string::npos) << all[0];
    EXPECT_NE(all[1].find("trace_inner"), std::string::npos) << all[1];
    EXPECT_NE(all[2].find("trace_outer"), std::string::npos) << all[2];

    // n selects the frame with index n-1: 2 is the caller, 3 the caller's caller.
    struct Case { int n; const char* name; };
    const Case cases[] = {{1, "qor::signals::stack_backtrace"}, {2, "trace_inner"}, {3, "trace_outer"}};
    for (const auto& c : cases) {
        std::vector<std::string> one = lines_of(trace_outer(c.n));
        ASSERT_EQ(one.size(), 1u) << c.n;
        EXPECT_NE(one[0].find(c.name), std::string::npos) << one[0];
        EXPECT_EQ(one[0].rfind(std::to_string(f - c.n) + ": ", 0), 0u) << one[0];
    }
    // n of F or more, or negative, lists every frame.
    EXPECT_EQ(lines_of(trace_outer(f + 5)).size(), all.size());
    EXPECT_EQ(lines_of(trace_outer(-1)).size(), all.size());
}
