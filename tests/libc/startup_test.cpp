// The batch start-up and end: folder options, -OUT, trace options and lists,
// debug switches, the timing line and the crash report.
#include "libc/db/qor_db.h"
#include "libc/etc/qor_etc.h"
#include "platform/env.h"
#include "platform/process.h"
#include "platform/stop.h"
#include "platform/reset.h"
#include "tests/libc/libc_test.h"

#include <cstdio>
#include <filesystem>

namespace {

using libctest::LibcTest;
using qortest::CaptureStdout;
using qortest::Sjis;

class StartupTest : public LibcTest {
protected:
    int start(std::vector<std::string> args)
    {
        args_ = std::move(args);
        ptrs_.clear();
        for (auto& a : args_) ptrs_.push_back(a.c_str());
        return qor_db_start(static_cast<int>(ptrs_.size()), ptrs_.data());
    }
    int end() { return qor_db_end(static_cast<int>(ptrs_.size()), ptrs_.data()); }

    std::vector<std::string> args_;
    std::vector<const char*> ptrs_;
};

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

TEST_F(StartupTest, LowerCaseDbDeletesTheSelectionFileWithOneSeparator)
{
    // With and without the folder's trailing separator: always <folder>/WKLIST.CSV.
    for (const std::string& folder : {work.path(), work.path().substr(0, work.path().size() - 1)}) {
        qortest::write_bytes(work.file("WKLIST.CSV"), "1\n");
        CaptureStdout out;
        start({"prog", "-DATA", folder, "-dbALL3"});
        end();
        const std::string text = out.finish();
        EXPECT_EQ(qor::env::get_or_empty("QOR_WKINP"), folder);
        EXPECT_FALSE(qortest::file_exists(work.file("WKLIST.CSV"))) << folder;
        EXPECT_EQ(db_level, 3);
        EXPECT_TRUE(contains(text, "-dbxxx 指定でWKLIST.CSVを削除→デバッグは全対象\n")) << libctest::utf8(text);
        EXPECT_TRUE(contains(text, "************** DBUG START(db_level=3) argv[0]=prog argv[1]=-DATA****"));
        EXPECT_STREQ(db_error_msg, "EXE名[prog]");
    }
}

TEST_F(StartupTest, UpperCaseDbKeepsTheSelectionFile)
{
    qortest::write_bytes(work.file("WKLIST.CSV"), "1\n");
    CaptureStdout out;
    start({"prog", "-DATA", work.path(), "-DBALL3"});
    const std::string text = out.finish();
    EXPECT_TRUE(qortest::file_exists(work.file("WKLIST.CSV")));
    EXPECT_EQ(db_level, 3);
    EXPECT_TRUE(contains(text, "SELECTファイルを削除しません\n")) << libctest::utf8(text);
    EXPECT_FALSE(contains(text, "-dbxxx"));
}

TEST_F(StartupTest, SelectionFileOfTheDefaultJobFolderWithoutData)
{
    qortest::EnvGuard root("QOR_DATA_ROOT", work.path());
    std::filesystem::create_directory(work.file("wkinp"));
    qortest::write_bytes(work.file("wkinp/WKLIST.CSV"), "1\n");
    CaptureStdout out;
    start({"prog", "-dball0"});
    EXPECT_FALSE(qortest::file_exists(work.file("wkinp/WKLIST.CSV")));
    EXPECT_EQ(db_level, 0);
}

TEST_F(StartupTest, FolderOptionsAreExported)
{
    CaptureStdout out;
    start({"prog", "-HOME", "/h/", "-M", "/m/", "-SYSTEM", "/s/", "-D", "/d/", "-MASTER"});
    EXPECT_EQ(qor::env::get_or_empty("QOR_HOME"), "/h/");
    EXPECT_EQ(qor::env::get_or_empty("QOR_MASTER"), "/m/");
    EXPECT_EQ(qor::env::get_or_empty("QOR_SYSTEM"), "/s/");
    EXPECT_EQ(qor::env::get_or_empty("QOR_WKINP"), "/d/");
    EXPECT_EQ(db_level, -1);
    EXPECT_EQ(out.finish(), "");
}

TEST_F(StartupTest, OutWritesOrAppendsToTheFileUntilTheEnd)
{
    const std::string f = work.file("out.txt");
    qortest::write_bytes(f, "old\n");
    CaptureStdout out;
    start({"prog", "-OUT", "at", f});
    std::printf("appended\n");
    end();
    std::printf("back\n");
    EXPECT_FALSE(qortest::file_exists("at"));
    EXPECT_EQ(qortest::read_bytes(f), "old\nappended\n");

    start({"prog", "-O", f});
    std::printf("fresh\n");
    end();
    EXPECT_EQ(qortest::read_bytes(f), "fresh\n");
    EXPECT_EQ(out.finish(), "back\n");
}

TEST_F(StartupTest, OutThatCannotBeOpenedFailsTheRunAndKeepsStandardOutput)
{
    CaptureStdout out;
    testing::internal::CaptureStderr();
    qor::EngineScope scope;
    int code = 0;
    try {
        start({"prog", "-OUT", work.file("no/such/folder/out.txt")});
    } catch (const qor::StopRequest& s) {
        code = s.code;
    }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(code, 0);
    EXPECT_TRUE(contains(err, "no/such/folder/out.txt")) << err;
    std::printf("still here\n");
    EXPECT_EQ(out.finish(), "still here\n");
}

TEST_F(StartupTest, MissingTraceListIsReportedAndTracingStaysOff)
{
    const std::string list = work.file("nolist.txt");
    {
        CaptureStdout out;
        start({"prog", "-DB" + list});
        EXPECT_TRUE(contains(out.finish(), "[0] qor_db_strat:DBUG file[" + list + "] not found !!\n"));
        EXPECT_EQ(db_level, -1);
    }
    qortest::EnvGuard lvl("QOR_DB_LEVEL", "2");
    CaptureStdout out;
    start({"prog", "-DB" + list});
    EXPECT_EQ(db_level, 2);
}

TEST_F(StartupTest, TraceListFileNamesSourcesAndLevels)
{
    const std::string list = work.file("trace.lst");
    qortest::write_bytes(list, "qor_fil 3\r\n\nQOR_DB 1\n");
    CaptureStdout out;
    start({"prog", "-DB" + list});
    const std::string text = out.finish();
    ASSERT_EQ(db_level, 999);
    ASSERT_EQ(db_trace_count, 2);
    EXPECT_STREQ(db_trace_list[0].name, "qor_fil");
    EXPECT_EQ(db_trace_list[0].level, 3);
    EXPECT_TRUE(contains(text, "file=[qor_fil] level=(3)\n")) << text;
    EXPECT_EQ(qor_db_chk(3, "libc/fil/qor_filinp.cpp", -1), 1);
    EXPECT_EQ(qor_db_chk(3, "libc/etc/qor_error.cpp", -1), 0);
    EXPECT_EQ(qor_db_chk(1, "libc/db/qor_db_chk.cpp", -1), 1);
}

TEST_F(StartupTest, TraceListOfMoreThan200LinesSwitchesTracingOff)
{
    std::string lines;
    for (int i = 0; i < 201; ++i) lines += "src" + std::to_string(i) + " 1\n";
    qortest::write_bytes(work.file("big.lst"), lines);
    CaptureStdout out;
    start({"prog", "-DB" + work.file("big.lst")});
    EXPECT_TRUE(contains(out.finish(), "DBUG file max(=200) over !!"));
    EXPECT_EQ(db_level, -1);
}

TEST_F(StartupTest, SourceFileNameTracesThatSourceAtLevelFive)
{
    CaptureStdout out;
    start({"prog", "-DBqor_filinp.CPP"});
    ASSERT_EQ(db_trace_count, 1);
    EXPECT_EQ(qor_db_chk(5, "libc/fil/qor_filinp.cpp", -1), 1);
    EXPECT_EQ(qor_db_chk(1, "libc/fil/qor_filmas.cpp", -1), 0);
}

TEST_F(StartupTest, LevelWordsAndEnvironmentLevel)
{
    struct Case {
        const char* option;
        const char* env_level;
        int level;
    };
    const Case cases[] = {
        {"-DBALL5", nullptr, 5},
        {"-dball2xyz", nullptr, 2},
        {"-DBAll3", nullptr, -1},  // mixed case names a trace list (missing here)
        {"-DBALL6", nullptr, -1},
        {"-x", "4", 4},
        {"-DBALL1", "4", 1},  // an option wins over QOR_DB_LEVEL
    };
    for (const auto& c : cases) {
        qor::reset_all();
        qortest::EnvGuard lvl("QOR_DB_LEVEL", c.env_level ? std::optional<std::string>(c.env_level) : std::nullopt);
        CaptureStdout out;
        start({"prog", c.option});
        EXPECT_EQ(db_level, c.level) << c.option;
    }
}

TEST_F(StartupTest, DebugSwitchesAreRecordedUpToTen)
{
    CaptureStdout out;
    start({"prog"});
    EXPECT_EQ(qor_db_ckchk('N', 3, "", 0), 0);

    std::vector<std::string> args = {"prog", "-ckN3", "-CKMall", "-ck"};
    for (int i = 0; i < 9; ++i) args.push_back("-ckZ" + std::to_string(i));
    start(args);
    const std::string text = out.finish();
    EXPECT_EQ(db_check_switches.marker, 999);
    EXPECT_EQ(db_check_switches.count, 10);
    EXPECT_TRUE(contains(text, "DB NO MAX OVER (MAX=10)\n"));
    EXPECT_TRUE(contains(text, "************** NO DBUG START **********************\n"));
    struct Case {
        char letter;
        int number;
        int expected;
    };
    const Case cases[] = {{'N', 3, 1}, {'N', 4, 0}, {'N', -1, 1}, {'M', 77, 1}, {'Z', 7, 1}, {'Z', 8, 0}, {'Q', -1, 0}};
    for (const auto& c : cases) EXPECT_EQ(qor_db_ckchk(c.letter, c.number, "", 0), c.expected) << c.letter << c.number;
}

TEST_F(StartupTest, LongRunsWriteTheTimingLineToStandardError)
{
    qortest::EnvGuard wk("QOR_WKINP", "/job/");
    // 900 rather than 999: the few milliseconds between setting the start and
    // ending must not carry a short run over the limit on a loaded machine.
    for (const int ms : {900, 1500}) {
        CaptureStdout out;
        start({"prog", "-x", "y"});
        db_start_tick = qor_tick_ms() - ms;
        testing::internal::CaptureStderr();
        end();
        const std::string err = testing::internal::GetCapturedStderr();
        if (ms < 1000) {
            EXPECT_EQ(err, "");
        } else {
            const std::string head = "/job/\tprog -x y\t";
            ASSERT_TRUE(err.starts_with(head)) << err;
            EXPECT_GE(std::stoi(err.substr(head.size())), 1500) << err;
            EXPECT_EQ(err.back(), '\n');
        }
    }
}

TEST_F(StartupTest, RunTimeCheckFailureEndsTheRunWith240)
{
    CaptureStdout out;
    qor::EngineScope scope;
    int code = 0;
    try {
        qor_db_rtc_error(1, "a.cpp", 12, "mod", "bad %d", 7);
    } catch (const qor::StopRequest& s) {
        code = s.code;
    }
    EXPECT_EQ(code, -240);
    EXPECT_EQ(Sjis(out.finish()), Sjis("★異常 module[mod] file[a.cpp(12)] bad 7\n"));
}

TEST(CrashReportTest, SegmentationFaultReportsAndExitsWith254)
{
    qortest::TempDir home, job;
    qortest::EnvGuard h("QOR_HOME", home.path());
    qortest::EnvGuard w("QOR_WKINP", job.path());
    CaptureStdout out;
    const auto r = qor::process::run({qortest::helper_program("libc", "crash"), "segv", "-DBALL1"});
    const std::string text = out.finish();
    ASSERT_TRUE(r.started);
    EXPECT_EQ(r.status, 254);
    EXPECT_EQ(r.code, -254);
    EXPECT_TRUE(contains(text, "SEGV エラーが発生しました[" + job.path() + "]\n")) << libctest::utf8(text);
    EXPECT_TRUE(contains(text, "IN[tests/libc/programs/crash.cpp]")) << libctest::utf8(text);
    EXPECT_TRUE(contains(text, "0 [tests/libc/programs/crash.cpp]\n"));
    EXPECT_TRUE(contains(text, "デスクトップへ無題で登録して下さい\n"));
}

TEST(CrashReportTest, EachCrashSignalHasItsOwnCode)
{
    qortest::TempDir home;
    qortest::EnvGuard h("QOR_HOME", home.path());
    CaptureStdout out;
    const auto r = qor::process::run({qortest::helper_program("libc", "crash"), "fpe"});
    const std::string text = out.finish();
    EXPECT_EQ(r.status, 251);
    EXPECT_EQ(r.code, -251);
    EXPECT_TRUE(text.starts_with("FPE エラーが発生しました\n")) << libctest::utf8(text);
}

// SIGTERM only sets the flag; the run of work items that follows acts on it:
// the report is printed in normal context, once, and the run ends with -255.
TEST(CrashReportTest, TerminationIsReportedAtThePollPoint)
{
    qortest::TempDir home;
    qortest::EnvGuard h("QOR_HOME", home.path());
    CaptureStdout out;
    const auto r = qor::process::run({qortest::helper_program("libc", "crash"), "term"});
    const std::string text = out.finish();
    EXPECT_EQ(r.status, 255);
    EXPECT_EQ(r.code, -255);
    EXPECT_TRUE(text.starts_with("TERM エラーが発生しました\nEXE[")) << libctest::utf8(text);
    EXPECT_EQ(text.find("TERM エラー", 1), std::string::npos) << libctest::utf8(text);
    EXPECT_TRUE(contains(text, "デスクトップへ無題で登録して下さい\n"));
    EXPECT_FALSE(contains(text, "item ")) << libctest::utf8(text);
    EXPECT_FALSE(contains(text, "not reached")) << libctest::utf8(text);
}

}  // namespace
