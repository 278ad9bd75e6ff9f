// The master files through qor_filmas and qor_filmas_kzopt, with the steel
// registry building kzm_base and kzm_size.
#include "inc/qor_mas.h"
#include "libc/fil/qor_fil.h"

#include "tests/libc/fil3_support.h"
#include "tests/libc/fil_support.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using fil3test::bytes;
using fil3test::has;
using fil3test::reg;
using fil3test::size;
using filtest::records;
using qortest::CaptureStdout;
using qortest::EnvGuard;

// The tag (f1) of kzm_size[i], read by value (the record is packed).
double tag(std::size_t i)
{
    const double v = kzm_size[i].f[0];
    return v;
}

class FilMas : public ::testing::Test {
protected:
    void file(int fno, const std::string& content) { qortest::write_bytes(job.master_file(fno), content); }
    template <class R>
    void file(int fno, const std::vector<R>& recs) { file(fno, filtest::bytes_of(recs)); }
    int yuk(int slot) const { return mas_kanri[static_cast<std::size_t>(slot)].yuk; }

    fil3test::MasJob job;
};

// ---- Reading ------------------------------------------------------------------------

TEST_F(FilMas, ReadSizesTheArrayAndStoresTheCount)
{
    struct Case {
        const char* what;
        int fno, mode, max, on_disk_bytes;
        int yuk;             // slot count after the read
        std::size_t size;    // records of the array
        std::string folder;  // where the file lies
    };
    const std::string m = job.master(), s = job.system(), g = job.system() + "Gfont/";
    const Case cases[] = {
        {"three records", 10, 0, 0, 3 * 48, 3, 3, m},
        {"empty file: one zero record, count 0", 11, 0, 0, 0, 0, 1, m},
        {"mode 10 allocates max", 14, 10, 5, 2 * 24, 2, 5, m},
        {"mode 10 with more records than max holds them all", 15, 10, 2, 3 * 40, 3, 3, m},
        {"system folder", 18, 0, 0, 2 * 80, 2, 2, s},
        {"system folder, drawing definitions", 81, 0, 0, 4 * 16, 4, 4, s},
        {"stroke fonts under Gfont", 71, 0, 0, 7, 7, 7, g},
        {"weld pages: counted in lines, held as pages", 87, 0, 0, 1600 + 80 * 9, 29, 2, m},
        {"a trailing part of a record is not counted", 17, 0, 0, 2 * 16 + 5, 2, 2, m},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QorMasFile* e = qor_mas_catalog(c.fno);
        ASSERT_NE(e, nullptr);
        job.mas(e->memno, c.max, 99);
        job.load_mas();
        std::string content(static_cast<std::size_t>(c.on_disk_bytes), '\0');
        for (int i = 0; i < c.on_disk_bytes; ++i) content[static_cast<std::size_t>(i)] = static_cast<char>(1 + i % 200);
        qortest::write_bytes(c.folder + fil3test::mas_name(c.fno), content);
        CaptureStdout out;
        EXPECT_EQ(qor_filmas(c.fno, c.mode, -1), 0);
        EXPECT_FALSE(has(out.finish(), "err"));
        EXPECT_EQ(yuk(e->memno), c.yuk);
        const QorArrayBase& a = *e->array;
        ASSERT_EQ(a.size(), c.size);
        const std::size_t held = std::min<std::size_t>(a.size_bytes(), content.size() / a.rec_size() * a.rec_size());
        EXPECT_EQ(bytes(a), content.substr(0, held) + std::string(a.size_bytes() - held, '\0'));
        EXPECT_EQ(qor_filmas(c.fno, 1, -1), 0);
        EXPECT_TRUE(a.empty());
    }
}

TEST_F(FilMas, MissingFiles)
{
    job.mas(MAS_WAKUSEN_MEMNO, 0, 9);
    job.mas(MAS_BUI_MEMNO, 0, 9);
    job.load_mas();
    AllocMemory(mas_wakusen, 2, "t", "mas_wakusen");
    CaptureStdout out;
    // A drawing-frame file may be missing: count 0, the array as it was.
    EXPECT_EQ(qor_filmas(MAS_WAKUSEN_FILNO, 0, -1), 0);
    EXPECT_EQ(yuk(MAS_WAKUSEN_MEMNO), 0);
    EXPECT_EQ(mas_wakusen.size(), 2u);
    EXPECT_EQ(out.finish(), "");
    // Any other master is an error.
    CaptureStdout out2;
    EXPECT_EQ(qor_filmas(MAS_BUI_FILNO, 0, -1), 1);
    EXPECT_EQ(out2.finish(), "[0] qor_filemas open err:m10.mas\n");
    EXPECT_EQ(yuk(MAS_BUI_MEMNO), 9);
}

