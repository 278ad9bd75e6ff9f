// The file-name table and the management files.
#include "libc/fil/qor_fil.h"

#include "platform/stop.h"
#include "tests/libc/fil_support.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using filtest::Job;
using qortest::CaptureStdout;
using qortest::Sjis;

// Runs a call that is expected to stop the run; returns the stop code (-1: it did not stop).
template <class F>
int stop_code(F&& f)
{
    qor::EngineScope engine;
    try {
        f();
    } catch (const qor::StopRequest& s) {
        return s.code;
    }
    return -1;
}

bool has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// ---- File-name table ------------------------------------------------------------

TEST(FilName, ShortTableLoadsAndTheRestIsEmpty)
{
    Job job;
    qortest::write_bytes(job.master() + "file_name.dat", filtest::file_name_table(10));
    EXPECT_EQ(qor_filname(0, nullptr), 0);
    EXPECT_EQ(fil_name.size(), 640u);
    EXPECT_EQ(Sjis(qor_fil_name(2)), Sjis("inp_kanri.dat"));
    EXPECT_EQ(Sjis(qor_fil_name(10)), Sjis(""));
    EXPECT_EQ(Sjis(qor_fil_name(639)), Sjis(""));
    EXPECT_EQ(Sjis(qor_fil_name(640)), Sjis(""));
    EXPECT_EQ(Sjis(qor_fil_name(-1)), Sjis(""));
    EXPECT_EQ(qor_filname(1, nullptr), 0);
    EXPECT_TRUE(fil_name.empty());
}

TEST(FilName, UnreadableTablesFail)
{
    Job job;
    {
        qortest::write_bytes(job.master() + "file_name.dat", "");
        CaptureStdout out;
        EXPECT_EQ(qor_filname(0, nullptr), 1);
        EXPECT_TRUE(has(out.finish(), "qor_filname ファイル名ファイル read err ["));
    }
    {
        qortest::write_bytes(job.master() + "file_name.dat", std::string(19, 'a'));  // less than one record
        CaptureStdout out;
        EXPECT_EQ(qor_filname(0, nullptr), 1);
        EXPECT_TRUE(has(out.finish(), "read err"));
    }
    {
        CaptureStdout out;
        EXPECT_EQ(qor_filname(0, job.job().c_str()), 1);  // no table in the job folder
        EXPECT_TRUE(has(out.finish(), "qor_filname ファイル名ファイル not exist ["));
    }
}

TEST(FilName, NamesAreBoundedByTheirTwentyBytes)
{
    Job job;
    std::string t = filtest::file_name_table(3);
    std::memset(&t[40], 'N', 20);  // record 2 without a NUL
    qortest::write_bytes(job.master() + "file_name.dat", t);
    ASSERT_EQ(qor_filname(0, nullptr), 0);
    EXPECT_EQ(Sjis(qor_fil_name(2)), Sjis(std::string(20, 'N')));
    EXPECT_EQ(Sjis(qor_fil_name(3)), Sjis(""));
}

TEST(FilName, AGivenFolderIsRememberedForLaterLoads)
{
    Job job;
    qortest::write_bytes(job.job() + "file_name.dat", filtest::file_name_table(5));
    ASSERT_EQ(qor_filname(0, job.job().c_str()), 0);
    EXPECT_EQ(Sjis(qor_fil_name(100)), Sjis(""));
    qortest::write_bytes(job.job() + "file_name.dat", filtest::file_name_table(101));
    ASSERT_EQ(qor_filname(0, nullptr), 0);  // the job folder's table again, not the master's
    EXPECT_EQ(Sjis(qor_fil_name(100)), Sjis("kj100.dat"));
}

// ---- Management files ----------------------------------------------------------------

class FilKanri : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(qor_filname(0, nullptr), 0); }
    Job job;
};

