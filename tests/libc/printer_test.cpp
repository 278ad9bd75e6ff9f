// The log printer: gating, suffixes, flavours, the log file and the debug channel.
#include "libc/db/qor_db.h"
#include "platform/debug_channel.h"
#include "platform/reset.h"
#include "tests/libc/libc_test.h"

#include <chrono>

namespace {

using libctest::LibcTest;
using qortest::CaptureStdout;
using qortest::Sjis;

class PrinterTest : public LibcTest {};

TEST_F(PrinterTest, TraceDetailLevelsPrintNothingWithoutTraceControl)
{
    const std::string log = work.file("run.log");
    CaptureStdout out;
    qor_printf(1, "P", 1, "SetQorPrintfLogFilePath%s", log.c_str());
    EXPECT_EQ(qor_printf(2, "P", 42, "two\n"), 0);
    EXPECT_EQ(qor_printf(5, "P", 42, "five\n"), 0);
    EXPECT_EQ(qor_printf(12, "P", 42, "twelve\n"), 0);
    EXPECT_EQ(qor_printf(1, "P", 42, "one\n"), 4);
    EXPECT_EQ(qor_printf(3, "P", 42, "three\n"), 6);
    EXPECT_EQ(qor_printf(13, "P", 42, "thirteen\n"), 9);
    EXPECT_EQ(out.finish(), "one\nthree [P:42]\n");
    // Level 13 is not echoed but still reaches the log file.
    EXPECT_EQ(qortest::read_bytes(log), "one\nthree [P:42]\nthirteen [P:42]\n");
}

TEST_F(PrinterTest, TraceControlIsReadOncePerProcess)
{
    CaptureStdout out;
    EXPECT_EQ(qor_printf(2, "P", 1, "before\n"), 0);
    trace_control();
    EXPECT_EQ(qor_printf(2, "P", 1, "after\n"), 0);
    EXPECT_EQ(out.finish(), "");
}

struct SuffixCase {
    QorFlavour flavour;
    int level;
    const char* text;
    const char* expected;  // on standard output
};

TEST_F(PrinterTest, SourceSuffixByFlavourAndLevel)
{
    trace_control();
    const SuffixCase cases[] = {
        {QOR_FLAVOUR_BATCH, 1, "abc\n", "abc\n"},
        {QOR_FLAVOUR_BATCH, 2, "abc\n", "abc [P:42]\n"},
        {QOR_FLAVOUR_BATCH, 3, "abc", "abc [P:42]"},
        {QOR_FLAVOUR_BATCH, 5, "abc\n", "abc [P:42]\n"},
        {QOR_FLAVOUR_BATCH, 3, "", " [P:42]"},
        // Level 4 always loses its last character, whatever it is.
        {QOR_FLAVOUR_BATCH, 4, "abc", "ab [P(42)]\n"},
        {QOR_FLAVOUR_BATCH, 4, "abc\n", "abc [P(42)]\n"},
        {QOR_FLAVOUR_BATCH, 4, "", " [P(42)]\n"},
        // ... a whole double-byte character, never half of one.
        {QOR_FLAVOUR_BATCH, 4, "ab柱", "ab [P(42)]\n"},
        {QOR_FLAVOUR_BATCH, -3, "neg\n", "neg\n"},
        {QOR_FLAVOUR_KESTRIN, 5, "abc\n", "abc [P:42]\n"},
        {QOR_FLAVOUR_KESTRIN, 3, "abc\n", "abc\n"},
        {QOR_FLAVOUR_KESTRIN, 4, "abc", "abc"},
    };
    for (const auto& c : cases) {
        qor_set_flavour(c.flavour);
        CaptureStdout out;
        qor_printf(c.level, "P", 42, "%s", c.text);
        EXPECT_EQ(Sjis(out.finish()), Sjis(c.expected)) << "flavour " << c.flavour << " level " << c.level;
    }
}

TEST_F(PrinterTest, NofilenameLineDropsTheSuffix)
{
    trace_control("# trace\nnofilename\n");
    qor_set_flavour(QOR_FLAVOUR_KESTRIN);
    CaptureStdout out;
    qor_printf(5, "P", 42, "abc\n");
    EXPECT_EQ(out.finish(), "abc\n");
}

TEST_F(PrinterTest, KestrinRoundsFloatsAndBlanksNegativeZero)
{
    struct Case {
        const char* format;
        double value;
        const char* kestrin;
        const char* batch;
    };
    const Case cases[] = {
        {"%.3f", 2.6, " 3", "2.600"},
        {"%.2f", -0.3, " 0", "-0.30"},
        {"%.2f", -1.6, "-2", "-1.60"},
        {"%lf", 12.5, " 12", "12.500000"},
        {"%e", 3.5, " 4", "3.500000e+00"},
        {"v=%8.2f;", 7.25, "v= 7;", "v=    7.25;"},
        // Conversions outside the list print as written; only a value that
        // prints as zero loses its sign.
        {"%10.3f", -0.5, "    -0.500", "    -0.500"},
        {"%10.3f", -0.0001, "     0.000", "    -0.000"},
        {"%.0f", -0.2, " 0", "-0"},
        {"%.0f", -10.0, "-10", "-10"},
        {"%g", -0.25, "-0.25", "-0.25"},
    };
    for (QorFlavour f : {QOR_FLAVOUR_KESTRIN, QOR_FLAVOUR_BATCH}) {
        qor_set_flavour(f);
        for (const auto& c : cases) {
            CaptureStdout out;
            qor_printf(1, "P", 1, c.format, c.value);
            EXPECT_EQ(out.finish(), f == QOR_FLAVOUR_KESTRIN ? c.kestrin : c.batch) << c.format << " " << c.value;
        }
    }
}

TEST_F(PrinterTest, LogFileLineSetsAndClearsTheLogFile)
{
    const std::string log = work.file("a.log");
    qortest::write_bytes(log, "old\n");
    CaptureStdout out;
    EXPECT_EQ(qor_printf(1, "P", 1, "SetQorPrintfLogFilePath%s\n", log.c_str()), 0);
    qor_printf(1, "P", 1, "first\n");
    qor_printf(21, "P", 1, "second %d%%\n", 50);
    EXPECT_EQ(qor_printf(1, "P", 1, "SetQorPrintfLogFilePath"), 0);
    qor_printf(1, "P", 1, "third\n");
    EXPECT_EQ(out.finish(), "first\nthird\n");
    EXPECT_EQ(qortest::read_bytes(log), "old\nfirst\nsecond 50%\n");
}

TEST_F(PrinterTest, TextIsEchoedVerbatimAndTooLongTextsFail)
{
    CaptureStdout out;
    EXPECT_EQ(qor_printf(1, "P", 1, "%s", "100%d %s\n"), 9);
    const std::string big(4095, 'x');
    EXPECT_EQ(qor_printf(1, "P", 1, "%s", big.c_str()), 4095);
    EXPECT_LT(qor_printf(1, "P", 1, "%s!", big.c_str()), 0);
    EXPECT_EQ(out.finish(), "100%d %s\n" + big);
}

TEST_F(PrinterTest, DebugChannelListenerReceivesTheLines)
{
    trace_control();
    qor::debug_channel::Listener listener("qor_debug");
    ASSERT_TRUE(listener.ok());
    CaptureStdout out;
    qor_printf(12, "P", 7, "detail\n");
    qor_printf(1, "P", 7, "plain\n");
    EXPECT_EQ(qor_debug_printf("dbg %d", 5), 5);
    out.finish();
    std::string m;
    ASSERT_TRUE(listener.receive(m, 1000));
    EXPECT_EQ(m, "detail [P:7]\n");
    ASSERT_TRUE(listener.receive(m, 1000));
    EXPECT_EQ(m, "plain\n");
    ASSERT_TRUE(listener.receive(m, 1000));
    EXPECT_EQ(m, "dbg 5");
    EXPECT_EQ(qor_debug_printf("%4096s", "x"), -1);
    EXPECT_FALSE(listener.receive(m, 50));
}

TEST_F(PrinterTest, AutoModeKeepsTheChannelQuietForTheWholeProcess)
{
    qor::debug_channel::Listener listener("qor_debug");
    ASSERT_TRUE(listener.ok());
    std::string m;
    {
        qortest::EnvGuard a("QOR_AUTO_MODE", "1");
        CaptureStdout out;
        qor_printf(1, "P", 1, "quiet\n");
        EXPECT_EQ(out.finish(), "quiet\n");
    }
    qor_printf(31, "P", 1, "still quiet\n");  // read once: unsetting changes nothing
    EXPECT_FALSE(listener.receive(m, 50));

    qor::reset_all();
    qortest::EnvGuard a("QOR_AUTO_MODE", "0");
    qor_printf(31, "P", 1, "heard\n");
    ASSERT_TRUE(listener.receive(m, 1000));
    EXPECT_EQ(m, "heard\n");
}

TEST_F(PrinterTest, NoListenerNeverBlocks)
{
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < 200; ++i) qor_printf(31, "P", i, "line %d\n", i);
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(2));
}

TEST(StrrepTest, ReplacesEveryOccurrence)
{
    struct Case {
        const char* text;
        const char* pattern;
        const char* replacement;
        const char* expected;
        int count;
    };
    const Case cases[] = {
        {"%f and %f", "%f", "% .0f", "% .0f and % .0f", 2},
        {"%10.3f", "%.3f", "% .0f", "%10.3f", 0},
        {"abc", "", "x", "abc", 0},
        {"aa", "a", "aa", "aaaa", 2},          // the replacement holds the pattern: still ends
        {"xyyyxx", "xy", "yyxx", "yyxxyyxx", 1},  // a new occurrence across the replacement's end
        {"xxyy", "xy", "x", "xxy", 1},         // nor across its start: the inserted text is not searched
        {"xyxy", "xy", "", "", 2},             // forward over what follows
        {"表a", "\\a", "X", "表a", 0},         // the trail byte of 表 is not a backslash
        {"x-y-z", "-", "", "xyz", 2},
    };
    for (const auto& c : cases) {
        std::string t = c.text;
        EXPECT_EQ(qor_strrep(t, c.pattern, c.replacement), c.count) << c.text;
        EXPECT_EQ(Sjis(t), Sjis(c.expected)) << c.text;
    }
}

}  // namespace
