// The final error steps of the structure adjustment: sorting the findings,
// storing them as error points linked to the members, and saving file 182.
#include "inc/qor_inp.h"
#include "libc/etc/dad_error.h"
#include "libc/fil/qor_fil.h"
#include "tests/libc/fil_support.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

namespace {

using qortest::CaptureStdout;

bool has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

struct Finding {
    int no, syu, point, msgno;
};

void findings(const std::vector<Finding>& list)
{
    ASSERT_EQ(AllocMemory(dad_errwk, static_cast<int>(list.size()) + 3, "t", "dad_errwk"), 0);
    for (std::size_t i = 0; i < list.size(); ++i) {
        T_dad_errwk& e = dad_errwk[i];
        e.no = static_cast<std::int16_t>(list[i].no);
        e.syu = static_cast<std::int16_t>(list[i].syu);
        e.point = list[i].point;
        e.msgno = static_cast<std::int16_t>(list[i].msgno);
    }
    dad_ec = static_cast<int>(list.size());
}

std::vector<Finding> stored()
{
    std::vector<Finding> out;
    for (int i = 0; i < inp_kanri[KJ_DAD_ERRP_MEMNO].yuk; ++i) {
        const T_kj_dad_errp& r = kj_dad_errp[static_cast<std::size_t>(i)];
        out.push_back({r.no, r.syu, r.point, r.msgno});
    }
    return out;
}

bool operator==(const Finding& a, const Finding& b)
{
    return std::tie(a.no, a.syu, a.point, a.msgno) == std::tie(b.no, b.syu, b.point, b.msgno);
}
void PrintTo(const Finding& f, std::ostream* os)
{
    *os << "{" << f.no << "," << f.syu << "," << f.point << "," << f.msgno << "}";
}

// The error start and count of record i of a member array.
template <class T>
std::pair<int, int> link_of(const QorRecords<T>& a, std::size_t i)
{
    return {a[i].errst, a[i].errcnt};
}

class DadError : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(qor_filkanri(3, 1, 0), 0);  // inp_kanri, empty
        inp_kanri[KJ_DAD_ERRP_MEMNO].max = 10;
        inp_kanri[KJ_DAD_ERRP_MEMNO].limit = 100;
    }
    // `count` valid records of a member array, every error link set to (99, 99).
    template <class T>
    void members(QorRecords<T>& a, int memno, int count)
    {
        ASSERT_EQ(QorAllocMemory(a, count, "t", a.name()), 0);
        for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
            a[i].errst = 99;
            a[i].errcnt = 99;
        }
        inp_kanri[static_cast<std::size_t>(memno)].yuk = count;
    }
};

TEST_F(DadError, SortOrdersByKindMemberAndLineKeepingTies)
{
    findings({{5, 1, 0, 1}, {2, -1, 3, 2}, {4, 0, 2, 3}, {1, 1, 0, 4}, {3, 0, 2, 5}, {3, 0, 2, 6}, {0, 0, -4, 7}});
    dad_Error_Sort();
    const std::vector<std::tuple<int, int, int, int>> want = {
        {2, -1, 3, 2}, {0, 0, -4, 7}, {3, 0, 2, 5}, {3, 0, 2, 6}, {4, 0, 2, 3}, {1, 1, 0, 4}, {5, 1, 0, 1}};
    for (std::size_t i = 0; i < want.size(); ++i) {
        const T_dad_errwk& e = dad_errwk[i];
        EXPECT_EQ(std::make_tuple(int(e.no), int(e.syu), int(e.point), int(e.msgno)), want[i]) << i;
    }
}

