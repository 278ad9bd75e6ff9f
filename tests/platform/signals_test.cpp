#include "platform/signals.h"

#include "platform/process.h"

#include "tests/support/test_support.h"

#include <signal.h>

#include <sstream>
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

// A child installs the handlers and crashes; the runner sees the crash status
// and reads the full code from the child's exit file.
TEST(Signals, HandlerEndsTheProcessWithTheCrashCode)
{
    struct Case { const char* mode; const char* signo; int status; int code; const char* printed; };
    const Case cases[] = {
        // A real null dereference: the handler wins over the sanitizer's report.
        {"report", "11", 254, -254, "crash handler 11\n"},
        {"report", "8", 251, -251, "crash handler 8\n"},
        {"report", "6", 250, -250, "crash handler 6\n"},
        {"report", "4", 252, -252, "crash handler 4\n"},
        {"report", "2", 253, -253, "crash handler 2\n"},
        {"report", "15", 255, -255, "crash handler 15\n"},
        // A handler that returns still ends the process with the code.
        {"return", "11", 254, -254, "crash handler 11\n"},
        {"return", "15", 255, -255, "crash handler 15\n"},
        // A fault inside the handler ends it with the first crash's code.
        {"nested", "15", 255, -255, ""},
        {"nested", "11", 254, -254, ""},
        {"none", "11", 254, -254, ""},
        // The handler runs on its own stack, so running out of stack is reported too.
        {"report", "overflow", 254, -254, "crash handler 11\n"},
    };
    for (const auto& c : cases) {
        const std::string what = std::string(c.mode) + " " + c.signo;
        qortest::CaptureStdout capture;
        auto r = qor::process::run({qortest::helper_program("platform", "child"), "crash", c.mode, c.signo});
        std::string out = capture.finish();
        ASSERT_TRUE(r.started) << what;
        EXPECT_EQ(r.status, c.status) << what;
        EXPECT_EQ(r.code, c.code) << what;
        EXPECT_EQ(out, c.printed) << what;
    }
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
