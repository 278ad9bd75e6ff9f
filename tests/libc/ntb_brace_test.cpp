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

namespace {

class BraceFace : public ::testing::Test {
protected:
    void SetUp() override
    {
        job.load(ntbtest::group_registry(40));
        ntbtest::empty_tables();
        spec.area_len[2] = 1505;
        fill(kj_comspec, inp_kanri, KJ_COMSPEC_MEMNO, {spec});
    }
    // A wall brace of section group kcode whose faces are x = 1000 (normal
    // (1, 0, 0) at 304) and y = 0 (normal (0, 1, 0) at 280).
    void brace(int kcode, int mensel = 0)
    {
        T_kj_bracelist l{};
        l.kcode = static_cast<std::int16_t>(kcode);
        l.width[0] = 200;
        l.width[1] = 150;
        l.gatu = 90;
        fill(kj_bracelist, inp_kanri, KJ_BRACELIST_MEMNO, {l});
        T_kj_braceh h{};
        h.men[1][0] = 1;
        h.men[0][1] = 1;
        h.menp[0] = 1000;
        h.mensel = static_cast<std::int16_t>(mensel);
        T_kj_braceh none{};
        none.listp = -1;
        fill(kj_braceKh, inp_kanri, KJ_BRACEKH_MEMNO, {h, none});
    }
    ntbtest::Masters job;
    T_kj_comspec spec{};
    double pt[3] = {0, 0, 0}, out[3] = {}, men[3] = {-7, -7, -7};
};

TEST_F(BraceFace, FaceOffsetBySectionAndSide)
{
    const double east[3] = {1, 0, 0}, west[3] = {-1, 0, 0};
    const double far[3] = {2000, 0, 0};
    struct Case {
        int kcode, mensel;
        const double* from;
        const double* dir;
        double x;
    };
    // H (1): half width 100 and clearance 5 on the side the line comes from.
    // 8 with selector 1: the face itself or its width; 9: plus half the plate.
    const Case cases[] = {{1, 0, pt, east, 895}, {1, 0, far, west, 1105}, {8, 1, pt, east, 995},
                          {8, 1, far, west, 1205}, {9, 1, pt, east, 1000 - 5 - 200 - 4.5},
                          {9, 1, far, west, 1000 + 5 + 200 + 4.5}};
    for (const Case& c : cases) {
        brace(c.kcode, c.mensel);
        EXPECT_EQ(qor_braceBface('K', 0, c.from, c.dir, 5, out, men), 0) << c.kcode;
        EXPECT_DOUBLE_EQ(out[0], c.x) << c.kcode << " " << c.from[0];
        EXPECT_EQ(men[0], 1.0);
    }
    // 8 with another selector: the face at 280 (y = 0), width 150 beyond.
    brace(8, 0);
    const double north[3] = {0, 1, 0}, south[3] = {0, -1, 0}, up[3] = {0, 500, 0};
    EXPECT_EQ(qor_braceBface('K', 0, pt, north, 5, out, men), 0);
    EXPECT_DOUBLE_EQ(out[1], -5);
    EXPECT_EQ(men[1], 1.0);
    EXPECT_EQ(qor_braceBface('K', 0, up, south, 5, out, men), 0);
    EXPECT_DOUBLE_EQ(out[1], 155);
}

TEST_F(BraceFace, UnhandledSectionParallelLineAndMissingList)
{
    const double east[3] = {1, 0, 0}, along[3] = {0, 0, 1};
    const double from[3] = {1, 2, 3};
    brace(3);
    EXPECT_EQ(qor_braceBface('K', 0, from, east, 5, out, men), 1);
    EXPECT_EQ(out[1], 2.0);  // the line point
    EXPECT_EQ(men[0], -7.0);  // normal untouched
    brace(1);
    EXPECT_EQ(qor_braceBface('K', 0, from, along, 5, out, men), 0);
    EXPECT_EQ(out[0], 1.0);
    EXPECT_EQ(out[2], 3.0);
    EXPECT_EQ(men[0], -7.0);
    EXPECT_EQ(qor_braceBface('K', 1, from, east, 5, out, men), 1);  // list index -1
    EXPECT_EQ(qor_braceBface('Y', 0, from, east, 5, out, men), 1);   // no floor braces
}

// A wall brace end on a base: the plane at its base point raised by the
// base height (25) and the clearance (5).
TEST_F(BraceFace, BraceEndAgainstABase)
{
    T_kj_bracelist l{};
    l.basep = 0;
    T_kj_bracelist bare = l;
    bare.basep = -1;
    fill(kj_bracelist, inp_kanri, KJ_BRACELIST_MEMNO, {l, bare});
    T_kj_chukyaku base{};
    base.plate[0] = 250;
    fill(kj_chukyaku, inp_kanri, KJ_CHUKYAKU_MEMNO, {base});
    T_kj_braceh h{};
    h.basept[1][2] = 100;
    fill(kj_braceKh, inp_kanri, KJ_BRACEKH_MEMNO, {h});
    const double from[3] = {10, 20, 1000}, down[3] = {0, 0, -1}, flat[3] = {1, 0, 0};
    int fln = 7;
    EXPECT_EQ(qor_braceface('K', 0, 1, 0, 'B', 0, -1, 0, from, down, 5, out, men, &fln), 0);
    EXPECT_DOUBLE_EQ(out[2], 130);
    EXPECT_DOUBLE_EQ(out[0], 10);
    EXPECT_EQ(men[2], 1.0);
    EXPECT_EQ(fln, -1);
    EXPECT_EQ(qor_braceface('K', 0, 1, 1, 'B', 0, -1, 0, from, down, 5, out, men, &fln), 0);
    EXPECT_DOUBLE_EQ(out[2], 105);  // no base
    EXPECT_EQ(qor_braceface('K', 0, 1, 0, 'B', 0, -1, 0, from, flat, 5, out, men, &fln), -1);
    EXPECT_EQ(out[2], 1000.0);  // parallel: the line point
    // A missing beam or column, and another target, give no cut point.
    EXPECT_EQ(qor_braceface('K', 0, 1, 0, 'G', 0, -1, 0, from, down, 5, out, men, &fln), -1);
    EXPECT_EQ(qor_braceface('K', 0, 1, 0, 'C', 0, -1, 0, from, down, 5, out, men, &fln), -1);
    EXPECT_EQ(out[2], 1000.0);
    EXPECT_EQ(qor_braceface('K', 0, 1, 0, 'X', 0, -1, 0, from, down, 5, out, men, &fln), -1);
}

TEST_F(BraceFace, BeamPieceOfAConnection)
{
    T_kj_harih h{};
    for (int k = 0; k < 4; ++k) h.cntz[k][0] = 1000 * k;
    h.buzaiz[0][0][0] = 1;
    h.buzaiz[1][0][1] = 1;
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, {h});
    int torif[2][5] = {{3, 0, 11, 1, 0}, {3, 0, 11, 1, 1}};
    const int torif2[2] = {0, 0};
    double gp[3] = {}, gv[3] = {};
    EXPECT_EQ(qor_braceTOhariVec(torif, torif2, gp, gv), 0);  // the second record, end of piece 1
    EXPECT_EQ(gp[0], 3000.0);
    EXPECT_EQ(gv[1], 1.0);
    torif[1][2] = 10;  // the start of piece 1, axis reversed
    EXPECT_EQ(qor_braceTOhariVec(torif, torif2, gp, gv), 0);
    EXPECT_EQ(gp[0], 2000.0);
    EXPECT_EQ(gv[1], -1.0);
    torif[0][4] = 1;  // both flags: neither
    EXPECT_EQ(qor_braceTOhariVec(torif, torif2, gp, gv), 1);
    torif[0][4] = 0;
    const int neg[2] = {-1, 0};
    EXPECT_EQ(qor_braceTOhariVec(torif, neg, gp, gv), 1);
    const int cases[][5] = {{1, 0, 10, 1, 1}, {4, 0, 12, 1, 1}, {4, 0, 10, 2, 1}, {4, 5, 10, 0, 1}};
    for (const auto& c : cases) {
        int t[2][5] = {{0, 0, 0, 0, 0}, {c[0], c[1], c[2], c[3], c[4]}};
        EXPECT_EQ(qor_braceTOhariVec(t, torif2, gp, gv), 1) << c[0] << c[2] << c[3] << c[1];
    }
}