TEST_F(DadError, SetStoresWholeJobFindingsFirstAndLinksEveryMember)
{
    members(kj_inphashira, KJ_INPHASHIRA_MEMNO, 3);
    members(kj_inpwall, KJ_INPWALL_MEMNO, 2);
    members(kj_inpmoya, KJ_INPMOYA_MEMNO, 2);
    std::memset(kj_inpmoya[0].errbit, 0x7F, sizeof kj_inpmoya[0].errbit);
    findings({{0, -1, -1, 18}, {1, 0, 2, 30}, {2, 0, 2, 31}, {3, 9, 1, 40}, {4, -1, -1, 19}, {5, 5, 0, 50}});
    dad_Error_Sort();
    dad_Error_Set();
    const std::vector<Finding> want = {{0, -1, -1, 18}, {4, -1, -1, 19}, {1, 0, 2, 30},
                                       {2, 0, 2, 31},   {5, 5, 0, 50},   {3, 9, 1, 40}};
    EXPECT_EQ(stored(), want);
    EXPECT_EQ(link_of(kj_inphashira, 0), std::make_pair(2, 0));
    EXPECT_EQ(link_of(kj_inphashira, 2), std::make_pair(2, 2));
    EXPECT_EQ(link_of(kj_inpmoya, 0), std::make_pair(4, 1));
    EXPECT_EQ(link_of(kj_inpmoya, 1), std::make_pair(5, 0));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(kj_inpmoya[0].errbit), 8), std::string(8, '\0'));
    EXPECT_EQ(link_of(kj_inpwall, 0), std::make_pair(5, 0));
    EXPECT_EQ(link_of(kj_inpwall, 1), std::make_pair(5, 1));
}

TEST_F(DadError, OnlyWholeJobFindingsLeaveEveryMemberWithoutEntries)
{
    members(kj_inphari, KJ_INPHARI_MEMNO, 2);
    findings({{0, -1, -1, 18}});
    dad_Error_Set();
    EXPECT_EQ(stored(), std::vector<Finding>({{0, -1, -1, 18}}));
    EXPECT_EQ(link_of(kj_inphari, 0), std::make_pair(1, 0));
    EXPECT_EQ(link_of(kj_inphari, 1), std::make_pair(1, 0));
}

TEST_F(DadError, KneeBraceFindingsGoToTheFloorBraceTheyCameFrom)
{
    members(kj_inpbraceY, KJ_INPBRACEY_MEMNO, 3);
    members(kj_inpbraceK, KJ_INPBRACEK_MEMNO, 3);
    // Wall brace 0 is entered; 1 and 2 are knee braces from floor braces 2 and 0.
    for (std::size_t i : {1, 2}) std::memcpy(kj_inpbraceK[i].name, "KB00000-1H", 10);  // kind letter 'H'
    kj_inpbraceK[0].hozuep = -1;
    kj_inpbraceK[1].hozuep = 2;
    kj_inpbraceK[2].hozuep = 0;
    findings({{0, 3, 1, 1}, {1, 4, 1, 2}, {2, 4, 0, 3}, {3, 4, 2, 4}, {4, 4, 1, 5}});
    dad_Error_Sort();
    dad_Error_Set();
    const std::vector<Finding> want = {{0, 3, 1, 1}, {2, 4, 0, 3}, {1, 3, 2, 2}, {4, 3, 2, 5}, {3, 3, 0, 4}};
    EXPECT_EQ(stored(), want);
    EXPECT_EQ(link_of(kj_inpbraceY, 1), std::make_pair(0, 1));
    EXPECT_EQ(link_of(kj_inpbraceY, 2), std::make_pair(2, 2));
    EXPECT_EQ(link_of(kj_inpbraceY, 0), std::make_pair(4, 1));
    EXPECT_EQ(link_of(kj_inpbraceK, 0), std::make_pair(1, 1));
    EXPECT_EQ(link_of(kj_inpbraceK, 1), std::make_pair(99, 99));  // knee braces: link untouched
}

TEST_F(DadError, FindingsOfNoMemberDoNotHoldBackTheOthers)
{
    members(kj_inphashira, KJ_INPHASHIRA_MEMNO, 1);
    members(kj_inphari, KJ_INPHARI_MEMNO, 1);
    // A column index beyond the columns, and a kind below the whole job.
    findings({{0, 0, 5, 1}, {1, 1, 0, 2}, {2, -3, 0, 3}, {3, 0, 0, 4}});
    dad_Error_Sort();
    CaptureStdout out;
    dad_Error_Set();
    EXPECT_TRUE(has(out.finish(), "dad_Error_Set 2 findings belong to no member record"));
    EXPECT_EQ(stored(), std::vector<Finding>({{3, 0, 0, 4}, {1, 1, 0, 2}}));
    EXPECT_EQ(link_of(kj_inphari, 0), std::make_pair(1, 1));
}

