// The face data files through qor_filMen.
#include "inc/qor_men.h"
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

class FilMen : public ::testing::Test {
protected:
    const QorMenFile& e(int fno) const { return *qor_men_catalog(fno); }
    std::size_t rec(int fno) const { return e(fno).array->rec_size(); }
    void file(int fno, int count, int first = 1) { qortest::write_bytes(job.job_path(fno), records(count, rec(fno), first)); }
    std::string on_disk(int fno) const { return qortest::read_bytes(job.job_path(fno)); }
    int yuk(int fno) const { return men_kanri[static_cast<std::size_t>(e(fno).memno)].yuk; }

    fil3test::MasJob job;
};

TEST_F(FilMen, ReadAndAllocateByFlag)
{
    struct Case {
        const char* what;
        int fno, mode, flag, max, yuk, on_disk;
        std::size_t size;
        int read;
    };
    const Case cases[] = {
        {"read, flag 0: yuk", 540, 0, 0, 10, 3, 3, 3, 3},
        {"read, flag 1: max", 571, 0, 1, 10, 3, 3, 10, 3},
        {"read, flag 1 with max below yuk: yuk", 542, 0, 1, 2, 3, 3, 3, 3},
        {"read of the drawing links", 199, 0, 0, 0, 2, 2, 2, 2},
        {"allocate, flag 0 and yuk 0: one record", 541, 5, 0, 10, 0, 2, 1, 0},
        {"allocate, flag 1: max, the file untouched", 570, 5, 1, 6, 2, 2, 6, 0},
    };
    job.trace_detail();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        job.men(e(c.fno).memno, c.max, c.yuk);
        job.load_men();
        file(c.fno, c.on_disk);
        QorArrayBase& a = *e(c.fno).array;
        CaptureStdout out;
        EXPECT_EQ(qor_filMen(c.fno, c.mode, c.flag), 0);
        EXPECT_EQ(has(out.finish(), "有効数をMAXとして処理続行 men mno=" + std::to_string(e(c.fno).memno)),
                  c.flag != 0 && c.max < c.yuk);
        ASSERT_EQ(a.size(), c.size);
        EXPECT_EQ(bytes(a), records(c.read, a.rec_size()) + std::string((c.size - c.read) * a.rec_size(), '\0'));
        EXPECT_EQ(on_disk(c.fno), records(c.on_disk, rec(c.fno)));
        EXPECT_EQ(qor_filMen(c.fno, 1, 0), 0);
        EXPECT_TRUE(a.empty());
    }
}

// A valid count of ten million over a file of one record: the array holds the
// record, the entry is corrected, and a whole write gives back the record.
TEST_F(FilMen, DamagedValidCountIsBoundedByTheFile)
{
    job.men(e(571).memno, 10, 10000000);
    job.load_men();
    file(571, 1);
    CaptureStdout out;
    EXPECT_EQ(qor_filMen(571, 0, 0), 0);
    EXPECT_TRUE(has(out.finish(), "yuk(10000000) outside the 1 records of"));
    EXPECT_EQ(e(571).array->size(), 1u);
    EXPECT_EQ(yuk(571), 1);
    EXPECT_EQ(qor_filMen(571, 2, 0), 0);
    EXPECT_EQ(on_disk(571), records(1, rec(571)));
}

TEST_F(FilMen, MissingFileIsNotRead)
{
    job.men(MEN_MENFILE_MEMNO, 4, 2);
    job.load_men();
    CaptureStdout out;
    EXPECT_EQ(qor_filMen(540, 0, 1), 1);
    EXPECT_EQ(out.finish(), "qor_filMen open err[" + job.job_path(540) + "] 540\n");
    EXPECT_TRUE(men_menfile.empty());
}