TEST_F(BraceFace, LineAgainstOffsetPlane)
{
    const double bp[3] = {0, 0, 0}, bv[3] = {0, 0, 2}, mp[3] = {0, 0, 100}, mv[3] = {0, 0, -2};
    double op[3] = {-1, -1, -1};
    EXPECT_EQ(qor_KousaPoint(bp, bv, mp, mv, 10, op), 0);  // mv not normalised: 20 below
    EXPECT_DOUBLE_EQ(op[2], 80);
    const double flat[3] = {1, 0, 0};
    op[0] = -1;
    EXPECT_EQ(qor_KousaPoint(bp, flat, mp, mv, 10, op), 1);
    EXPECT_EQ(op[0], -1.0);
}

TEST_F(BraceFace, AreaSplitAndRectangle)
{
    double area = 0;
    EXPECT_EQ(qor_brace_ToriaiArea(3, 99, &area), 0);
    EXPECT_DOUBLE_EQ(area, 150.5);
    const int cases[][5] = {{5, 0, 0, 0, -2}, {6, 1, 2, 2, -2}, {1, 1, 0, 0, -2}, {42, 0, 0, 0, 3},
                            {7, 0, 1, 3, 2},  {8, 0, 3, 0, 2},  {10, 0, 1, 1, 3}, {7, 0, 4, 2, 3},
                            {9, 0, 0, 2, 2},  {9, 0, 2, 0, 2},  {9, 0, 1, 3, 3},  {3, 0, 0, 0, 2}};
    for (const auto& c : cases) EXPECT_EQ(qor_brace_split(c[0], c[1], c[2], c[3]), c[4]) << c[0] << c[2] << c[3];
    int nt = 0;
    double tz[5][2];
    qor_RecToPol(2, 100, 50, 0, 0, &nt, tz);
    const double want[5][2] = {{0, 0}, {0, 50}, {100, 50}, {100, 0}, {0, 0}};
    EXPECT_EQ(nt, 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(tz[i][0], want[i][0]);
        EXPECT_DOUBLE_EQ(tz[i][1], want[i][1]);
    }
}

}  // namespace
