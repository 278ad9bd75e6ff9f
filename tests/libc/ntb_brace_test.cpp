// Brace end fitting sizes: the nominal-size form chosen by gusset thickness,
// the code-and-text form, the hole check and the second matching rule.
#include "libc/ntb/qor_ntb_brace.h"

#include "tests/libc/ntb_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using ntbtest::fill;

// A fitting size record: code words, text, word 18, gusset thickness (syo
// 9) and hole diameter (syo 10), both in tenths.
T_kzm_base fitting(int w0, int w1, const char* text, int gatu, int hole, int w18 = 0)
{
    T_kzm_base r{};
    r.s1 = static_cast<std::int16_t>(w0);
    r.s2 = static_cast<std::int16_t>(w1);
    ntbtest::put_field(r.s3, text);
    r.s6 = static_cast<std::int16_t>(w18);
    for (int i = 0; i <= 8; ++i) r.syo[i] = static_cast<std::int16_t>(10 * w0 + i);
    r.syo[9] = static_cast<std::int16_t>(gatu);
    r.syo[10] = static_cast<std::int16_t>(hole);
    return r;
}

class BraceFitting : public ::testing::Test {
protected:
    void SetUp() override
    {
        job.load(ntbtest::group_registry(40));
        ntbtest::empty_tables();
        spec.bskubun = 7;
        fill(kj_comspec, inp_kanri, KJ_COMSPEC_MEMNO, {spec});
    }
    // The records of the family's registry (1: 38, 2: 39), a brace list
    // entry and one wall brace whose start has the code and text.
    void put(int family, const std::vector<T_kzm_base>& recs, int gatu, double anakei, int bs, const char* text)
    {
        ASSERT_TRUE(kzm_base.assign_zero(recs.size() + 2));
        const int first = 2;  // two foreign records before the range
        for (std::size_t i = 0; i < recs.size(); ++i) kzm_base[first + i] = recs[i];
        const int reg = family == 1 ? 37 : 38;
        kzm_touroku[static_cast<std::size_t>(reg)].extra1 = first;
        kzm_touroku[static_cast<std::size_t>(reg)].extra2 = static_cast<std::int16_t>(first + recs.size() - 1);
        T_kj_bracelist l{};
        l.bsflg = static_cast<std::int16_t>(family);
        l.gatu = static_cast<std::int16_t>(gatu);
        std::memcpy(l.anakei, &anakei, sizeof anakei);
        fill(kj_bracelist, inp_kanri, KJ_BRACELIST_MEMNO, {l});
        T_kj_braceh h{};
        h.listp = 0;
        h.bs[0] = static_cast<std::int16_t>(bs);
        std::memcpy(h.bsmoji[0], text, std::min<std::size_t>(std::strlen(text), 4));
        fill(kj_braceKh, inp_kanri, KJ_BRACEKH_MEMNO, {h});
        fill(kj_braceYh, inp_kanri, KJ_BRACEYH_MEMNO, {h});
    }
    ntbtest::Masters job;
    T_kj_comspec spec{};
    int is[4] = {-1, -1, -1, -1};
    double fs[11] = {};
};

TEST_F(BraceFitting, NominalSizeChoosesByGussetThickness)
{
    // Two records of nominal size 16 with gusset 60 and 90, a size 20 between.
    const std::vector<T_kzm_base> recs = {fitting(12, 0, "A", 90, 220), fitting(16, 1, "B", 60, 220),
                                          fitting(20, 0, "C", 90, 220), fitting(16, 2, "D", 90, 220)};
    put(1, recs, 90, 22.0, 16999, "");
    EXPECT_EQ(qor_BS_size('K', 0, 0, is, fs), 0);
    EXPECT_EQ(is[1], 2);  // the later record with the right thickness replaces the first
    EXPECT_EQ(is[0], 16);
    EXPECT_EQ(is[2], 7);
    EXPECT_DOUBLE_EQ(fs[0], 160);
    EXPECT_DOUBLE_EQ(fs[8], 168);
    EXPECT_DOUBLE_EQ(fs[9], 9.0);
    EXPECT_DOUBLE_EQ(fs[10], 22.0);
    // Gusset 0: the first record of the size.
    put(1, recs, 0, 22.0, 16999, "");
    EXPECT_EQ(qor_BS_size('Y', 0, 0, is, fs), 0);
    EXPECT_EQ(is[1], 1);
    // No record of the right thickness: the first candidate stays.
    put(1, recs, 45, 22.0, 16999, "");
    EXPECT_EQ(qor_BS_size('K', 0, 0, is, fs), 0);
    EXPECT_EQ(is[1], 1);
}

