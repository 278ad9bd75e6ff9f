#include "platform/process.h"

#include "tests/support/test_support.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

using qortest::Sjis;
namespace proc = qor::process;

namespace {

std::string child()
{
    return qortest::helper_program("platform", "child");
}

// Runs the child with the given arguments, capturing what it prints.
proc::Result run_child(std::vector<std::string> args, std::string* out = nullptr, const proc::Options& opt = {})
{
    args.insert(args.begin(), child());
    qortest::CaptureStdout capture;
    proc::Result r = proc::run(args, opt);
    std::string text = capture.finish();
    if (out) *out = text;
    return r;
}

}  // namespace

TEST(Process, ArgumentsArriveIntact)
{
    std::string out;
    auto r = run_child({"args", "a b", "\"q\" r", "", "柱 表", "x\\\"y\\", "'s'", "$HOME;*`ls`"}, &out);
    ASSERT_TRUE(r.started) << r.error;
    EXPECT_EQ(r.code, 0);
    // The child converts its UTF-8 arguments back to cp932 and prints them.
    EXPECT_EQ(Sjis(out), Sjis("[a b]\n[\"q\" r]\n[]\n[柱 表]\n[x\\\"y\\]\n['s']\n[$HOME;*`ls`]\n"));
}

TEST(Process, StatusAndFullCode)
{
    struct Case { std::vector<std::string> args; int status; int code; };
    const Case cases[] = {
        {{"exit", "0"}, 0, 0},
        {{"exit", "3"}, 3, 3},
        {{"exit", "300"}, 44, 44},           // no exit file: the status is all there is
        {{"stop", "0"}, 0, 0},
        {{"stop", "10000"}, 0, 10000},       // an unattended run's success
        {{"stop", "10003"}, 3, 10003},       // 10000 plus an error code
        // Failures whose low byte is zero never exit 0; the full code comes back.
        {{"stop", "256"}, 248, 256},
        {{"stop", "1024"}, 248, 1024},
        {{"stop", "10240"}, 240, 10240},
        {{"stop", "-1"}, 248, -1},
        {{"stop", "-240"}, 248, -240},
        {{"stop", "-254"}, 254, -254},
        {{"raise", "15"}, 128 + 15, -255},   // killed by a crash signal: its crash code
        {{"raise", "9"}, 128 + 9, -9},       // killed by another signal
    };
    for (const auto& c : cases) {
        auto r = run_child(c.args);
        ASSERT_TRUE(r.started) << c.args[0] << " " << c.args[1];
        EXPECT_EQ(r.status, c.status) << c.args[0] << " " << c.args[1];
        EXPECT_EQ(r.code, c.code) << c.args[0] << " " << c.args[1];
    }
}

TEST(Process, ExitFileIsPrivateAndRemoved)
{
    qortest::TempDir tmp;
    qortest::TempDir own;
    qortest::EnvGuard tmpdir("TMPDIR", tmp.path());
    const std::string own_file = own.file("mine");
    qortest::EnvGuard mine("QOR_EXIT_FILE", own_file);

    auto r = run_child({"stop", "10003"});
    EXPECT_EQ(r.code, 10003);
    // The child wrote its own file, not ours, and that file is gone.
    EXPECT_FALSE(qortest::file_exists(own_file));
    EXPECT_TRUE(std::filesystem::is_empty(tmp.path()));
}

TEST(Process, ScriptChildrenAreTrustedOnlyWhenTheStatusAgrees)
{
    const std::string quoted = std::string("'").append(child()).append("'");
    // The script's status is the program's: the full code passes through.
    auto through = proc::run_shell(quoted + " stop 10003");
    EXPECT_EQ(through.status, 3);
    EXPECT_EQ(through.code, 10003);
    // The program wrote 10003 into the inherited file, but the script ended
    // with a status of its own: the file is not believed.
    auto own = proc::run_shell(quoted + " stop 10003; exit 7");
    EXPECT_EQ(own.status, 7);
    EXPECT_EQ(own.code, 7);
    auto zero = proc::run_shell(quoted + " stop 10003; exit 0");
    EXPECT_EQ(zero.code, 0);
    // A code whose low byte is zero is no longer taken for a success.
    auto low_zero = proc::run_shell(quoted + " stop 256; exit 0");
    EXPECT_EQ(low_zero.code, 0);
}

TEST(Process, StartsInTheGivenFolder)
{
    qortest::TempDir dir;
    std::string out;
    proc::Options opt;
    opt.cwd = dir.path();
    auto r = run_child({"cwd"}, &out, opt);
    ASSERT_TRUE(r.started) << r.error;
    EXPECT_EQ(out, std::filesystem::canonical(dir.path()).string() + "\n");

    // A relative program path names a program in the caller's folder.
    std::string rel = std::filesystem::relative(child()).string();
    if (rel.find('/') == std::string::npos) rel = "./" + rel;
    qortest::CaptureStdout capture;
    auto r2 = proc::run({rel, "cwd"}, opt);
    EXPECT_TRUE(r2.started) << rel << " errno " << r2.error;
    EXPECT_EQ(capture.finish(), out);
}

