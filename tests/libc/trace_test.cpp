// The function trace: call stack, banners, level tests, trace lists, overflow.
#include "libc/db/qor_db.h"
#include "platform/stop.h"
#include "tests/libc/libc_test.h"

#include <cstring>

namespace {

using libctest::LibcTest;
using qortest::CaptureStdout;
using qortest::Sjis;

class TraceTest : public LibcTest {
protected:
    // The state the batch start-up leaves: stack ready, level as given.
    void start(int level)
    {
        db_call_stack = new T_db_call[MAX_DB_FUNC]();
        db_call_depth = 0;
        db_level = static_cast<std::int16_t>(level);
    }
    void list(std::initializer_list<std::pair<const char*, int>> entries)
    {
        db_level = 999;
        db_trace_count = 0;
        for (const auto& [name, level] : entries) {
            std::strcpy(db_trace_list[db_trace_count].name, name);
            db_trace_list[db_trace_count].level = static_cast<std::int16_t>(level);
            ++db_trace_count;
        }
    }
    std::vector<std::string> stack() const
    {
        std::vector<std::string> out;
        for (int i = 0; i < db_call_depth; ++i) out.push_back(db_call_stack[i].path);
        return out;
    }
};

TEST_F(TraceTest, LevelThreeTracesEverySource)
{
    start(3);
    CaptureStdout out;
    QOR_DB_IN;
    EXPECT_TRUE(QOR_DB_CHK(3));
    EXPECT_FALSE(QOR_DB_CHK(4));
    EXPECT_EQ(stack(), std::vector<std::string>{"tests/libc/trace_test.cpp"});
    const int line = __LINE__ + 1;
    QOR_DB_OUT;
    EXPECT_EQ(db_call_depth, 0);
    EXPECT_EQ(out.finish(), "####### << tests/libc/trace_test.cpp >> IN           #######\n"
                            "$$$$$$$ >> tests/libc/trace_test.cpp << OUT LINE:" +
                                std::to_string(line) + "  $$$$$$$\n");
}

TEST_F(TraceTest, LevelZeroPrintsBannersButNoDetail)
{
    start(0);
    CaptureStdout out;
    qor_db_chk(0, "a/b.cpp", 0);
    EXPECT_EQ(qor_db_chk(1, "a/b.cpp", -1), 0);
    qor_db_chk(0, "a/b.cpp", 9);
    EXPECT_EQ(out.finish(), "####### << a/b.cpp >> IN           #######\n"
                            "$$$$$$$ >> a/b.cpp << OUT LINE:9  $$$$$$$\n");
}

TEST_F(TraceTest, KestrinBannersNameTheBaseNameUpToItsFirstPoint)
{
    qor_set_flavour(QOR_FLAVOUR_KESTRIN);
    start(1);
    CaptureStdout out;
    qor_db_chk(0, "libc/fil/qor_filinp.x.cpp", 0);
    qor_db_chk(0, "libc/fil/qor_filinp.x.cpp", 12);
    EXPECT_EQ(out.finish(), "####### << qor_filinp >> IN           #######\n"
                            "$$$$$$$ >> qor_filinp << OUT          $$$$$$$\n");
}

TEST_F(TraceTest, TraceListDecidesPerSourcePrefix)
{
    start(0);
    list({{"qor_fil", 3}, {"qor_filmas", 5}});
    struct Case {
        const char* path;
        int level3, level4;
    };
    const Case cases[] = {
        {"libc/fil/qor_filinp.cpp", 1, 0},
        {"x\\QOR_FILMAS.cpp", 1, 0},  // first entry in list order wins, any letter case
        {"libc/db/qor_db_chk.cpp", 0, 0},
        {"libc/qor_fil/other.cpp", 0, 0},  // the base name decides, not the folder
    };
    for (const auto& c : cases) {
        EXPECT_EQ(qor_db_chk(3, c.path, -1), c.level3) << c.path;
        EXPECT_EQ(qor_db_chk(4, c.path, -1), c.level4) << c.path;
    }
    CaptureStdout out;
    qor_db_chk(0, "libc/db/qor_db_chk.cpp", 0);
    qor_db_chk(0, "libc/fil/qor_filinp.cpp", 0);
    EXPECT_EQ(out.finish(), "####### << libc/fil/qor_filinp.cpp >> IN           #######\n");
    EXPECT_EQ(db_call_depth, 2);  // both are on the stack all the same
}

TEST_F(TraceTest, NolibcLeavesLibrarySourcesOutInTheBatchFlavourOnly)
{
    start(3);
    db_nolibc = 1;
    EXPECT_EQ(qor_db_chk(3, "libc/db/qor_db_chk.cpp", -1), 0);
    EXPECT_EQ(qor_db_chk(3, "dadc/dad_main.cpp", -1), 1);
    qor_set_flavour(QOR_FLAVOUR_KESTRIN);
    EXPECT_EQ(qor_db_chk(3, "libc/db/qor_db_chk.cpp", -1), 1);
}

TEST_F(TraceTest, ExitDropsItsEntryAndEverythingAbove)
{
    start(-1);
    for (const char* p : {"a", "b", "c", "d"}) qor_db_chk(0, p, 0);
    qor_db_chk(0, "b", 5);
    EXPECT_EQ(stack(), (std::vector<std::string>{"a"}));
    EXPECT_EQ(db_name_stack, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_STREQ(db_last_in, "d");
    EXPECT_STREQ(db_last_out, "b");
}

TEST_F(TraceTest, UnmatchedExitKeepsTheStackAndReportsTheNames)
{
    trace_control();
    start(-1);
    qor_db_chk(0, "a", 0);
    qor_db_chk(0, "b", 0);
    CaptureStdout out;
    qor_db_chk(0, "zzz", 5);
    EXPECT_EQ(stack(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(db_name_stack, (std::vector<std::string>{"a"}));  // popped all the same
    const std::string text = out.finish();
    EXPECT_NE(text.find("fname=zzz"), std::string::npos) << libctest::utf8(text);
    EXPECT_NE(text.find("[b]"), std::string::npos);
    EXPECT_LT(text.find("[b]"), text.find("[a]"));  // top down
}

TEST_F(TraceTest, NothingHappensBeforeTheStartOrAfterTheEnd)
{
    db_level = 3;
    CaptureStdout out;
    qor_db_chk(0, "a", 0);
    qor_db_chk(0, "a", 4);
    start(3);
    qor_db_end(0, nullptr);
    qor_db_chk(0, "a", 0);
    EXPECT_EQ(out.finish(), "************** DBUG END ************************\n");
    EXPECT_TRUE(db_name_stack.empty());
}

TEST_F(TraceTest, LongPathsAreCutOnACharacterBoundaryAndStillPair)
{
    start(-1);
    const std::string path = std::string(60, 'x') + "柱/long.cpp";  // 柱 would straddle byte 61
    qor_db_chk(0, path.c_str(), 0);
    EXPECT_EQ(std::string(db_call_stack[0].path), std::string(60, 'x'));
    qor_db_chk(0, path.c_str(), 3);
    EXPECT_EQ(db_call_depth, 0);
}

TEST_F(TraceTest, LevelZeroCheckIsReportedAsAnError)
{
    start(2);
    CaptureStdout out;
    EXPECT_FALSE(QOR_DB_CHK(0));
    EXPECT_EQ(out.finish(), " ERROR:QOR_DB_CHK ERR!! (level==0) -> return(0)\n");
}

TEST_F(TraceTest, OverflowInDevelopmentStopsTheRunWithAFailureCode)
{
    start(-1);
    db_develop = 1;
    for (int i = 0; i < MAX_DB_FUNC; ++i) qor_db_chk(0, ("f" + std::to_string(i)).c_str(), 0);
    CaptureStdout out;
    qor::EngineScope scope;
    try {
        qor_db_chk(0, "one_too_many", 0);
        ADD_FAILURE() << "the run went on";
    } catch (const qor::StopRequest& s) {
        EXPECT_NE(s.code, 0);
        EXPECT_EQ(qor::exit_status(s.code), 1);
    }
    const std::string text = out.finish();
    EXPECT_NE(text.find("MAX_DB_FUNC ERROR"), std::string::npos);
    EXPECT_NE(text.find(" [ 199] f199\n"), std::string::npos) << libctest::utf8(text);
    EXPECT_NE(text.find(" [ 180] f180\n"), std::string::npos);
    EXPECT_EQ(text.find(" [ 179]"), std::string::npos);
}

TEST_F(TraceTest, OverflowOutsideDevelopmentLosesDeeperEntriesSilently)
{
    start(-1);
    for (int i = 0; i <= MAX_DB_FUNC; ++i) qor_db_chk(0, "f", 0);
    EXPECT_EQ(db_call_depth, MAX_DB_FUNC);
}

TEST_F(TraceTest, CallStackDumpNeedsTheDevelopmentFlag)
{
    start(-1);
    qor_db_chk(0, "a", 0);
    qor_db_chk(0, "b", 0);
    CaptureStdout out;
    qor_db_dmpcall();
    db_develop = 1;
    qor_db_dmpcall();
    EXPECT_EQ(out.finish(), "0 [a]\n1 [b]\n");
}

[[gnu::noinline]] std::string traced_caller_of_backtrace()
{
    return qor_stack_backtrace(2);
}

TEST(StackBacktraceTest, NamesFramesFromTheOutermost)
{
    const std::string all = qor_stack_backtrace(0);
    ASSERT_FALSE(all.empty());
    EXPECT_NE(all.find("qor_stack_backtrace"), std::string::npos) << all;
    EXPECT_EQ(all.back(), '\n');
    EXPECT_NE(all.find("\n0: "), std::string::npos);  // the outermost frame is the last line
    const std::string one = traced_caller_of_backtrace();
    EXPECT_EQ(std::count(one.begin(), one.end(), '\n'), 1);
    EXPECT_NE(one.find("traced_caller_of_backtrace"), std::string::npos) << one;
}

}  // namespace