TEST_F(FilMen, WriteReplacesOrAppends)
{
    job.men(MEN_UMENFILE_MEMNO, 0, 3);
    job.load_men();
    file(570, 3, 'a');
    ASSERT_EQ(qor_filMen(570, 0, 0), 0);
    file(570, 5);
    EXPECT_EQ(qor_filMen(570, 12, 0), 0);
    EXPECT_EQ(on_disk(570), records(5, 112) + records(3, 112, 'a'));
    EXPECT_EQ(qor_filMen(570, 2, 0), 0);
    EXPECT_EQ(on_disk(570), records(3, 112, 'a'));

    // More valid records than the array holds: refused, the file stays.
    men_kanri[MEN_UMENFILE_MEMNO].yuk = 4;
    CaptureStdout out;
    EXPECT_EQ(qor_filMen(570, 2, 0), 1);
    EXPECT_TRUE(has(out.finish(), "yuk(4) outside men_Umenfile(3): nothing written"));
    EXPECT_EQ(on_disk(570), records(3, 112, 'a'));
}

TEST_F(FilMen, CreateOrEmptyTheFile)
{
    ASSERT_EQ(qor_filname(0, nullptr), 0);  // no management table needed
    EXPECT_EQ(qor_filMen(541, 14, 0), 0);
    EXPECT_EQ(on_disk(541), "");
    file(541, 2);
    EXPECT_EQ(qor_filMen(541, 14, 0), 0);
    EXPECT_EQ(on_disk(541), records(2, 32));
    EXPECT_EQ(qor_filMen(541, 4, 0), 0);
    EXPECT_EQ(on_disk(541), "");
}

TEST_F(FilMen, GrowAddsOneBlockToTheNumbersOwnArray)
{
    job.men(MEN_MOYOU_MEMNO, 1000, 250);
    job.men(MEN_UMOYOU_MEMNO, 10, 1);
    job.load_men();
    file(542, 250, 'a');
    ASSERT_EQ(qor_filMen(542, 0, 0), 0);
    EXPECT_EQ(qor_filMen(542, 3, 0), 0);
    EXPECT_EQ(yuk(542), 1250);
    ASSERT_EQ(men_moyou.size(), 1250u);
    EXPECT_EQ(bytes(men_moyou), records(250, 48, 'a') + std::string(1000 * 48, '\0'));
    EXPECT_TRUE(men_Umoyou.empty());
    EXPECT_EQ(qor_filMen(572, 3, 0), 0);
    EXPECT_EQ(men_Umoyou.size(), 11u);
    EXPECT_EQ(men_moyou.size(), 1250u);
}

TEST_F(FilMen, DrawingLinksAreNeitherGrownNorAllocated)
{
    job.men(INP_ZMLINKDB_MEMNO, 5, 2);
    job.load_men();
    CaptureStdout out;
    EXPECT_EQ(qor_filMen(199, 3, 0), 0);
    EXPECT_EQ(qor_filMen(199, 5, 1), 0);
    EXPECT_EQ(out.finish(), "[0] qor_filMen:not suport inp_zmlinkdb REalloc err\n"
                            "[0] qor_filMen:not suport inp_zmlinkdb alloc err\n");
    EXPECT_EQ(yuk(199), 7);
    EXPECT_TRUE(inp_zmlinkdb.empty());
}

TEST_F(FilMen, OtherModesAndNumbers)
{
    file(540, 1);
    CaptureStdout out;
    for (int mode : {6, 7, 9, -1}) EXPECT_EQ(qor_filMen(540, mode, 0), 0) << mode;
    EXPECT_EQ(qor_filMen(543, 0, 0), 0);
    EXPECT_EQ(out.finish(), "[543] qor_filMen:ファイル番号ERROR\n");
    EXPECT_EQ(on_disk(540), records(1, 112));
    EXPECT_TRUE(men_menfile.empty());
    // Operations that need the counts fail without men_kanri.
    CaptureStdout out2;
    EXPECT_EQ(qor_filMen(540, 0, 0), 1);
    EXPECT_TRUE(has(out2.finish(), "men_kanri is not loaded"));
}

}  // namespace
