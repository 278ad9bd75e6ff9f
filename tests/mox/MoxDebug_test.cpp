#include "mox/MoxDebug.h"

#include "platform/debug_channel.h"
#include "tests/support/test_support.h"

#include <chrono>
#include <climits>
#include <cstring>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using qortest::Sjis;

namespace {

// A private channel folder per test, so parallel tests never share a socket.
struct Channels {
    qortest::TempDir dir;
    qortest::EnvGuard runtime{"XDG_RUNTIME_DIR", dir.path()};
};

std::string receive(qor::debug_channel::Listener& l)
{
    std::string m;
    return l.receive(m, 1000) ? m : std::string("<nothing>");
}

bool nothing_more(qor::debug_channel::Listener& l)
{
    std::string m;
    return !l.receive(m, 50);
}

}  // namespace

TEST(MoxPrintf, LogFileCommandAndLineForms)
{
    Channels ch;
    qor::debug_channel::Listener console("mox_console");
    ASSERT_TRUE(console.ok());
    const std::string log = ch.dir.file("trace.log");

    EXPECT_EQ(MoxPrintf(nullptr, -1, "SetMoxPrintfLogFilePath%s", log.c_str()), 0);
    EXPECT_TRUE(nothing_more(console));
    EXPECT_FALSE(qortest::file_exists(log));

    EXPECT_EQ(MoxPrintf("Load", 12, "read %d records\n", 3), 15);
    EXPECT_EQ(receive(console), std::string("read 3 records [Load(12)]\n", 26) + '\0');
    MoxPrintf("Load", 13, "no line feed");
    MoxPrintf(nullptr, -1, "raw");
    MoxPrintf(nullptr, -1, " text\n");
    EXPECT_EQ(Sjis(qortest::read_bytes(log)),
              Sjis("read 3 records [Load(12)]\nno line feed [Load(13)]\nraw text\n"));

    // The word alone switches the file off.
    EXPECT_EQ(MoxPrintf(nullptr, -1, "SetMoxPrintfLogFilePath"), 0);
    MoxPrintf("F", 1, "after");
    EXPECT_EQ(qortest::read_bytes(log).find("after"), std::string::npos);
}

TEST(MoxPrintf, WithoutReaderOrFileReturnsLength)
{
    Channels ch;
    EXPECT_EQ(MoxPrintf("F", 1, "%s", "abcdef"), 6);
}

TEST(MoxPrintf, OverLongTextsAreDropped)
{
    Channels ch;
    const std::string log = ch.dir.file("long.log");
    MoxPrintf(nullptr, -1, "SetMoxPrintfLogFilePath%s", log.c_str());

    EXPECT_LT(MoxPrintf(nullptr, -1, "%s", std::string(65535, 'x').c_str()), 0);
    EXPECT_LT(MoxPrintf(nullptr, -1, "%s", std::string(70000, 'x').c_str()), 0);
    EXPECT_FALSE(qortest::file_exists(log));
    EXPECT_EQ(MoxPrintf(nullptr, -1, "%s", std::string(65534, 'x').c_str()), 65534);
    EXPECT_EQ(qortest::read_bytes(log).size(), 65534u);
}

TEST(MoxPrintf, CutOfTheLongLineNeverSplitsACharacter)
{
    Channels ch;
    const std::string log = ch.dir.file("cut.log");
    MoxPrintf(nullptr, -1, "SetMoxPrintfLogFilePath%s", log.c_str());
    // 65,532 bytes of text and " [" reach byte 65,534; the function name's 関
    // would occupy bytes 65,534 and 65,535 of a 65,535-byte line.
    MoxPrintf("関数", 1, "%s", std::string(65532, 'a').c_str());
    std::string got = qortest::read_bytes(log);
    EXPECT_EQ(got.size(), 65534u);
    EXPECT_EQ(got.substr(got.size() - 2), " [");
}