TEST_F(FilMas, JointListsReadWholeRecordsUpToTheAllocation)
{
    job.mas(MAS_TUGITELIST_MEMNO, 4, 0);
    job.load_mas();
    file(MAS_TUGITELIST_FILNO, records(2, 512) + std::string(100, 'x'));
    EXPECT_EQ(qor_filmas(MAS_TUGITELIST_FILNO, 10, -1), 0);
    EXPECT_EQ(yuk(MAS_TUGITELIST_MEMNO), 2);
    ASSERT_EQ(mas_tugitelist.size(), 4u);
    EXPECT_EQ(bytes(mas_tugitelist), records(2, 512) + std::string(2 * 512, '\0'));
}

TEST_F(FilMas, KVariantNamesFollowTheEnvironment)
{
    job.load_mas();
    file(MAS_BUHIN_FILNO, records(1, 32));
    qortest::write_bytes(job.master() + "m12K.mas", records(3, 32));
    file(KZM_TOUROKU_FILNO, records(1, 96));
    qortest::write_bytes(job.master() + "m30K.mas", records(2, 96));
    struct Case {
        const char* value;  // QOR_KZOPTION, null unset
        int buhin, touroku;
    };
    for (const Case c : {Case{"1", 3, 2}, Case{"0", 1, 1}, Case{nullptr, 1, 1}}) {
        SCOPED_TRACE(c.value ? c.value : "unset");
        EnvGuard kz("QOR_KZOPTION", c.value ? std::optional<std::string>(c.value) : std::nullopt);
        EXPECT_EQ(qor_filmas_kzopt(MAS_BUHIN_FILNO, 0), 0);
        EXPECT_EQ(yuk(MAS_BUHIN_MEMNO), c.buhin);
        EXPECT_EQ(qor_filmas_kzopt(-KZM_TOUROKU_FILNO, 0), 0);
        EXPECT_EQ(yuk(KZM_TOUROKU_MEMNO), c.touroku);
    }
    // Other numbers have no variant.
    file(MAS_BUI_FILNO, records(1, 48));
    EXPECT_EQ(qor_filmas(MAS_BUI_FILNO, 0, 2), 0);
    EXPECT_EQ(yuk(MAS_BUI_MEMNO), 1);
}

TEST_F(FilMas, NumbersOutsideTheSetAndMasKanriMissing)
{
    CaptureStdout none;
    EXPECT_EQ(qor_filmas(MAS_BUI_FILNO, 0, -1), 1);
    EXPECT_EQ(none.finish(), "[0] qor_filemas:mas_kanri not alloc\n");

    job.load_mas();
    file(31, records(2, 76));  // a size file: read through the registry only
    file(22, records(2, 8));
    CaptureStdout out;
    EXPECT_EQ(qor_filmas(31, 0, -1), 0);
    EXPECT_EQ(qor_filmas(22, 10, -1), 10);
    EXPECT_EQ(qor_filmas(25, 0, -1), 1);  // not even a file
    EXPECT_EQ(qor_filmas(-10, 0, -1), 1);
    EXPECT_EQ(qor_filmas(31, 1, -1), -1);
    EXPECT_EQ(qor_filmas(MAS_BUI_FILNO, 2, -1), 2);
    EXPECT_EQ(qor_filmas(MAS_BUI_FILNO, 5, -1), 5);
    EXPECT_EQ(out.finish(),
              "[31] qor_filmas:ファイル番号ERROR\n[22] qor_filmas:ファイル番号ERROR\n[0] qor_filemas open err:m25.mas\n"
              "[0] qor_filemas open err:\n[31] qor_filmas qor_free:ファイル番号ERROR\n"
              "[10] qor_filmas write:ファイル番号ERROR\n");
    EXPECT_EQ(yuk(MAS_BUI_MEMNO), 0);
}

// ---- Writing ------------------------------------------------------------------------