TEST_F(FilKanri, ReferenceMaxAndLimitOverrideTheJob)
{
    job.trace_detail();
    job.inp()[5] = {10, 7, 20, 3};
    job.inp_ref()[5] = {300, 99, 200, 4};
    job.inp()[6] = {10, 8, 20, 0};
    job.inp_ref()[6] = {50, 0, 80, 0};
    job.save_kanri();
    CaptureStdout out;
    EXPECT_EQ(qor_filkanri(0, 1, 0), 0);
    EXPECT_TRUE(has(out.finish(), "入力管理[5] MAXをLIMITとして処理続行 limit(200)→(300)"));
    ASSERT_EQ(inp_kanri.size(), 200u);
    EXPECT_EQ(inp_kanri[5].max, 300);
    EXPECT_EQ(inp_kanri[5].limit, 300);
    EXPECT_EQ(inp_kanri[5].yuk, 7);    // the job's count
    EXPECT_EQ(inp_kanri[5].spare, 3);  // the job's fourth field
    EXPECT_EQ(inp_kanri[6].max, 50);
    EXPECT_EQ(inp_kanri[6].limit, 80);
}

TEST_F(FilKanri, WholeInputReadTakesTheWeldCountsFromTheReference)
{
    job.inp()[65].yuk = 1;
    job.inp()[66].yuk = 2;
    job.inp()[67].yuk = 3;
    job.inp_ref()[65].yuk = 40;
    job.inp_ref()[66].yuk = 50;
    job.inp_ref()[67].yuk = 60;
    job.save_kanri();
    ASSERT_EQ(qor_filkanri(0, 1, 0), 0);
    EXPECT_EQ(inp_kanri[65].yuk, 40);
    EXPECT_EQ(inp_kanri[66].yuk, 50);
    EXPECT_EQ(inp_kanri[67].yuk, 3);

    // A single-entry read keeps the job's count.
    ASSERT_EQ(qor_filkanri(10, 1, 65), 0);
    EXPECT_EQ(inp_kanri[65].yuk, 1);
    EXPECT_EQ(inp_kanri[66].yuk, 50);
}

TEST_F(FilKanri, ShortFormEntriesOfTheDrawingsAndTheMasters)
{
    std::vector<CQorKanri> sak(100), sak_ref(100), mas(100);
    sak[3] = {1, 5, 9, 2};
    sak_ref[3] = {40, 0, 30, 0};
    mas[3] = {11, 12, 13, 14};
    qortest::write_bytes(job.job() + "sak_kanri.dat", filtest::bytes_of(sak));
    qortest::write_bytes(job.root_master() + "sak_kanri.dat", filtest::bytes_of(sak_ref));
    qortest::write_bytes(job.master() + "mas_kanri.dat", filtest::bytes_of(mas));
    ASSERT_EQ(qor_filkanri(0, 2, 0), 0);
    EXPECT_EQ(sak_kanri[3].max, 40);
    EXPECT_EQ(sak_kanri[3].yuk, 5);
    EXPECT_EQ(sak_kanri[3].limit, 40);
    ASSERT_EQ(qor_filkanri(0, 0, 0), 0);  // no reference for the masters
    EXPECT_EQ(mas_kanri[3].max, 11);
    EXPECT_EQ(mas_kanri[3].limit, 13);
    EXPECT_EQ(qor_filkanri(1, 0, 0), 0);
    EXPECT_TRUE(mas_kanri.empty());
}

TEST_F(FilKanri, ComparisonCopiesComeFromTheirFolders)
{
    std::vector<T_fil_kanriL> buh(100), ref(100);
    buh[10].yuk = 77;
    std::filesystem::create_directories(job.job() + "BUHBEFORE");
    qortest::write_bytes(job.job() + "BUHBEFORE/buh_kanri.dat", filtest::bytes_of(buh));
    qortest::write_bytes(job.root_master() + "buh_kanri.dat", filtest::bytes_of(ref));
    ASSERT_EQ(qor_filkanri(0, 6, 0), 0);
    EXPECT_EQ(buh_kanri_comp[10].yuk, 77);
    EXPECT_TRUE(buh_kanri.empty());
}

