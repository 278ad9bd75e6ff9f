// The part data files through qor_filBuhin, and the overflow counter tables
// through qor_filBuhinerr and qor_buhinerr_count.
#include "inc/qor_buh.h"
#include "libc/fil/qor_fil.h"

#include "platform/stop.h"
#include "tests/libc/fil2_support.h"
#include "tests/libc/fil_support.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace {

using fil2test::bytes;
using fil2test::has;
using filtest::records;
using qortest::CaptureStdout;
using qortest::Sjis;

class FilBuhin : public ::testing::Test {
protected:
    // A file of `count` records of the number's size, record i filled with first + i.
    void file(int fno, int count, int first = 1)
    {
        qortest::write_bytes(job.part_file(fno), records(count, qor_buh_catalog(fno)->array->rec_size(), first));
    }
    fil2test::PartJob job;
};

// ---- Reading and allocating -----------------------------------------------------------

TEST_F(FilBuhin, ReadAllocatesByClassAndArgument)
{
    struct Case {
        const char* what;
        int fno, mode, arg, max, yuk, on_disk;
        std::size_t size;
    };
    const Case cases[] = {
        {"room class with arg: max", 502, 0, 1, 10, 3, 3, 10},
        {"room class without arg: yuk", 502, 0, 0, 10, 3, 3, 3},
        {"yuk 0 without arg: one record", 503, 0, 0, 10, 0, 0, 1},
        {"exact class with arg: yuk, not max", 559, 0, 1, 10, 3, 3, 3},
        {"exact class yuk 0: one record", 527, 0, 1, 10, 0, 0, 1},
        {"missing file with arg: max zero records", 510, 0, 1, 4, 2, -1, 4},
        {"file shorter than yuk: the records it holds", 504, 0, 0, 10, 3, 1, 1},
        {"mode 5: allocated empty, file untouched", 502, 5, 1, 10, 3, 3, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        job.entry(c.fno, c.max, c.yuk);
        if (c.on_disk >= 0) file(c.fno, c.on_disk);
        else std::filesystem::remove(job.part_file(c.fno));
        job.load();
        QorArrayBase& a = *qor_buh_catalog(c.fno)->array;
        CaptureStdout out;
        EXPECT_EQ(qor_filBuhin(c.fno, c.mode, c.arg), 0);
        const std::string log = out.finish();
        EXPECT_FALSE(has(log, "err")) << log;
        ASSERT_EQ(a.size(), c.size);
        const int read = c.mode == 0 && c.on_disk > 0 ? c.on_disk : 0;
        EXPECT_EQ(bytes(a), records(read, a.rec_size()) + std::string((c.size - read) * a.rec_size(), '\0'));
        EXPECT_EQ(qor_filBuhin(c.fno, 1, 0), 0);
        EXPECT_TRUE(a.empty());
    }
}

// A valid count of ten million over a file of one record (and over a missing
// file): the array holds what the file has, the entry is corrected, and a
// whole write gives back the record, not a file of zeros.
TEST_F(FilBuhin, DamagedValidCountIsBoundedByTheFile)
{
    job.entry(504, 10, 10000000);
    job.entry(505, 10, 10000000);
    file(504, 1);
    job.load();
    CaptureStdout out;
    EXPECT_EQ(qor_filBuhin(504, 0, 0), 0);
    EXPECT_EQ(qor_filBuhin(505, 0, 0), 0);
    const std::string log = out.finish();
    EXPECT_TRUE(has(log, "yuk(10000000) outside the 1 records of")) << log;
    EXPECT_TRUE(has(log, "yuk(10000000) outside the 0 records of no file")) << log;
    QorArrayBase& a = *qor_buh_catalog(504)->array;
    EXPECT_EQ(a.size(), 1u);
    EXPECT_EQ(buh_kanri[4].yuk, 1);
    EXPECT_EQ(buh_kanri[5].yuk, 0);
    EXPECT_EQ(qor_filBuhin(504, 2, 0), 0);
    EXPECT_EQ(qortest::read_bytes(job.part_file(504)), records(1, a.rec_size()));
}

TEST_F(FilBuhin, ValidCountAboveMaxAllocatesTheValidCountAndIsLogged)
{
    job.trace_detail();
    job.entry(502, 10, 25);
    file(502, 25);
    job.load();
    CaptureStdout out;
    EXPECT_EQ(qor_filBuhin(502, 0, 1), 0);
    EXPECT_TRUE(has(out.finish(), "有効数をMAXとして処理続行 buh mno=2 max(10)→yuk(25)"));
    EXPECT_EQ(bytes(buh_platezah), records(25, 32));
}

TEST_F(FilBuhin, CarriedInputArraysAreTheInputSetsOwn)
{
    job.entry(559, 1, 2);
    file(559, 2, 'h');
    job.load();
    ASSERT_EQ(qor_filBuhin(559, 0, 1), 0);
    EXPECT_EQ(bytes(kj_hashirah), records(2, 2176, 'h'));
    EXPECT_EQ(qor_filBuhin(559, 1, 0), 0);
    EXPECT_TRUE(kj_hashirah.empty());
}

// ---- Writing, resizing, releasing ------------------------------------------------------

TEST_F(FilBuhin, WriteReplacesTheFileWithTheValidRecords)
{
    job.entry(530, 5, 2);
    file(530, 4, 'a');
    job.load();
    ASSERT_EQ(qor_filBuhin(530, 0, 1), 0);
    std::memset(buh_genlist.bytes(), 'w', buh_genlist.size_bytes());
    EXPECT_EQ(qor_filBuhin(530, 2, 0), 0);
    EXPECT_EQ(qortest::read_bytes(job.part_file(530)), std::string(2 * 192, 'w'));

    // With yuk 0 the file is left empty.
    buh_kanri[30].yuk = 0;
    EXPECT_EQ(qor_filBuhin(530, 2, 0), 0);
    EXPECT_EQ(qortest::read_bytes(job.part_file(530)), "");
}

TEST_F(FilBuhin, AWriteThatWouldCutTheFileIsRefused)
{
    job.entry(505, 4, 3);
    file(505, 3, 'k');
    job.load();
    // The array was never loaded: writing it would lose the three records.
    CaptureStdout out;
    EXPECT_EQ(qor_filBuhin(505, 2, 0), 1);
    EXPECT_TRUE(has(out.finish(), "qor_filBuhin fno(505) yuk(3) outside buh_kijun(0)"));
    EXPECT_EQ(qortest::read_bytes(job.part_file(505)), records(3, 36, 'k'));
}

TEST_F(FilBuhin, FilesThatCannotBeWrittenAreReported)
{
    job.entry(506, 2, 1);
    job.load();
    ASSERT_EQ(qor_filBuhin(506, 5, 1), 0);
    std::filesystem::create_directories(job.part_file(506) + "/x");  // a folder in the file's place
    for (int mode : {2, 4}) {
        CaptureStdout out;
        EXPECT_EQ(qor_filBuhin(506, mode, 0), 1) << mode;
        EXPECT_TRUE(has(out.finish(), "[506] qor_filBuhin open err:bh506.dat")) << mode;
    }
    // Without buh_kanri nothing is read or written.
    qor_filkanri(1, 4, 0);
    CaptureStdout out;
    EXPECT_EQ(qor_filBuhin(502, 0, 1), 1);
    EXPECT_TRUE(has(out.finish(), "buh_kanri is not loaded"));
}

TEST_F(FilBuhin, ResizeKeepsTheFirstRecordsAndZeroFillsTheRest)
{
    job.entry(526, 3, 3);
    file(526, 3);
    job.load();
    ASSERT_EQ(qor_filBuhin(526, 0, 0), 0);
    EXPECT_EQ(qor_filBuhin(526, 3, 2), 0);
    EXPECT_EQ(bytes(buh_koku), records(2, 32));
    EXPECT_EQ(qor_filBuhin(526, 3, 4), 0);
    EXPECT_EQ(bytes(buh_koku), records(2, 32) + std::string(2 * 32, '\0'));
    EXPECT_EQ(buh_kanri[26].yuk, 3);  // the entry is the pass's to keep
}

TEST_F(FilBuhin, ModesThatDoNotApplyDoNothing)
{
    for (int fno : {527, 549, 550, 559}) {
        job.entry(fno, 4, 2);
        file(fno, 2);
    }
    qortest::write_bytes(job.part_file(501), "a");
    qortest::write_bytes(job.part_file(540), "face");
    job.load();
    for (int fno : {527, 549, 550, 559}) {
        SCOPED_TRACE(fno);
        ASSERT_EQ(qor_filBuhin(fno, 0, 1), 0);
        QorArrayBase& a = *qor_buh_catalog(fno)->array;
        const std::string before = bytes(a);
        EXPECT_EQ(qor_filBuhin(fno, 3, 10), 0);
        EXPECT_EQ(qor_filBuhin(fno, 5, 1), 0);
        EXPECT_EQ(bytes(a), before);
    }
    // Mode 1 on 550 releases ken_renhari alone.
    job.entry(504, 3, 0);
    job.load();
    ASSERT_EQ(qor_filBuhin(504, 5, 1), 0);
    EXPECT_EQ(qor_filBuhin(550, 1, 0), 0);
    EXPECT_TRUE(ken_renhari.empty());
    EXPECT_EQ(buh_sleevezah.size(), 3u);

    // 501, 540 and 542 are files only: mode 4 empties them, other modes do nothing.
    for (int fno : {501, 540, 542}) {
        for (int mode : {0, 1, 2, 3, 5}) EXPECT_EQ(qor_filBuhin(fno, mode, 1), 0);
    }
    EXPECT_EQ(qortest::read_bytes(job.part_file(540)), "face");
    EXPECT_EQ(qor_filBuhin(540, 4, 0), 0);
    EXPECT_EQ(qortest::read_bytes(job.part_file(540)), "");
    EXPECT_EQ(qor_filBuhin(542, 4, 0), 0);
    EXPECT_TRUE(qortest::file_exists(job.part_file(542)));
}

TEST_F(FilBuhin, NumbersOutsideTheSetAreListed)
{
    job.load();
    for (int fno : {533, 508, 500, 561}) {
        CaptureStdout out;
        EXPECT_EQ(qor_filBuhin(fno, 4, 0), 0);
        EXPECT_EQ(out.finish(), "[" + std::to_string(fno) + "] qor_filBuhin:ファイル番号ERROR\n");
        EXPECT_FALSE(qortest::file_exists(job.part_file(fno)));
    }
}

// ---- Overflow counter tables ----------------------------------------------------------

class FilBuhinerr : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(qor_filname(0, nullptr), 0); }
    std::string table_file(const char* name) const { return job.job() + name; }
    fil2test::PartJob job;
};