TEST_F(FilMas, WriteReplacesTheFileWithTheValidRecords)
{
    job.mas(MAS_RELATION_MEMNO, 0, 0);
    job.load_mas();
    file(MAS_RELATION_FILNO, records(4, 256));
    ASSERT_EQ(qor_filmas(MAS_RELATION_FILNO, 0, -1), 0);
    // The first byte of record 1, the low byte of its code.
    mas_relation[1].code = static_cast<std::int16_t>((mas_relation[1].code & 0xFF00) | 'Z');
    mas_kanri[MAS_RELATION_MEMNO].yuk = 2;
    EXPECT_EQ(qor_filmas(MAS_RELATION_FILNO, 2, -1), 2);
    std::string want = records(2, 256);
    want[256] = 'Z';
    EXPECT_EQ(qortest::read_bytes(job.master_file(MAS_RELATION_FILNO)), want);

    // A count beyond the array is refused and the file stays.
    mas_kanri[MAS_RELATION_MEMNO].yuk = 5;
    CaptureStdout out;
    EXPECT_EQ(qor_filmas(MAS_RELATION_FILNO, 2, -1), 1);
    EXPECT_TRUE(has(out.finish(), "nothing written"));
    EXPECT_EQ(qortest::read_bytes(job.master_file(MAS_RELATION_FILNO)), want);

    // A master that is never written is left alone.
    file(MAS_BUI_FILNO, records(2, 48));
    ASSERT_EQ(qor_filmas(MAS_BUI_FILNO, 0, -1), 0);
    mas_kanri[MAS_BUI_MEMNO].yuk = 1;
    EXPECT_EQ(qor_filmas(MAS_BUI_FILNO, 2, -1), 2);
    EXPECT_EQ(qortest::read_bytes(job.master_file(MAS_BUI_FILNO)), records(2, 48));
}

TEST_F(FilMas, WeldPagesAreWrittenAsExactlyTwoPages)
{
    job.load_mas();
    // Two pages read back as they were written.
    file(MAS_YOUSETSU_PAGE_FILNO, records(2, 800));
    ASSERT_EQ(qor_filmas(MAS_YOUSETSU_PAGE_FILNO, 0, -1), 0);
    ASSERT_EQ(mas_yousetsu_page.size(), 2u);
    EXPECT_EQ(qor_filmas(MAS_YOUSETSU_PAGE_FILNO, 2, -1), 2);
    EXPECT_EQ(qortest::read_bytes(job.master_file(MAS_YOUSETSU_PAGE_FILNO)), records(2, 800));
    // One page: the second is written as zeros, never read from beyond the array.
    file(MAS_YOUSETSU_PAGE_FILNO, records(1, 800));
    ASSERT_EQ(qor_filmas(MAS_YOUSETSU_PAGE_FILNO, 0, -1), 0);
    ASSERT_EQ(mas_yousetsu_page.size(), 1u);
    EXPECT_EQ(qor_filmas(MAS_YOUSETSU_PAGE_FILNO, 2, -1), 2);
    EXPECT_EQ(qortest::read_bytes(job.master_file(MAS_YOUSETSU_PAGE_FILNO)), records(1, 800) + std::string(800, '\0'));
}

// ---- The steel registry ---------------------------------------------------------------

class FilMasRegistry : public FilMas {
protected:
    // Registry: two base files (3 and 2 records), one record without a file,
    // one size file.
    void SetUp() override
    {
        registry = {reg(49, 30), reg(-1, 31), reg(50, 32), reg(31, 40, 0, {1})};
        job.mas(KZM_TOUROKU_MEMNO, 0, 0);
        job.load_mas();
        file(KZM_TOUROKU_FILNO, registry);
        file(49, records(3, 152, 'a'));
        file(50, records(2, 152, 'A'));
        file(31, std::vector<T_kzm_size>{size(0, {5}, 1), size(0, {3}, 2)});
    }
    std::vector<T_kzm_touroku> registry;
};

TEST_F(FilMasRegistry, BuildsTheBaseAndSizeTablesInRegistryOrder)
{
    CaptureStdout out;
    ASSERT_EQ(qor_filmas(KZM_TOUROKU_FILNO, 0, -1), 0);
    EXPECT_FALSE(has(out.finish(), "err"));
    EXPECT_EQ(bytes(kzm_base), records(3, 152, 'a') + records(2, 152, 'A'));
    EXPECT_EQ(kzm_touroku[0].extra1, 0);
    EXPECT_EQ(kzm_touroku[0].extra2, 2);
    EXPECT_EQ(kzm_touroku[2].extra1, 3);
    EXPECT_EQ(kzm_touroku[2].extra2, 4);
    EXPECT_EQ(kzm_touroku[1].extra1, 777);  // no file: kept as stored
    EXPECT_EQ(kzm_touroku[1].extra2, 777);
    EXPECT_EQ(yuk(30), 3);
    EXPECT_EQ(yuk(32), 2);
    // The job folder is not the master folder, but without a job copy the
    // master sizes are used alone: sorted, the registration's group kept.
    ASSERT_EQ(kzm_size.size(), 2u);
    EXPECT_EQ(tag(0), 2);
    EXPECT_EQ(tag(1), 1);
    EXPECT_EQ(kzm_touroku[3].extra1, 0);
    EXPECT_EQ(kzm_touroku[3].extra2, 1);
    EXPECT_EQ(yuk(40), 2);

    // Releasing 30 frees all three.
    EXPECT_EQ(qor_filmas(KZM_TOUROKU_FILNO, 1, -1), 0);
    EXPECT_TRUE(kzm_touroku.empty());
    EXPECT_TRUE(kzm_size.empty());
    EXPECT_TRUE(kzm_base.empty());
}

