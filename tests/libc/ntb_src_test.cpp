// SRC column skeletons: the steel sizes within the base, the concrete boxes
// of a side, and the skeleton outline on the column's planes.
#include "libc/ntb/qor_ntb_brace.h"

#include "tests/libc/ntb_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using ntbtest::fill;

void put4(std::int16_t* v, int a, int b, int c, int d)
{
    v[0] = static_cast<std::int16_t>(a);
    v[1] = static_cast<std::int16_t>(b);
    v[2] = static_cast<std::int16_t>(c);
    v[3] = static_cast<std::int16_t>(d);
}

class Src : public ::testing::Test {
protected:
    void SetUp() override
    {
        job.load(ntbtest::group_registry(40));
        ntbtest::empty_tables();
        // Main H 400 x 200 x 8 x 13; no secondary steels; no base.
        list.kcode = 1;
        put4(list.ssize, 4000, 2000, 80, 130);
        list.basep = -1;
        colm.clistp = 0;
        colm.cutp[0][2] = 100;
        colm.cutp[1][2] = 3000;
        colm.storif[1] = -1;
        base.bdrop = -50;
        put4(base.bdist, 500, 500, 300, 300);
    }
    // Secondary steels H 300 x 150 x 6.5 x 9 on both sides.
    void secondaries()
    {
        list.kcode2 = list.kcode3 = 1;
        put4(list.ssize2, 3000, 1500, 65, 90);
        put4(list.ssize3, 3000, 1500, 65, 90);
    }
    void store()
    {
        fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO, {list});
        fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {colm});
        fill(kj_chukyaku, inp_kanri, KJ_CHUKYAKU_MEMNO, {base});
    }
    ntbtest::Masters job;
    T_kj_hashiralist list{};
    T_kj_hashirah colm{};
    T_kj_chukyaku base{};
    std::int16_t ss[2][3][6];
    double fs[2][3][6];
    double drop = 0, dist[4] = {};
    int gc = -1, dropped = -1;
    double g[3][SRC_GAIKEI_POINTS][3] = {};
};

TEST_F(Src, SizesCountTheSteelsAndShortenWithinTheBase)
{
    store();
    EXPECT_EQ(qor_ntb_SRCsize(0, -1, ss, fs, &drop, dist), 0);
    EXPECT_EQ(ss[1][0][0], 4000);
    EXPECT_DOUBLE_EQ(fs[0][0][3], 13.0);
    EXPECT_EQ(ss[0][1][0], 0);
    secondaries();
    store();
    EXPECT_EQ(qor_ntb_SRCsize(0, 0, ss, fs, &drop, dist), 11);
    EXPECT_EQ(ss[0][0][0], 4000);
    EXPECT_EQ(ss[1][0][0], 3000);  // 50 + 50 mm off
    EXPECT_DOUBLE_EQ(fs[1][0][0], 300.0);
    EXPECT_EQ(ss[1][1][0], 2700);
    EXPECT_EQ(ss[1][2][0], 2700);
    EXPECT_DOUBLE_EQ(drop, -50.0);
    EXPECT_DOUBLE_EQ(dist[2], 30.0);
    EXPECT_EQ(qor_ntb_SRCsize(-1, 0, ss, fs, &drop, dist), -1);
    EXPECT_EQ(ss[0][0][0], 0);
    EXPECT_EQ(drop, 0.0);
}

TEST_F(Src, SideBoxes)
{
    colm.srcj[0] = 1;  // joint part 1 only
    put4(list.ssize, 6000, 5000, 100, 0);      // body D 600, W 500, C 10
    put4(list.ssize2, 1000, 400, 200, 50);     // joint part 1
    colm.zure[0] = 1000;
    store();
    int cgaic[3] = {-1, -1, -1};
    double cgai[3][5][2] = {};
    EXPECT_EQ(qor_kzdanSRC(0, 0, 0, cgaic, cgai), 0);
    EXPECT_EQ(cgaic[0], 5);
    EXPECT_EQ(cgaic[1], 5);
    EXPECT_EQ(cgaic[2], 0);
    EXPECT_DOUBLE_EQ(cgai[0][0][0], 250);
    EXPECT_DOUBLE_EQ(cgai[0][1][1], -300);
    EXPECT_DOUBLE_EQ(cgai[1][0][0], -105);  // -(C/2 + f0)
    EXPECT_DOUBLE_EQ(cgai[1][1][0], -5);
    EXPECT_DOUBLE_EQ(cgai[1][0][1], 20);

    int tflg = 9, then = 9, cboxc = 9;
    double cbox[5][2];
    EXPECT_EQ(qor_colmdanSRC(0, 0, 0, 4, &tflg, &then, &cboxc, cbox), 1);
    EXPECT_EQ(then, 9);
    EXPECT_EQ(tflg, -1);
    EXPECT_EQ(cboxc, 0);
    EXPECT_EQ(qor_colmdanSRC(0, 0, 0, 0, &tflg, &then, &cboxc, cbox), 0);  // j2 0: the whole body
    EXPECT_EQ(tflg, 0);
    EXPECT_EQ(then, 0);
    EXPECT_EQ(cboxc, 5);
    EXPECT_EQ(qor_colmdanSRC(1, 0, 0, 2, &tflg, &then, &cboxc, cbox), 0);  // j1 set: joint part 1
    EXPECT_EQ(tflg, 1);
    EXPECT_EQ(then, 3);
    EXPECT_DOUBLE_EQ(cbox[0][0], 1000 - 105);  // placed by the offset
    // The shrink by the column's diaphragm projection: none without the job default.
    EXPECT_EQ(qor_colmdanSRC(10, 0, 0, 2, &tflg, &then, &cboxc, cbox), 0);
    EXPECT_EQ(cboxc, 5);
    EXPECT_DOUBLE_EQ(cbox[0][0], -105);
    EXPECT_DOUBLE_EQ(cbox[0][1], 20);
    EXPECT_EQ(qor_colmdanSRC(0, 0, -1, 0, &tflg, &then, &cboxc, cbox), 1);
}