TEST_F(FilBuhinerr, MissingTableFileIsCreatedUnderItsDefaultName)
{
    EXPECT_EQ(qor_filBuhinerr(480, 0, 0), 0);
    EXPECT_TRUE(qortest::file_exists(table_file("bh_errorlog.dat")));
    EXPECT_EQ(qortest::read_bytes(table_file("bh_errorlog.dat")), "");
    EXPECT_EQ(bytes(bh_errorlog), std::string(800, '\0'));
    EXPECT_EQ(qor_filBuhinerr(480, 1, 0), 0);
    EXPECT_TRUE(bh_errorlog.empty());
}

TEST_F(FilBuhinerr, ExistingTableIsReadAndItsSpareBytesAreCarried)
{
    job.name(481, "sk_named.dat");
    ASSERT_EQ(qor_filname(0, nullptr), 0);
    std::string file(800, '\0');
    file[8 * 3] = 7;      // entry 3 counts 7
    file[8 * 3 + 5] = 'x';  // carried
    qortest::write_bytes(table_file("sk_named.dat"), file.substr(0, 8 * 50));  // a short file
    EXPECT_EQ(qor_filBuhinerr(481, 0, 0), 0);
    EXPECT_EQ(sk_errorlog[3].count, 7);
    EXPECT_EQ(bytes(sk_errorlog), file);
    sk_errorlog[60].count = 1;
    EXPECT_EQ(qor_filBuhinerr(481, 2, 0), 0);
    std::string written = file;
    written[8 * 60] = 1;
    EXPECT_EQ(qortest::read_bytes(table_file("sk_named.dat")), written);
}