TEST_F(BraceFitting, PlainCodeNeedsTheTextToo)
{
    const std::vector<T_kzm_base> recs = {fitting(2, 16, "M16", 90, 180), fitting(2, 16, " M20 ", 90, 220)};
    put(2, recs, 0, 22.0, 2016, "M20");
    EXPECT_EQ(qor_BS_size('K', 0, 0, is, fs), 0);  // text blanks trimmed
    EXPECT_EQ(is[0], 2);
    EXPECT_DOUBLE_EQ(fs[10], 22.0);
    put(2, recs, 0, 22.0, 2016, "M24");
    EXPECT_EQ(qor_BS_size('K', 0, 0, is, fs), 1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(is[i], 0);
    for (double f : fs) EXPECT_EQ(f, 0.0);
}

TEST_F(BraceFitting, HoleOffByMoreThanATenthGivesMinusOne)
{
    put(2, {fitting(2, 16, "M20", 90, 222)}, 0, 22.0, 2016, "M20");
    EXPECT_EQ(qor_BS_size('K', 0, 0, is, fs), -1);
    EXPECT_EQ(is[0], 2);  // outputs filled all the same
    EXPECT_DOUBLE_EQ(fs[10], 22.2);
    EXPECT_EQ(qor_BSk_size('K', 0, 0, is, fs), -1);  // keichk on for a non-zero code
    EXPECT_EQ(is[3], 0);
    put(2, {fitting(2, 16, "M20", 90, 221)}, 0, 22.05, 2016, "M20");
    EXPECT_EQ(qor_BS_size('K', 0, 0, is, fs), 0);
}

TEST_F(BraceFitting, SecondRuleMatchesCodeTwoThousandsOnTheText)
{
    // bs / 1000 = 2: the code is not compared, the text is.
    const std::vector<T_kzm_base> recs = {fitting(3, 5, "X", 0, 220), fitting(4, 0, "M20", 0, 220, 33)};
    put(2, recs, 0, 22.0, 2016, "M20");
    EXPECT_EQ(qor_BSk_size('K', 0, 0, is, fs), 0);
    EXPECT_EQ(is[0], 4);
    EXPECT_EQ(is[3], 33);
    // bs / 1000 = 1: the code must match.
    put(2, {fitting(1, 16, "M20", 0, 220), fitting(1, 20, "M20", 0, 220, 5)}, 0, 22.0, 1020, "M20");
    EXPECT_EQ(qor_BSk_size('K', 0, 0, is, fs), 0);
    EXPECT_EQ(is[3], 5);
}

TEST_F(BraceFitting, SecondRuleWithoutHoleCheckSkipsWrongHolesAndChoosesByGusset)
{
    // Code 0: keichk off and the list's gusset; a record with the wrong hole
    // is skipped, the first of the wrong thickness is kept until the right one.
    const std::vector<T_kzm_base> recs = {fitting(1, 1, "", 90, 260), fitting(1, 2, "", 60, 220),
                                          fitting(1, 3, "", 45, 220), fitting(1, 4, "", 90, 220)};
    put(2, recs, 90, 22.0, 0, "");
    EXPECT_EQ(qor_BSk_size('K', 0, 0, is, fs), 0);
    EXPECT_EQ(is[1], 4);
    put(2, recs, 70, 22.0, 0, "");
    EXPECT_EQ(qor_BSk_size('K', 0, 0, is, fs), 0);
    EXPECT_EQ(is[1], 2);
    // Family 1 with the nominal form: 999 comes off and the hole is not checked.
    put(1, {fitting(16, 0, "", 0, 300), fitting(16, 0, "", 0, 220)}, 0, 22.0, 16999, "");
    EXPECT_EQ(qor_BSk_size('K', 0, 0, is, fs), 0);
    EXPECT_DOUBLE_EQ(fs[10], 22.0);
}

TEST_F(BraceFitting, MissingPiecesFindNothing)
{
    put(3, {fitting(2, 16, "M20", 90, 220)}, 0, 22.0, 2016, "M20");  // unknown family
    EXPECT_EQ(qor_BS_size('K', 0, 0, is, fs), 1);
    EXPECT_EQ(qor_BSk_size('K', 0, 0, is, fs), 1);
    put(2, {fitting(2, 16, "M20", 90, 220)}, 0, 22.0, 2016, "M20");
    EXPECT_EQ(qor_BS_size('K', -1, 0, is, fs), 1);
    EXPECT_EQ(qor_BS_size('K', 5, 0, is, fs), 1);  // beyond the braces
    kj_braceKh[0].listp = -1;
    EXPECT_EQ(qor_BS_size('K', 0, 0, is, fs), 1);
    kj_braceKh[0].listp = 9;  // beyond the list
    EXPECT_EQ(qor_BSk_size('K', 0, 0, is, fs), 1);
    kzm_touroku[38].extra2 = 50;  // a range beyond the records stops at their end
    kj_braceKh[0].listp = 0;
    EXPECT_EQ(qor_BS_size('K', 0, 0, is, fs), 0);
}

}  // namespace