TEST_F(Src, OutlineOfTheMainSteelAlone)
{
    store();
    qor_ntb_SRCgaikei(0, 0, 0, 0, &gc, g, &dropped);
    ASSERT_EQ(gc, 5);  // two line pairs and the closing point
    EXPECT_EQ(dropped, 0);
    const double want[5][2] = {{-100, 200}, {100, 200}, {100, -200}, {-100, -200}, {-100, 200}};
    for (int p = 0; p < 3; ++p)
        for (int j = 0; j < 5; ++j) {
            EXPECT_DOUBLE_EQ(g[p][j][0], want[j][0]) << p << " " << j;
            EXPECT_DOUBLE_EQ(g[p][j][1], want[j][1]) << p << " " << j;  // without a base the far lines are the steel's
        }
    EXPECT_DOUBLE_EQ(g[1][0][2], 3000);
    EXPECT_DOUBLE_EQ(g[2][0][2], 100);
    // Mode 2 takes the flanges off; a tens digit of 1 starts at the second end.
    qor_ntb_SRCgaikei(12, 0, 0, 0, &gc, g, &dropped);
    ASSERT_EQ(gc, 5);
    EXPECT_DOUBLE_EQ(g[1][0][0], 100);
    EXPECT_DOUBLE_EQ(g[1][0][1], 187);
    EXPECT_DOUBLE_EQ(g[1][3][0], -100);
    EXPECT_DOUBLE_EQ(g[1][3][1], 187);
    qor_ntb_SRCgaikei(0, 0, 0, -1, &gc, g, &dropped);
    EXPECT_EQ(gc, 0);
}

TEST_F(Src, OutlineWithSecondariesBaseAndPlacement)
{
    secondaries();
    list.basep = 0;
    list.set_furikaku(1, 0.05);  // the third steel: too little to turn
    list.shin = 100;
    list.zure[1] = 200;  // the third steel shifts by (10 + 20) mm
    colm.storif[0] = 10;
    colm.zahyo2[0] = 5000;
    colm.zahyo2[1] = 7000;
    store();
    qor_ntb_SRCgaikei(0, 0, 1, 0, &gc, g, &dropped);
    ASSERT_EQ(gc, 9);
    EXPECT_EQ(dropped, 1);
    EXPECT_DOUBLE_EQ(g[2][0][2], 50);  // dropped by -50 ... from 100
    // Side 1: x = 4 + 300 (web half + depth), y = 30 +- 75.
    EXPECT_DOUBLE_EQ(g[1][2][0], 5000 + 304);
    EXPECT_DOUBLE_EQ(g[1][2][1], 7000 + 30 + 75);
    EXPECT_DOUBLE_EQ(g[1][3][1], 7000 + 30 - 75);
    // Plane 0: within the base, side 0 50 mm in, side 1 30 mm in.
    EXPECT_DOUBLE_EQ(g[0][0][1], 7000 + 150);
    EXPECT_DOUBLE_EQ(g[0][2][0], 5000 + 274);
    // Mode 1: the bounding rectangle, four corners and the closing point.
    qor_ntb_SRCgaikei(1, 0, 0, 0, &gc, g, &dropped);
    ASSERT_EQ(gc, 5);
    EXPECT_DOUBLE_EQ(g[1][0][0], 304);
    EXPECT_DOUBLE_EQ(g[1][0][1], 200);
    EXPECT_DOUBLE_EQ(g[1][2][0], -304);
    EXPECT_DOUBLE_EQ(g[1][2][1], -200);
    // A turned second steel: 30 degrees.
    list.set_furikaku(0, 30);
    list.set_furikaku(1, 0);
    store();
    qor_ntb_SRCgaikei(0, 0, 0, 0, &gc, g, &dropped);
    ASSERT_EQ(gc, 9);
    const double a = 30 * 3.141592653589793 / 180;
    const double d = 300 + 4 / std::cos(a) + 3.25 * std::tan(a);
    // Side 3 (the last pair): its centre at -d along (-1, 0) turned by -30 degrees.
    const double cx = -d * std::cos(-a), cy = -d * std::sin(-a) + 10;
    EXPECT_NEAR((g[1][6][0] + g[1][7][0]) / 2, cx, 1e-9);
    EXPECT_NEAR((g[1][6][1] + g[1][7][1]) / 2, cy, 1e-9);
}

}  // namespace