TEST_F(FilBuhinerr, TheFirstOverflowOfAnIndexWritesTheTable)
{
    ASSERT_EQ(qor_filBuhinerr(480, 0, 0), 0);
    EXPECT_EQ(qor_buhinerr_count(26), 0);
    std::string once(800, '\0');
    once[8 * 26] = 1;
    EXPECT_EQ(qortest::read_bytes(table_file("bh_errorlog.dat")), once);
    EXPECT_EQ(qor_buhinerr_count(26), 0);
    EXPECT_EQ(bh_errorlog[26].count, 2);
    EXPECT_EQ(qortest::read_bytes(table_file("bh_errorlog.dat")), once);

    const std::string before = bytes(bh_errorlog);
    EXPECT_EQ(qor_buhinerr_count(100), 0);
    EXPECT_EQ(qor_buhinerr_count(-1), 0);
    EXPECT_EQ(bytes(bh_errorlog), before);

    // Without a table nothing is counted, and the caller learns it.
    ASSERT_EQ(qor_filBuhinerr(480, 1, 0), 0);
    EXPECT_EQ(qor_buhinerr_count(26), 1);
}

TEST_F(FilBuhinerr, FailuresAndTheirReports)
{
    struct Case {
        const char* what;
        int fno, mode;
        const char* name;  // entry of the file-name table, "" none
        int result;
        const char* report;  // expected in the log, "" none
    };
    const Case cases[] = {
        {"another number without a name", 482, 0, "", -1, ""},
        {"another number with a name", 482, 0, "x.dat", -6, "[482] err_def:filno err"},
        {"a mode outside the set", 480, 3, "", -6, "[3] err_def:mode err"},
        {"a write without the file", 480, 2, "", -1, "[100] qor_filBuhinErr:部品展開ｴﾗｰ file "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        job.name(c.fno, c.name);
        ASSERT_EQ(qor_filname(0, nullptr), 0);
        ASSERT_EQ(qor_filBuhinerr(480, 5, 0), 0);
        CaptureStdout out;
        EXPECT_EQ(qor_filBuhinerr(c.fno, c.mode, 0), c.result);
        const std::string log = out.finish();
        if (*c.report) EXPECT_TRUE(has(log, c.report)) << log;
        else EXPECT_EQ(log, "");
    }
    // The write report names the path.
    CaptureStdout out;
    qor_filBuhinerr(480, 2, 0);
    EXPECT_TRUE(has(out.finish(), "部品展開ｴﾗｰ file " + table_file("bh_errorlog.dat") + " open err"));
    EXPECT_FALSE(qortest::file_exists(table_file("bh_errorlog.dat")));
}

}  // namespace
