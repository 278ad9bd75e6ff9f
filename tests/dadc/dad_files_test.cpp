// The file sets of the structure adjustment and its start-up resets.
#include "dadc/dad_output_files.h"
#include "inc/qor_sek.h"
#include "libc/etc/dad_error.h"
#include "libc/ntb/qor_ntb_ferrun.h"
#include "tests/dadc/dadc_support.h"
#include "tests/support/test_support.h"

#include <cstring>

namespace {

using filtest::records;

class DadFiles : public dadtest::JobTest {};

bool all_zero(const void* p, std::size_t n)
{
    const auto* b = static_cast<const std::uint8_t*>(p);
    for (std::size_t i = 0; i < n; ++i) {
        if (b[i]) return false;
    }
    return true;
}

TEST_F(DadFiles, ReadingRepairsTheJobNamesAndWritingLeavesTheFirstGroup)
{
    job.entry(KJ_SPEC_FILNO, 1, 1, 1);
    job.entry(KJ_INPTOURI_FILNO, 2, 2, 10);
    T_kj_spec spec{};
    std::memcpy(spec.koji_name1, "ABC\n\0garbage", 12);
    std::memcpy(spec.koji_name2, "X\0more", 6);
    std::memcpy(spec.koji_name3, "工事\n", std::strlen("工事\n"));
    job.write_file(KJ_SPEC_FILNO, std::string(reinterpret_cast<const char*>(&spec), sizeof spec));
    const std::string grid = records(2, sizeof(T_kj_inptouri));
    job.write_file(KJ_INPTOURI_FILNO, grid);
    job.trace_detail();
    load();

    qortest::CaptureStdout out;
    dad_AdjustData_inpfile(0);
    const std::string log = out.finish();
    ASSERT_EQ(kj_spec.size(), 1u);
    EXPECT_STREQ(kj_spec[0].koji_name1, "ABC");
    EXPECT_TRUE(all_zero(kj_spec[0].koji_name1 + 3, 30));
    EXPECT_STREQ(kj_spec[0].koji_name2, "X");
    EXPECT_TRUE(all_zero(kj_spec[0].koji_name2 + 1, 32));
    EXPECT_EQ(std::string(kj_spec[0].koji_name3), "工事");
    EXPECT_NE(log.find("工事名称復元"), std::string::npos);
    EXPECT_EQ(log.find("工事名称2復元"), std::string::npos);
    EXPECT_NE(log.find("工事名称3復元"), std::string::npos);
    // Read with room up to the maximum.
    EXPECT_EQ(kj_inptouri.size(), 2u);

    // Writing: the second group only; the grid lines stay as they are on disk.
    kj_inptouri[0].name[0] = 'Z';
    std::filesystem::remove(job.job_file(KJ_SPEC_FILNO));
    dad_AdjustData_inpfile(2);
    EXPECT_EQ(job.read_file(KJ_INPTOURI_FILNO), grid);
    EXPECT_EQ(job.read_file(KJ_SPEC_FILNO).size(), sizeof(T_kj_spec));
    dad_AdjustData_inpfile(1);
    EXPECT_TRUE(kj_spec.empty());
    EXPECT_TRUE(kj_inptouri.empty());
}

TEST_F(DadFiles, OutputSetIsAllocatedWrittenAndReleasedInItsOrder)
{
    for (int fno : dad_output_files) job.entry(fno, 3, 0, 10);
    load();
    dad_AdjustData_file(0);
    EXPECT_EQ(kj_harih.size(), 3u);
    EXPECT_EQ(kj_sijikousa.size(), 3u);
    inp_kanri[KJ_HARIH_MEMNO].yuk = 2;
    dad_AdjustData_file(1);
    EXPECT_EQ(job.read_file(KJ_HARIH_FILNO).size(), 2 * sizeof(T_kj_harih));
    dad_AdjustData_file(2);
    EXPECT_TRUE(kj_harih.empty());
    // Mode 3 writes the entries: the job's management file now holds the count.
    dad_AdjustData_file(3);
    ASSERT_EQ(qor_filkanri(0, 1, -1), 0);
    EXPECT_EQ(inp_kanri[KJ_HARIH_MEMNO].yuk, 2);
}

TEST_F(DadFiles, InitZeroesTheOutputCountsButKeepsCrossingsOfKneesAndAuxiliaries)
{
    job.entry(KJ_KNKOUSA_FILNO, 3, 3, 10);
    job.entry(KJ_HOSOKU_FILNO, 2, 2, 10);
    job.entry(KJ_HARIH_FILNO, 2, 2, 10);
    job.entry(KJ_SIJIKOUSA_FILNO, 1, 1, 10);
    load();
    ASSERT_EQ(AllocMemory(kj_harih, 2, "t", "kj_harih"), 0);
    std::memset(kj_harih.bytes(), 0x5A, kj_harih.size_bytes());
    ASSERT_EQ(AllocMemory(kj_sijikousa, 1, "t", "kj_sijikousa"), 0);
    std::memset(kj_sijikousa.bytes(), 0x5A, kj_sijikousa.size_bytes());
    ASSERT_EQ(AllocMemory(kj_knkousa, 1, "t", "kj_knkousa"), 0);
    std::memset(kj_knkousa.bytes(), 0x5A, kj_knkousa.size_bytes());

    dad_AdjustData_init(0, 1);
    EXPECT_EQ(inp_kanri[KJ_HARIH_MEMNO].yuk, 0);
    EXPECT_EQ(inp_kanri[KJ_SIJIKOUSA_MEMNO].yuk, 0);
    EXPECT_EQ(inp_kanri[KJ_KNKOUSA_MEMNO].yuk, 3);
    EXPECT_EQ(inp_kanri[KJ_HOSOKU_MEMNO].yuk, 2);
    ASSERT_EQ(kj_harih.size(), 2u);  // the size stays
    EXPECT_TRUE(all_zero(kj_harih.bytes(), kj_harih.size_bytes()));
    EXPECT_FALSE(all_zero(kj_sijikousa.bytes(), kj_sijikousa.size_bytes()));
    EXPECT_FALSE(all_zero(kj_knkousa.bytes(), kj_knkousa.size_bytes()));

    // Writing the entries: the job's file gets the zero counts, 212 keeps its own.
    inp_kanri[KJ_SIJIKOUSA_MEMNO].yuk = 1;
    dad_AdjustData_init(1, 0);
    ASSERT_EQ(qor_filkanri(0, 1, -1), 0);
    EXPECT_EQ(inp_kanri[KJ_HARIH_MEMNO].yuk, 0);
    EXPECT_EQ(inp_kanri[KJ_SIJIKOUSA_MEMNO].yuk, 1);
    EXPECT_EQ(inp_kanri[KJ_KNKOUSA_MEMNO].yuk, 3);
}

TEST_F(DadFiles, ErrorClearUnlinksMembersAndEmptiesTheWorkList)
{
    job.entry(KJ_DAD_ERRP_FILNO, 6, 2, 10);
    job.entry(KJ_INPHARI_FILNO, 2, 1, 10);
    job.entry(KJ_INPMOYA_FILNO, 1, 1, 10);
    load();
    ASSERT_EQ(AllocMemory(kj_dad_errp, 3, "t", "kj_dad_errp"), 0);
    ASSERT_EQ(AllocMemory(kj_inphari, 2, "t", "kj_inphari"), 0);
    ASSERT_EQ(AllocMemory(kj_inpmoya, 1, "t", "kj_inpmoya"), 0);
    for (std::size_t i = 0; i < 2; ++i) {
        kj_inphari[i].errst = 4;
        kj_inphari[i].errcnt = 2;
        kj_inphari[i].errbit[7] = 1;
    }
    kj_inpmoya[0].errcnt = 5;
    kj_dad_errp[2].no = 9;
    dad_ec = 3;

    dad_err_clear();
    for (std::size_t i = 0; i < 2; ++i) {
        const T_kj_dad_errp r = kj_dad_errp[i];
        EXPECT_EQ(r.no, -1);
        EXPECT_EQ(r.syu, -1);
        EXPECT_EQ(r.msgno, -1);
        EXPECT_EQ(r.point, -1);
    }
    EXPECT_EQ(kj_dad_errp[2].no, 9);  // beyond the valid count
    EXPECT_EQ(kj_inphari[0].errst, -1);
    EXPECT_EQ(kj_inphari[0].errcnt, 0);
    EXPECT_EQ(kj_inphari[0].errbit[7], 0);
    EXPECT_EQ(kj_inphari[1].errst, 4);  // beyond the valid count
    EXPECT_EQ(kj_inpmoya[0].errcnt, 0);
    EXPECT_EQ(dad_errwk.size(), 6u);
}

TEST_F(DadFiles, KanriMaxFixRaisesMaximaToTheCounts)
{
    job.entry(KJ_HARIH_FILNO, 2, 5, 10);
    job.entry(KJ_HASHIRAH_FILNO, 8, 5, 10);
    load();
    dad_KanriMaxFix();
    EXPECT_EQ(inp_kanri[KJ_HARIH_MEMNO].max, 5);
    EXPECT_EQ(inp_kanri[KJ_HASHIRAH_MEMNO].max, 8);
}

TEST_F(DadFiles, ColumnJointTablesOfTheSpecialMethod)
{
    // Switch off: nothing is read, nothing reported.
    EXPECT_EQ(qor_GetFerrunIkeiColmCSV(0, 0), 0);
    EXPECT_TRUE(ferrun_ikei_colm.empty());
    // No table file: reported, 1.
    {
        qortest::CaptureStdout out;
        EXPECT_EQ(qor_GetFerrunIkeiColmCSV(0, 1), 1);
        EXPECT_NE(out.finish().find(" open err"), std::string::npos);
    }
    qortest::write_bytes(job.master() + "QorMentFerrunIkeiColm02_01.csv", "a,b\r\n1,,3\r\n");
    qortest::write_bytes(job.master() + "QorMentFerrunIkeiColm01_12.csv", "x\n");
    qortest::write_bytes(job.master() + "QorMentFerrunIkeiColmXX_01.csv", "not a table\n");
    EXPECT_EQ(qor_GetFerrunIkeiColmCSV(0, 1), 0);
    ASSERT_EQ(ferrun_ikei_colm.size(), 2u);
    EXPECT_EQ(ferrun_ikei_colm[0].a, 1);
    EXPECT_EQ(ferrun_ikei_colm[0].b, 12);
    EXPECT_EQ(ferrun_ikei_colm[1].a, 2);
    EXPECT_EQ(ferrun_ikei_colm[1].rows,
              (std::vector<std::vector<std::string>>{{"a", "b"}, {"1", "", "3"}}));
    // Release with the switch off does nothing; with it on the tables go.
    EXPECT_EQ(qor_GetFerrunIkeiColmCSV(1, 0), 0);
    EXPECT_EQ(ferrun_ikei_colm.size(), 2u);
    EXPECT_EQ(qor_GetFerrunIkeiColmCSV(1, 1), 0);
    EXPECT_TRUE(ferrun_ikei_colm.empty());
}

}  // namespace
