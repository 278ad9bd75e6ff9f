// The estimate data files through qor_filinpSeki.
#include "inc/qor_sek.h"
#include "libc/fil/qor_fil.h"

#include "tests/libc/fil3_support.h"
#include "tests/libc/fil_support.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using fil3test::bytes;
using fil3test::has;
using filtest::records;
using qortest::CaptureStdout;

class FilSeki : public ::testing::Test {
protected:
    std::size_t rec(int fno) const { return qor_sek_catalog(fno)->array->rec_size(); }
    void file(int fno, int count, int first = 1) { qortest::write_bytes(job.job_path(fno), records(count, rec(fno), first)); }
    std::string on_disk(int fno) const { return qortest::read_bytes(job.job_path(fno)); }
    bool trigger() const { return job.has("go_sek_trigger.dat"); }

    fil3test::MasJob job;
};

TEST_F(FilSeki, ReadAllocatesByArgumentAndReadsTheValidRecords)
{
    struct Case {
        const char* what;
        int fno, arg, max, yuk, on_disk;
        std::size_t size;
        int read;
    };
    const Case cases[] = {
        {"arg 0: yuk", 403, 0, 10, 3, 5, 3, 3},
        {"arg 1: max", 411, 1, 10, 3, 5, 10, 3},
        {"arg 1 with max below yuk: yuk", 401, 1, 5, 8, 8, 8, 8},
        {"yuk 0: one record, nothing read", 412, 0, 10, 0, 2, 1, 0},
        {"short file: the records it holds", 413, 0, 10, 4, 2, 2, 2},
        {"408 reads as many as allocated", 408, 1, 4, 2, 6, 4, 4},
        {"409 (growable) the same", 409, 1, 3, 1, 2, 3, 2},
        {"growable array", 416, 0, 10, 2, 2, 2, 2},
    };
    job.trace_detail();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        job.sek(c.fno, c.max, c.yuk);
        job.load_sek();
        file(c.fno, c.on_disk);
        QorArrayBase& a = *qor_sek_catalog(c.fno)->array;
        a.resize(0);
        if (a.growable()) {
            a.resize(20);  // stale records of an earlier read are not kept
            std::memset(a.bytes(), 0x7F, a.size_bytes());
        }
        CaptureStdout out;
        EXPECT_EQ(qor_filinpSeki(c.fno, 0, c.arg), 0);
        const std::string log = out.finish();
        const bool over = c.arg != 0 && c.max < c.yuk;
        EXPECT_EQ(has(log, "有効数をMAXとして処理続行 sek mno=" + std::to_string(c.fno - 400) + " max(" +
                               std::to_string(c.max) + ")→yuk(" + std::to_string(c.yuk) + ")"),
                  over)
            << log;
        ASSERT_EQ(a.size(), c.size);
        EXPECT_EQ(bytes(a), records(c.read, a.rec_size()) + std::string((c.size - c.read) * a.rec_size(), '\0'));
        EXPECT_EQ(qor_filinpSeki(c.fno, 1, 0), 0);
        EXPECT_TRUE(a.empty());
    }
}

// A valid count of ten million over a file of one record: the array holds the
// record, the entry is corrected, and a whole write gives back the record.
TEST_F(FilSeki, DamagedValidCountIsBoundedByTheFile)
{
    job.sek(429, 10, 10000000);
    job.load_sek();
    file(429, 1);
    CaptureStdout out;
    EXPECT_EQ(qor_filinpSeki(429, 0, 0), 0);
    EXPECT_TRUE(has(out.finish(), "yuk(10000000) outside the 1 records of"));
    EXPECT_EQ(qor_sek_catalog(429)->array->size(), 1u);
    EXPECT_EQ(sek_kanri[29].yuk, 1);
    EXPECT_EQ(qor_filinpSeki(429, 2, -1), 0);
    EXPECT_EQ(on_disk(429), records(1, rec(429)));
}

TEST_F(FilSeki, WholeWritesReplaceOnlyTheFourFoundationFiles)
{
    job.sek(429, 0, 2);
    job.sek(401, 0, 2);
    job.load_sek();
    for (int fno : {429, 401}) {
        SCOPED_TRACE(fno);
        file(fno, 2, 'a');
        ASSERT_EQ(qor_filinpSeki(fno, 0, 0), 0);
        file(fno, 5);
        EXPECT_EQ(qor_filinpSeki(fno, 2, -1), 0);
        const std::string want = fno == 429 ? records(2, rec(fno), 'a')
                                            : records(2, rec(fno), 'a') + records(5, rec(fno)).substr(2 * rec(fno));
        EXPECT_EQ(on_disk(fno), want);
    }
    // The four are created when missing; the others must exist.
    std::filesystem::remove(job.job_path(429));
    EXPECT_EQ(qor_filinpSeki(429, 2, -1), 0);
    EXPECT_EQ(on_disk(429), records(2, rec(429), 'a'));
    CaptureStdout out;
    EXPECT_EQ(qor_filinpSeki(403, 2, -1), 1);
    EXPECT_EQ(qor_filinpSeki(429, 2, 0), 0);  // a record write of a replaced file: in place
    EXPECT_EQ(out.finish(), "[0] qor_filinpSeki open err:sk403.dat\n");
}