TEST_F(DadError, RecordsStopAtTheLimitOfTheirEntry)
{
    inp_kanri[KJ_DAD_ERRP_MEMNO].limit = 2;
    members(kj_inphashira, KJ_INPHASHIRA_MEMNO, 2);
    members(kj_inpwall, KJ_INPWALL_MEMNO, 1);
    findings({{0, -1, -1, 1}, {1, 0, 0, 2}, {2, 0, 1, 3}, {3, 9, 0, 4}});
    dad_Error_Sort();
    CaptureStdout out;
    dad_Error_Set();
    EXPECT_TRUE(has(out.finish(), "st(2) LIMIT OVER"));
    EXPECT_EQ(stored(), std::vector<Finding>({{0, -1, -1, 1}, {1, 0, 0, 2}}));
    EXPECT_EQ(link_of(kj_inphashira, 0), std::make_pair(1, 1));
    EXPECT_EQ(link_of(kj_inphashira, 1), std::make_pair(99, 99));
    EXPECT_EQ(link_of(kj_inpwall, 0), std::make_pair(99, 99));
}

TEST_F(DadError, BeamsGetTheirAimTypesBackPerEnd)
{
    members(kj_inphari, KJ_INPHARI_MEMNO, 2);
    struct Case {
        std::int16_t saved[2];
        bool cleared[2];
    };
    const Case cases[] = {{{5, 1}, {true, false}}, {{2, 7}, {false, true}}};
    for (std::size_t i = 0; i < 2; ++i) {
        T_kj_inphari& b = kj_inphari[i];
        b.neraitype_save[0] = cases[i].saved[0];
        b.neraitype_save[1] = cases[i].saved[1];
        b.stidos[0] = b.stidos[1] = b.stidoe[0] = b.stidoe[1] = 1.0000000000000002;
        b.flatype[0] = b.flatype[1] = 3;
        b.neraisub[0] = b.neraisub[1] = 9;
    }
    findings({});
    dad_Error_Set();
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const T_kj_inphari& b = kj_inphari[i];
        EXPECT_EQ(b.neraitype[0], cases[i].saved[0]);
        EXPECT_EQ(b.neraitype[1], cases[i].saved[1]);
        for (std::size_t end = 0; end < 2; ++end) {
            const bool c = cases[i].cleared[end];
            const double move[2] = {end == 0 ? b.stidos[0] : b.stidoe[0], end == 0 ? b.stidos[1] : b.stidoe[1]};
            EXPECT_EQ(move[0] == 0.0, c) << end;
            EXPECT_EQ(move[1] == 0.0, c) << end;
            EXPECT_EQ(b.flatype[end], c ? 0 : 3) << end;
            EXPECT_EQ(b.neraisub[end], c ? 0 : 9) << end;
        }
    }
}

// ---- Saving -------------------------------------------------------------------------------

class DadErrorSave : public ::testing::Test {
protected:
    void SetUp() override
    {
        job.entry(182, 10, 0, 100);
        job.save_kanri();
        qortest::write_bytes(job.job() + "go_dad_executing.dat", "");  // no triggers from the write
        ASSERT_EQ(qor_filname(0, nullptr), 0);
        ASSERT_EQ(qor_filkanri(0, 1, 0), 0);
        ASSERT_EQ(qor_filinp(KJ_DAD_ERRP_FILNO, 3, 0), 0);
    }
    int saved_count() const
    {
        const std::string k = qortest::read_bytes(job.job() + filtest::kKanriName[2]);
        T_fil_kanriL e{};
        std::memcpy(&e, k.data() + sizeof e * KJ_DAD_ERRP_MEMNO, sizeof e);
        return e.yuk;
    }
    filtest::Job job;
};

TEST_F(DadErrorSave, WritesTheErrorPointsAndTheirCount)
{
    findings({{1, -1, -1, 7}, {0, -1, -1, 8}});
    EXPECT_EQ(dad_Error_Save(), 0);
    const std::string file = job.read_file(182);
    ASSERT_EQ(file.size(), 32u);
    T_kj_dad_errp r{};
    std::memcpy(&r, file.data(), sizeof r);
    EXPECT_EQ(r.no, 0);
    EXPECT_EQ(r.msgno, 8);
    EXPECT_EQ(saved_count(), 2);
}

TEST_F(DadErrorSave, AFileThatCannotBeWrittenKeepsTheCountOnDisk)
{
    std::filesystem::create_directories(job.job_file(182) + "/x");
    findings({{0, -1, -1, 7}});
    CaptureStdout out;
    EXPECT_EQ(dad_Error_Save(), 2);
    EXPECT_TRUE(has(out.finish(), "dad_Error_Save kj_dad_errp not written (2)"));
    EXPECT_EQ(saved_count(), 0);
}

}  // namespace
