// Bolt gauges by flange width and angle leg, pitches by bolt diameter, and
// the bolts of the staggered rows of web and flange splices.
#include "libc/ntb/qor_ntb_gauge.h"

#include "libc/ntb/qor_ntb_beamface.h"
#include "libc/ntb/qor_ntb_column.h"

#include "platform/reset.h"
#include "tests/libc/ntb_support.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class BoltGauges : public ::testing::Test {
protected:
    void SetUp() override
    {
        qor::reset_all();
        ntbtest::empty_tables();
        T_kj_comspec s{};
        for (int i = 0; i < 9; ++i) s.flg_g1[i] = static_cast<std::int16_t>(400 + 10 * i);  // 40.0 .. 48.0
        for (int i = 0; i < 3; ++i) s.flg_b[i] = static_cast<std::int16_t>(70 + i);
        for (int i = 0; i < 3; ++i) s.flg_g2[i] = static_cast<std::int16_t>(90 + i);
        for (int i = 0; i < 4; ++i) s.bolt_p[i] = static_cast<std::int16_t>(60 + i);
        for (int i = 0; i < 4; ++i) s.bolt_e[i] = static_cast<std::int16_t>(40 + i);
        for (int i = 0; i < 13; ++i) s.ang_g1[i] = static_cast<std::int16_t>(200 + 10 * i);
        for (int i = 0; i < 5; ++i) s.ang_g2[i] = static_cast<std::int16_t>(50 + i);
        s.splclear = 5;
        s.gusclear = 10;
        ntbtest::fill(kj_comspec, inp_kanri, KJ_COMSPEC_MEMNO, {s});
    }
    void TearDown() override { qor::reset_all(); }
};

TEST_F(BoltGauges, WidthsLegsAndDiametersFallIntoTheirClasses)
{
    struct Case {
        double haba;
        int kei;
        double g1, b, g2, p, e;
    };
    const Case cases[] = {
        {100.05, 16, 40.0, 70, 90, 60, 40},  // class 100; narrow flanges use class 300's b and g2
        {100.1, 20, 41.0, 70, 90, 61, 41},   // class 125
        {350, 22, 47.0, 71, 91, 62, 42},
        {500, 27, 48.0, 72, 92, 63, 43},     // above 400.1: class 400; 27 mm bolts: class 24
        {300, 12, 46.0, 70, 90, 60, 40},     // 12 mm bolts: class 16
    };
    for (const Case& c : cases) {
        double g1 = 0, b = 0, p = 0, e = 0, g2 = 0;
        qor_boltgauge(c.haba, c.kei, &g1, &b, &p, &e, &g2);
        EXPECT_EQ((std::vector<double>{g1, b, g2, p, e}), (std::vector<double>{c.g1, c.b, c.g2, c.p, c.e}))
            << c.haba << " " << c.kei;
        double s1 = 0, s2 = 0, sp = 0, se = 0, sb = 0;
        qor_splboltgpe(c.haba, c.kei, &s1, &s2, &sp, &se, &sb);
        EXPECT_EQ((std::vector<double>{s1, sb, s2, sp, se}), (std::vector<double>{g1, b, g2, p, e}));
    }
    double g1 = 0, g2 = 0;
    qor_boltgaugeL(100.0, &g1, &g2);
    EXPECT_EQ(g1, 27.0);
    EXPECT_EQ(g2, 0.0);
    qor_boltgaugeL(250.0, &g1, &g2);
    EXPECT_EQ(g1, 32.0);
    EXPECT_EQ(g2, 54.0);
}