TEST_F(FilMasRegistry, JobSizesAreCountedAndMerged)
{
    qortest::write_bytes(job.job() + fil3test::mas_name(31),
                         filtest::bytes_of(std::vector<T_kzm_size>{size(0, {4}, 3)}));
    ASSERT_EQ(qor_filmas(KZM_TOUROKU_FILNO, 0, -1), 0);
    ASSERT_EQ(kzm_size.size(), 3u);
    EXPECT_EQ(tag(0), 2);
    EXPECT_EQ(tag(1), 3);
    EXPECT_EQ(tag(2), 1);
    EXPECT_EQ(yuk(40), 3);

    // The job folder being the master folder: no job sizes.
    EnvGuard wk("QOR_WKINP", job.master());
    ASSERT_EQ(qor_filname(0, nullptr), 0);
    qortest::write_bytes(job.master() + fil3test::mas_name(31),
                         filtest::bytes_of(std::vector<T_kzm_size>{size(0, {5}, 1), size(0, {3}, 2)}));
    ASSERT_EQ(qor_filmas(KZM_TOUROKU_FILNO, 0, -1), 0);
    EXPECT_EQ(kzm_size.size(), 2u);
}

TEST_F(FilMasRegistry, RegistryAloneLeavesTheTables)
{
    AllocMemory(kzm_size, 4, "t", "kzm_size");
    AllocMemory(kzm_base, 2, "t", "kzm_base");
    ASSERT_EQ(qor_filmas(-KZM_TOUROKU_FILNO, 0, -1), 0);
    EXPECT_EQ(kzm_touroku.size(), 4u);
    EXPECT_EQ(kzm_touroku[0].extra1, 777);
    EXPECT_EQ(kzm_size.size(), 4u);
    EXPECT_EQ(qor_filmas(-KZM_TOUROKU_FILNO, 1, -1), 0);
    EXPECT_TRUE(kzm_touroku.empty());
    EXPECT_EQ(kzm_size.size(), 4u);
    EXPECT_EQ(kzm_base.size(), 2u);
}

TEST_F(FilMasRegistry, FailuresOfTheSteelTables)
{
    struct Case {
        const char* what;
        std::vector<T_kzm_touroku> registry;
        std::string message;
    };
    const Case cases[] = {
        {"no size file", {reg(49, 30)}, "[0] qor_filemas:鋼材ｻｲｽﾞﾏｽﾀｰ calloc err\n"},
        {"no base file", {reg(31, 40, 0, {1})}, "[0] qor_filemas:鋼材ﾍﾞｰｽﾏｽﾀｰ calloc err\n"},
        {"a missing size file", {reg(49, 30), reg(31, 40), reg(33, 41)},
         "[0] qor_filemas kz open err:" + job.master() + "m33.mas\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        file(KZM_TOUROKU_FILNO, c.registry);
        CaptureStdout out;
        EXPECT_EQ(qor_filmas(KZM_TOUROKU_FILNO, 0, -1), 1);
        EXPECT_EQ(out.finish(), c.message);
    }
}

TEST_F(FilMasRegistry, SlotOutsideTheTableIsSkipped)
{
    registry[2].sizeCountNo = 100;
    file(KZM_TOUROKU_FILNO, registry);
    CaptureStdout out;
    ASSERT_EQ(qor_filmas(KZM_TOUROKU_FILNO, 0, -1), 0);
    EXPECT_TRUE(has(out.finish(), "kzm_touroku[2] slot(100) outside mas_kanri(100): skipped"));
    EXPECT_EQ(kzm_base.size(), 3u);
    EXPECT_EQ(kzm_touroku[2].extra1, 777);
}

}  // namespace