TEST_F(FilKanri, MissingFilesStopTheRunAfterTheirReports)
{
    struct Case {
        const char* what;
        bool job_file;
        bool ref_file;
        int mode;
        std::vector<const char*> lines;
    };
    const Case cases[] = {
        {"job file, whole read", false, true, 0, {"入力管理ファイル ", "open err", "入力管理ファイル read error"}},
        {"reference, whole read", true, false, 0, {"入力管理ファイルMAX ", "open err", "入力管理ファイル read error"}},
        {"reference, one entry", true, false, 10, {"入力管理ファイルMAX "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(job.job() + "inp_kanri.dat");
        std::filesystem::remove(job.root_master() + "inp_kanri.dat");
        if (c.job_file) qortest::write_bytes(job.job() + "inp_kanri.dat", std::string(3200, '\0'));
        if (c.ref_file) qortest::write_bytes(job.root_master() + "inp_kanri.dat", std::string(3200, '\0'));
        CaptureStdout out;
        EXPECT_EQ(stop_code([&] { qor_filkanri(c.mode, 1, 4); }), 1);
        std::string text = out.finish();
        for (const char* l : c.lines) EXPECT_TRUE(has(text, l)) << l << "\n" << text;
        EXPECT_TRUE(has(text, "qor_filkanri:")) << text;
        if (c.mode == 10) {
            EXPECT_FALSE(has(text, "read error"));
        }
    }
}

TEST_F(FilKanri, WholeWritesHaveTheSizeOfTheirSet)
{
    struct Case {
        int fkubun;
        const char* file;
        std::size_t bytes;
    };
    for (const Case c : {Case{1, "inp_kanri.dat", 3200}, Case{3, "sek_kanri.dat", 1600}, Case{2, "sak_kanri.dat", 800},
                         Case{7, "men_kanri.dat", 1600}}) {
        SCOPED_TRACE(c.file);
        qortest::write_bytes(job.job() + c.file, std::string(5000, 'x'));  // longer than the table
        ASSERT_EQ(qor_filkanri(3, c.fkubun, 0), 0);
        ASSERT_EQ(qor_filkanri(2, c.fkubun, -1), 0);
        EXPECT_EQ(qortest::read_bytes(job.job() + c.file), std::string(c.bytes, '\0'));
    }
    // The whole table replaced the file through a temporary file: none is left behind.
    for (const auto& e : std::filesystem::directory_iterator(job.job()))
        EXPECT_EQ(e.path().string().find(".tmp"), std::string::npos) << e.path();
}

TEST_F(FilKanri, OneEntryIsWrittenInPlace)
{
    ASSERT_EQ(qor_filkanri(3, 1, 0), 0);
    inp_kanri[3] = {1, 2, 3, 4};
    // No file yet: it is created with the entry at its offset.
    ASSERT_EQ(qor_filkanri(2, 1, 3), 0);
    std::string want(48, '\0');
    const T_fil_kanriL e{1, 2, 3, 4};
    want.append(reinterpret_cast<const char*>(&e), sizeof e);
    EXPECT_EQ(qortest::read_bytes(job.job() + "inp_kanri.dat"), want);

    // An existing file keeps everything else.
    qortest::write_bytes(job.job() + "inp_kanri.dat", std::string(3200, 'z'));
    ASSERT_EQ(qor_filkanri(2, 1, 3), 0);
    std::string got = qortest::read_bytes(job.job() + "inp_kanri.dat");
    ASSERT_EQ(got.size(), 3200u);
    EXPECT_EQ(got.substr(48, 16), want.substr(48, 16));
    EXPECT_EQ(got.substr(0, 48), std::string(48, 'z'));
    EXPECT_EQ(got.substr(64), std::string(3200 - 64, 'z'));
}

TEST_F(FilKanri, RefusedRequestsStopWithTheirMessages)
{
    struct Case {
        int mode, fkubun, mno;
        const char* line;
    };
    const Case cases[] = {
        {2, 0, -1, "[0] qor_filkanri:ﾏｽﾀｰ管理ﾌｧｲﾙのUPDATEはできません"},
        {0, 9, 0, "[9] qor_filkanri:fkubun err"},
        {0, -1, 0, "[-1] qor_filkanri:fkubun err"},
        {2, 5, -1, "[5] qor_filkanri:fkubun err"},
        {7, 1, 0, "[7] qor_filkanri:mode err"},
        {10, 1, 200, "[200] qor_filkanri:mno err"},
        {2, 1, -2, "[-2] qor_filkanri:mno err"},
        {2, 4, -1, "部品管理ファイル"},  // no table to write
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        CaptureStdout out;
        EXPECT_EQ(stop_code([&] { qor_filkanri(c.mode, c.fkubun, c.mno); }), 1);
        EXPECT_TRUE(has(out.finish(), c.line));
    }
}

// Outside an engine run the failure ends the program with a non-zero status.
TEST(FilKanriDeathTest, ConsoleProgramExitsNonZero)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(qor_filkanri(0, 9, 0), ::testing::ExitedWithCode(1), "");
}

}  // namespace