// An angle stud (legs 150 and 90) closing with its end 1 against face 1 (the
// second leg); joints of 5 bolts at pitch 60 in two rows, on one or two
// gauge lines, and one on the standard gauge.
TEST_F(BoltGauges, BoltShiftOnAnAngleColumn)
{
    std::vector<T_kzm_touroku> r = ntbtest::group_registry(10);
    r[7].kindType2 = 5;  // kind 8: angles
    ntbtest::Masters job;
    job.load(r);
    T_kj_comspec s = kj_comspec[0];
    s.ang_gauge_sw = 1;
    ntbtest::fill(kj_comspec, inp_kanri, KJ_COMSPEC_MEMNO, {s});
    T_kj_hashiralist angle{};
    angle.kcode = 808;
    angle.size[0][0] = 150;
    angle.size[0][1] = 90;
    T_kj_hashiralist h = angle;
    h.kcode = 101;
    ntbtest::fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO, {angle, h});
    T_kj_hashirah c{};
    c.harai[1] = 2;
    T_kj_hashirah hc = c, bare = c;
    hc.clistp = 1;
    bare.clistp = -1;
    ntbtest::fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {c, hc, bare});
    T_kj_tugitelist two{};
    two.gase[2] = 5;  // the bolt count (boltc)
    two.gasbrow = 2;
    two.gasbpitch = 600;
    T_kj_tugitelist lines = two, standard = two;
    lines.gasbrow = 20;
    standard.yoko = 1;
    ntbtest::fill(kj_tugitelist, inp_kanri, KJ_TUGITELIST_MEMNO, {two, lines, standard});
    double g1 = 0, g2 = 0, f1 = 0, f2 = 0;
    qor_boltgaugeL(150, &g1, &g2);
    qor_boltgaugeL(90, &f1, &f2);
    struct Case {
        int colm, seflg, jlist;
        double want;
    };
    const Case cases[] = {
        {0, 0, 0, 75 - g1 - 60},      // 3 bolts a row: span 120
        {0, 0, 1, 75 - g1 - 120},     // two gauge lines: 240
        {0, 0, 2, 75 - g1 - g2 / 2},  // the standard gauge
        {0, 0, -1, 75 - g1 - g2 / 2},
        {0, 1, 0, 45 - f1 - 60},      // closing against the second leg
        {1, 0, 0, 0},                 // not an angle
        {2, 0, 0, -3},                // no list entry: left as it was
    };
    for (const Case& k : cases) {
        double gzure = -3;
        qor_colm_gaugeL(k.colm, k.seflg, k.jlist, &gzure);
        EXPECT_NEAR(gzure, k.want, 1e-9) << k.colm << " " << k.seflg << " " << k.jlist;
    }
    s.ang_gauge_sw = 0;
    ntbtest::fill(kj_comspec, inp_kanri, KJ_COMSPEC_MEMNO, {s});
    double gzure = -3;
    qor_colm_gaugeL(0, 0, 0, &gzure);
    EXPECT_EQ(gzure, 0.0);
}

TEST_F(BoltGauges, StaggeredSpliceRows)
{
    int nrow = 0, rh[20] = {};
    EXPECT_EQ(qor_chidori_web(26, 31, &nrow, rh), 1);
    EXPECT_EQ((std::vector<int>(rh, rh + nrow)), (std::vector<int>{5, 4, 5}));
    EXPECT_EQ(qor_chidori_web(28, 31, &nrow, rh), 0);
    EXPECT_EQ(qor_chidori_web(30, 4, &nrow, rh), 0);
    EXPECT_EQ((std::vector<int>(rh, rh + nrow)), (std::vector<int>{3, 3, 3, 3}));
    // No row count: one row rather than a division by zero.
    EXPECT_EQ(qor_chidori_web(10, 0, &nrow, rh), 0);
    EXPECT_EQ((std::vector<int>(rh, rh + nrow)), (std::vector<int>{5}));
    EXPECT_EQ(qor_chidori_fln(24, 0, &nrow, rh), 0);
    EXPECT_EQ((std::vector<int>(rh, rh + nrow)), (std::vector<int>{6}));
    // Flange: 3 staggered rows of 28 bolts: c 2, d 3 (14 % 6 != 0); odd a, units 1: even rows d.
    EXPECT_EQ(qor_chidori_fln(28, 31, &nrow, rh), 0);
    EXPECT_EQ((std::vector<int>(rh, rh + nrow)), (std::vector<int>{3, 2, 3}));
    EXPECT_EQ(qor_chidori_fln(28, 32, &nrow, rh), 0);
    EXPECT_EQ((std::vector<int>(rh, rh + nrow)), (std::vector<int>{2, 3, 2}));
}

// Splice figures: a value the caller gives stays; the rest come from the
// gauges (type 1: all of them; others: pitch and edge of a 300 plate) and
// the clearance by joint type.
TEST_F(BoltGauges, SpliceFiguresByJointType)
{
    struct Case {
        int jtype;
        double in_p, in_c;
        std::vector<double> out;  // g1, g2, p, e, b, c
    };
    const Case cases[] = {
        {1, 0, 0, {42.0, 90, 61, 41, 70, 5}},  // width 150, bolt 20
        {1, 75, 3, {42.0, 90, 75, 41, 70, 3}},  // given pitch and clearance stay
        {2, 0, 0, {0, 0, 61, 41, 0, 0}},
        {2, 0, -1, {0, 0, 61, 41, 0, -1}},      // type 2 never touches c
        {3, 0, 0.01, {0, 0, 61, 41, 0, 10}},
        {6, 0, 0, {0, 0, 61, 41, 0, 5}},
        {11, 0, 0.005, {0, 0, 61, 41, 0, 0}},
    };
    for (const Case& c : cases) {
        double g1 = 0, g2 = 0, p = c.in_p, e = 0, b = 0, cl = c.in_c;
        qor_splinprcv2(c.jtype, 20, 150, &g1, &g2, &p, &e, &b, &cl);
        EXPECT_EQ((std::vector<double>{g1, g2, p, e, b, cl}), c.out) << c.jtype << " " << c.in_p << " " << c.in_c;
    }
}

}  // namespace