TEST(MoxPrintf, LinesFromSeveralThreadsStayWhole)
{
    Channels ch;
    const std::string log = ch.dir.file("mt.log");
    MoxPrintf(nullptr, -1, "SetMoxPrintfLogFilePath%s", log.c_str());
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t) {
        workers.emplace_back([t] {
            for (int i = 0; i < 100; ++i) MoxPrintf("Worker", t, "line %d of %d %s", i, t, std::string(200, 'z').c_str());
        });
    }
    for (auto& w : workers) w.join();
    std::istringstream in(qortest::read_bytes(log));
    int lines = 0;
    for (std::string l; std::getline(in, l); ++lines) {
        // "line <i> of <t> zzz…z [Worker(<t>)]"
        bool whole = l.rfind("line ", 0) == 0 && l.find(std::string(200, 'z') + " [Worker(") != std::string::npos &&
                     l.size() == l.find(" [Worker(") + 12 && l.back() == ']';
        EXPECT_TRUE(whole) << l;
    }
    EXPECT_EQ(lines, 400);
}

TEST(MoxTiming, ElapsedTimeLogAndStopWatch)
{
    Channels ch;
    const std::string log = ch.dir.file("time.log");
    MoxPrintf(nullptr, -1, "SetMoxPrintfLogFilePath%s", log.c_str());

    // Before any start the mark is the clock's origin.
    auto sinceOrigin = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::steady_clock::now().time_since_epoch())
                           .count();
    int origin = MoxElapsedTimeLog("boot");
    if (sinceOrigin < INT_MAX - 1000) {
        EXPECT_GE(origin, static_cast<int>(sinceOrigin));
    }

    EXPECT_EQ(MoxElapsedTimeLog(), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    int first = MoxElapsedTimeLog("100% step");  // the text is no format
    int second = MoxElapsedTimeLog("again");     // the mark stays
    EXPECT_GE(first, 5);
    EXPECT_GE(second, first);

    CMoxStopWatch sw("sw");
    int lap = sw.LapLog("lap", true);
    EXPECT_GE(lap, 0);

    std::istringstream in(qortest::read_bytes(log));
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    ASSERT_EQ(lines.size(), 4u);
    // "<text> <milliseconds with six decimals>ﾐﾘ秒"
    auto lap_of = [](const std::string& line, const std::string& head) {
        const std::string unit = "ﾐﾘ秒";
        if (line.rfind(head + " ", 0) != 0 || line.size() < head.size() + 1 + unit.size()) return false;
        if (line.compare(line.size() - unit.size(), unit.size(), unit) != 0) return false;
        std::string number = line.substr(head.size() + 1, line.size() - unit.size() - head.size() - 1);
        std::size_t point = number.find('.');
        return point != std::string::npos && point > 0 && number.size() - point - 1 == 6 &&
               number.find_first_not_of("0123456789.") == std::string::npos;
    };
    EXPECT_TRUE(lap_of(lines[1], "100% step")) << Sjis(lines[1]).bytes;
    EXPECT_TRUE(lap_of(lines[2], "again"));
    EXPECT_TRUE(lap_of(lines[3], "[sw] lap"));
}

TEST(MoxDebugPrintf, GoesToDebuggerChannelUpTo511Bytes)
{
    Channels ch;
    qor::debug_channel::Listener debugger("qor_debug");
    ASSERT_TRUE(debugger.ok());
    MoxDebugPrintf("value=%d", 7);
    EXPECT_EQ(receive(debugger), "value=7");
    MoxDebugPrintf("%s", std::string(511, 'x').c_str());
    EXPECT_EQ(receive(debugger).size(), 511u);
    MoxDebugPrintf("%s", std::string(512, 'x').c_str());
    EXPECT_TRUE(nothing_more(debugger));
}

TEST(MoxSystem, ProcessorCountAndGuid)
{
    {
        qortest::EnvGuard threads("QOR_THREADS", "3");
        EXPECT_EQ(MoxGetProcessorCount(), 3);
    }
    {
        qortest::EnvGuard threads("QOR_THREADS", std::nullopt);
        EXPECT_GE(MoxGetProcessorCount(), 1);
    }
    MoxGUID a{}, b{};
    std::string text = "unchanged";
    MoxCreateGuid(a, &text);
    MoxCreateGuid(b, nullptr);
    // "xxxxxxxx-xxxx-4xxx-[89ab]xxx-xxxxxxxxxxxx" in lower-case hex
    ASSERT_EQ(text.size(), 36u);
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        EXPECT_TRUE(dash ? text[i] == '-' : std::strchr("0123456789abcdef", text[i]) != nullptr) << text;
    }
    EXPECT_EQ(text[14], '4');
    EXPECT_NE(std::strchr("89ab", text[19]), nullptr);
    EXPECT_NE(std::memcmp(&a, &b, sizeof a), 0);
}