TEST_F(FilSeki, OneRecordWritesChangeOnlyTheirBytes)
{
    job.sek(412, 0, 5);
    job.sek(405, 0, 1);
    job.load_sek();
    file(412, 5, 'a');
    ASSERT_EQ(qor_filinpSeki(412, 0, 0), 0);
    sek_tosou[3].rsv_0[0] = 'Z';
    sek_tosou[2].rsv_0[0] = 'Y';
    file(412, 6);
    EXPECT_EQ(qor_filinpSeki(412, 2, 3), 0);
    std::string want = records(6, 40);
    want.replace(120, 40, records(5, 40, 'a').substr(120, 40));
    want[120] = 'Z';
    EXPECT_EQ(on_disk(412), want);

    // 405 by halves: 0 and 1 write their 1760 bytes, others nothing.
    file(405, 1, 'a');
    ASSERT_EQ(qor_filinpSeki(405, 0, 0), 0);
    std::memset(sek_futai.bytes(), 'q', sek_futai.size_bytes());
    EXPECT_EQ(qor_filinpSeki(405, 2, 2), 0);
    EXPECT_EQ(on_disk(405), records(1, 3520, 'a'));
    EXPECT_EQ(qor_filinpSeki(405, 2, 1), 0);
    EXPECT_EQ(on_disk(405), std::string(1760, 'a') + std::string(1760, 'q'));
    EXPECT_FALSE(trigger());

    // A record outside the array is refused and the file stays.
    CaptureStdout out;
    EXPECT_EQ(qor_filinpSeki(412, 2, 5), 1);
    EXPECT_EQ(qor_filinpSeki(412, 2, -2), 1);
    EXPECT_TRUE(has(out.finish(), "qor_filinpSeki fno(412) arg(5) outside sek_tosou(5): nothing written"));
    EXPECT_EQ(on_disk(412), want);
}

TEST_F(FilSeki, WritesOfSekspecAndTehiroiRaiseTheTrigger)
{
    job.sek(402, 0, 1);
    job.load_sek();
    file(402, 1);
    ASSERT_EQ(qor_filinpSeki(402, 0, 0), 0);
    EXPECT_EQ(qor_filinpSeki(402, 2, 0), 0);
    EXPECT_TRUE(trigger());
    qortest::write_bytes(job.job() + "go_sek_trigger.dat", "old");
    EXPECT_EQ(qor_filinpSeki(402, 2, -1), 0);
    EXPECT_EQ(qortest::read_bytes(job.job() + "go_sek_trigger.dat"), "old");
    // No trigger when the file cannot be opened.
    std::filesystem::remove(job.job() + "go_sek_trigger.dat");
    std::filesystem::remove(job.job_path(402));
    CaptureStdout out;
    EXPECT_EQ(qor_filinpSeki(402, 2, 0), 1);
    EXPECT_FALSE(trigger());
}

TEST_F(FilSeki, FailuresAndNumbersOutsideTheSet)
{
    CaptureStdout out;
    EXPECT_EQ(qor_filinpSeki(403, 3, 0), 0);  // nothing done: sek_kanri is not even loaded
    job.load_sek();
    EXPECT_EQ(qor_filinpSeki(403, 0, 0), 1);  // missing file
    EXPECT_TRUE(sek_mitspec.empty());
    qortest::write_bytes(job.job_path(410), "x");
    EXPECT_EQ(qor_filinpSeki(410, 0, 0), 0);
    EXPECT_EQ(qor_filinpSeki(410, 1, 0), 0);
    EXPECT_EQ(qor_filinpSeki(420, 0, 0), 1);
    EXPECT_EQ(out.finish(), "[0] qor_filinpSeki open err:sk403.dat\n[410] qor_filinpSeki:ファイル番号ERROR\n"
                            "[410] qor_filinpSeki:ファイル番号ERROR\n[0] qor_filinpSeki open err:sk420.dat\n");
}

TEST_F(FilSeki, WholeWriteOfMoreValidRecordsThanTheArrayHoldsIsRefused)
{
    job.sek(430, 0, 3);
    job.load_sek();
    file(430, 3);
    CaptureStdout out;
    EXPECT_EQ(qor_filinpSeki(430, 2, -1), 1);  // never read: the array is empty
    EXPECT_TRUE(has(out.finish(), "yuk(3) outside sek_kisodoryo(0): nothing written"));
    EXPECT_EQ(on_disk(430), records(3, 512));
}

}  // namespace