TEST(Process, FailedStartsReportErrno)
{
    qortest::TempDir dir;
    qortest::EnvGuard path("PATH", "/usr/bin:/bin");  // no unreadable folder to turn ENOENT into EACCES
    proc::Options missing_cwd;
    missing_cwd.cwd = dir.file("no-such-folder");
    struct Case { std::vector<std::string> argv; proc::Options opt; int error; };
    const Case cases[] = {
        {{"qor-no-such-program"}, {}, ENOENT},
        {{dir.file("no-such-program")}, {}, ENOENT},
        {{child(), "exit", "0"}, missing_cwd, ENOENT},
        {{}, {}, EINVAL},
    };
    for (const auto& c : cases) {
        auto r = proc::run(c.argv, c.opt);
        EXPECT_FALSE(r.started) << (c.argv.empty() ? "(empty)" : c.argv[0]);
        EXPECT_EQ(r.error, c.error) << (c.argv.empty() ? "(empty)" : c.argv[0]);
    }
}

TEST(Process, ChildGetsOnlyTheStandardDescriptors)
{
    int fd = ::open("/dev/null", O_RDONLY);  // inheritable on purpose
    ASSERT_GE(fd, 3);
    auto r = run_child({"fd", std::to_string(fd)});
    ::close(fd);
    EXPECT_EQ(r.code, 0);
}

TEST(Process, ProgramNameIsSearchedInPath)
{
    auto r = proc::run({"sh", "-c", "exit 5"});
    EXPECT_TRUE(r.started);
    EXPECT_EQ(r.code, 5);
}

TEST(Process, NoWaitStartsWithoutAnExitFile)
{
    qortest::TempDir dir;
    const std::string out = dir.file("seen");
    qortest::EnvGuard mine("QOR_EXIT_FILE", dir.file("mine"));
    proc::Options opt;
    opt.wait = false;
    auto r = proc::run_shell("echo \"[$QOR_EXIT_FILE]\" > '" + out + ".part' && mv '" + out + ".part' '" + out + "'", opt);
    ASSERT_TRUE(r.started);
    EXPECT_EQ(r.status, 0);
    for (int i = 0; i < 500 && !qortest::file_exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(qortest::read_bytes(out), "[]\n");
}

TEST(Process, SplitCommandLine)
{
    using V = std::vector<std::string>;
    struct Case { const char* line; V words; };
    const Case cases[] = {
        {"", V{}},
        {"  a b\tc  ", V{"a", "b", "c"}},
        {"prog \"a b\" c", V{"prog", "a b", "c"}},
        {"\"\" x", V{"", "x"}},
        {"a\"b c\"d", V{"ab cd"}},
        {"\"a\"\"b\"", V{"a\"b"}},
        {"\\\"a\\\"", V{"\"a\""}},
        {"a\\\\\\\\\"b c\"", V{"a\\\\b c"}},      // 4 backslashes + quote: 2 backslashes, quote groups
        {"a\\\\\\\"b", V{"a\\\"b"}},              // 3 backslashes + quote: 1 backslash, literal quote
        {"C:\\dir\\file x", V{"C:\\dir\\file", "x"}},
        {"\"表\" 表\\", V{"表", "表\\"}},        // the trail byte 5C of 表 never escapes a quote
        {"\"open", V{"open"}},
    };
    for (const auto& c : cases) {
        auto got = proc::split_command_line(c.line);
        std::vector<Sjis> g(got.begin(), got.end()), w(c.words.begin(), c.words.end());
        EXPECT_EQ(g, w) << c.line;
    }
}

TEST(Process, QuotedCommandLineSplitsBackIntoTheSameWords)
{
    using V = std::vector<std::string>;
    struct Case { V words; const char* line; };
    const Case cases[] = {
        {V{"prog", "a", "b"}, "prog a b"},
        {V{"prog", "a b"}, "prog \"a b\""},
        {V{"prog", ""}, "prog \"\""},
        {V{"x", "say \"hi\""}, "x \"say \\\"hi\\\"\""},
        {V{"x", "C:\\dir x\\"}, "x \"C:\\dir x\\\\\""},       // backslashes before the closing quote doubled
        {V{"x", "a\\\"b"}, "x \"a\\\\\\\"b\""},               // backslash then quote: 3 backslashes + quote
        {V{"x", "C:\\no blank\\f"}, "x \"C:\\no blank\\f\""},  // other backslashes stay single
        {V{"x", "表 ソ"}, "x \"表 ソ\""},                     // trail bytes 5C are no backslashes
        {V{"x", "表\\"}, "x 表\\"},
        {V{"x", "ﾌﾞﾚｰｽ 柱\t"}, "x \"ﾌﾞﾚｰｽ 柱\t\""},
    };
    for (const auto& c : cases) {
        const std::string line = proc::quote_command_line(c.words);
        EXPECT_EQ(Sjis(line), Sjis(c.line));
        auto back = proc::split_command_line(line);
        std::vector<Sjis> g(back.begin(), back.end()), w(c.words.begin(), c.words.end());
        EXPECT_EQ(g, w) << c.line;
    }
}

TEST(Process, ChildHandlePollsWithoutBlockingAndKeepsTheFullCode)
{
    proc::Child c = proc::start({child(), "sleep", "300"});
    ASSERT_TRUE(c.started()) << c.error();
    EXPECT_FALSE(c.poll());
    EXPECT_TRUE(c.running());
    EXPECT_FALSE(c.wait_for(10));
    auto r = c.wait_for(10000);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->code, 0);
    EXPECT_FALSE(c.running());

    // The exit file goes with the handle: a code wider than a status comes back.
    proc::Child s = proc::start({child(), "stop", "10240"});
    auto rs = s.wait();
    EXPECT_EQ(rs.status, 240);
    EXPECT_EQ(rs.code, 10240);
    EXPECT_EQ(s.poll()->code, 10240);  // kept for later calls

    proc::Child missing = proc::start({"/nonexistent/prog"});
    EXPECT_FALSE(missing.started());
    EXPECT_EQ(missing.error(), ENOENT);
    EXPECT_FALSE(missing.poll());
    EXPECT_FALSE(missing.wait().started);
}

TEST(Process, TerminateEndsAChildThatIgnoresTheRequest)
{
    {
        proc::Child c = proc::start({child(), "sleep", "30000"});
        ASSERT_TRUE(c.started());
        const auto t0 = std::chrono::steady_clock::now();
        auto r = c.terminate(2000);
        EXPECT_EQ(r.status, 128 + SIGTERM);
        EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(2));
    }
    {
        qortest::CaptureStdout capture;
        proc::Child c = proc::start({child(), "hold-term", "30000"});
        ASSERT_TRUE(c.started());
        // Wait until SIGTERM is ignored, so the request really goes unanswered.
        std::string out;
        for (int i = 0; i < 500 && out.find("holding") == std::string::npos; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            out = qortest::read_bytes("/proc/self/fd/1");
        }
        const auto t0 = std::chrono::steady_clock::now();
        auto r = c.terminate(200);
        const auto took = std::chrono::steady_clock::now() - t0;
        capture.finish();
        EXPECT_EQ(r.status, 128 + SIGKILL);
        EXPECT_GE(took, std::chrono::milliseconds(200));
        EXPECT_LT(took, std::chrono::seconds(5));
    }
}

TEST(Process, ProgramPathMapsWindowsNamesToInstalledPrograms)
{
    qortest::TempDir dir;
    ::mkdir(dir.file("QorDraw").c_str(), 0755);
    qortest::write_bytes(dir.file("QorDraw/QorDraw"), "#!/bin/sh\n");
    qortest::write_bytes(dir.file("Tool.exe"), "#!/bin/sh\n");
    qortest::write_bytes(dir.file("AdjustData.cmd"), "#!/bin/sh\n");
    qortest::EnvGuard home("QOR_HOME", dir.path());
    qortest::EnvGuard none("QOR_NOT_SET", std::nullopt);
    const std::string h = dir.path();
    struct Case { const char* named; std::string want; };
    const Case cases[] = {
        {"%QOR_HOME%QorDraw\\QorDraw.exe", h + "QorDraw/QorDraw"},   // stand-in without the extension
        {"%QOR_HOME%qordraw\\QORDRAW.EXE", h + "qordraw/QORDRAW"},   // found case-insensitively at start
        {"%QOR_HOME%Tool.exe", h + "Tool.exe"},                      // installed under the Windows name
        {"%QOR_HOME%AdjustData.cmd", h + "AdjustData.cmd"},          // scripts keep their names
        {"%QOR_HOME%Missing.exe", h + "Missing.exe"},                // left to fail as missing
        {"%QOR_NOT_SET%sh.exe", "sh"},                                // unset reference removed; PATH search
        {"sh", "sh"},
        {"NoSuchProgram.exe", "NoSuchProgram.exe"},
    };
    for (const auto& c : cases) EXPECT_EQ(Sjis(proc::program_path(c.named)), Sjis(c.want)) << c.named;
    // The mapped program starts.
    auto r = proc::run({proc::program_path("%QOR_NOT_SET%sh.exe"), "-c", "exit 7"});
    EXPECT_EQ(r.code, 7);
}
