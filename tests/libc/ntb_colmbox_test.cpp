// Column outline boxes, the side of an outline a ray crosses, and the
// rotation code of a column.
#include "libc/ntb/qor_ntb_beamaux.h"
#include "libc/ntb/qor_ntb_brace.h"

#include "tests/libc/ntb_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

namespace {

using ntbtest::fill;

const double kUp[3] = {0, 0, 1};
// A square 200 x 200 about the origin, clockwise from its corner of largest x
// and y: side 0 faces +x, side 1 -y, side 2 -x, side 3 +y.
const double kBox[5][3] = {{100, 100, 0}, {100, -100, 0}, {-100, -100, 0}, {-100, 100, 0}, {100, 100, 0}};

int side(int ichk, double px, double py, double ux, double uy, int n = 5, const double (*ctz)[3] = kBox)
{
    const double p[3] = {px, py, 0};
    double u[3] = {ux, uy, 0};
    const double l = std::hypot(ux, uy);
    u[0] /= l;
    u[1] /= l;
    return qor_Chenno(ichk, p, u, n, ctz, kUp);
}

TEST(CrossedSide, RayIntoTheBox)
{
    struct Case {
        const char* what;
        int ichk;
        double px, py, ux, uy;
        int hen;
    } cases[] = {
        {"straight into side 0", 1, 1000, 0, -1, 0, 0},
        {"straight into side 3", 1, 0, 1000, 0, -1, 3},
        {"the diagonal through a corner of sides 0 and 3 stays on the first", 1, 1000, 1000, -1, -1, 0},
        {"through that corner more from +y: side 3 (s1 below 0.7071)", 1, 1000, 1100, -900, -1000, 3},
        {"the diagonal through a corner of adjacent sides 0 and 1: the second", 1, 1000, -1000, -1, 1, 1},
        {"through that corner more from +x: side 0", 1, 1000, -900, -900, 800, 0},
        {"beyond the side's ends, strict", 1, 1000, 500, -1, 0, -1},
        {"beyond the side's ends, lenient", 0, 1000, 500, -1, 0, 0},
        {"two misses, strict", 1, 1000, 500, -1, -0.2, -1},
        {"two misses, lenient: the hit nearer its side's midpoint", 0, 1000, 500, -1, -0.2, 0},
        {"the line counts behind the point too: the side facing against it", 0, 1000, 0, 1, 0, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(side(c.ichk, c.px, c.py, c.ux, c.uy), c.hen) << c.what;
}

TEST(CrossedSide, OnlyTheFirstTwoCandidatesCount)
{
    // Three steps facing +x; the ray misses the first two and hits the third
    // properly, but the third candidate ends the search.
    const double comb[9][3] = {{100, 300, 0}, {100, 200, 0}, {50, 200, 0}, {50, 100, 0}, {0, 100, 0},
                               {0, 0, 0},     {-100, 0, 0},  {-100, 300, 0}, {100, 300, 0}};
    EXPECT_EQ(side(0, 1000, 50, -1, 0, 9, comb), 2);
    EXPECT_EQ(side(1, 1000, 50, -1, 0, 9, comb), -1);
}

class ColumnBox : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::vector<T_kzm_touroku> r = ntbtest::group_registry(45);
        r[1].kindType2 = KZM_KJO_COLM;
        job.load(r);
        ntbtest::empty_tables();
    }
    ntbtest::Masters job;
};

TEST_F(ColumnBox, SteelColumnBoxInPlace)
{
    T_kj_hashiralist box{};
    box.kcode = 201;
    box.size[0][0] = 300;
    box.size[0][1] = 200;
    box.size[0][2] = 9;
    fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO, {box});
    T_kj_hashirah c{};
    c.zure[0] = 10;
    const double ends[2][3] = {{5000, 3000, 100}, {5000, 3000, 4100}};
    std::memcpy(c.zahyo, ends, sizeof ends);
    T_kj_hashirah turned = c;
    turned.kaiten2 = std::numbers::pi / 6;
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {c, turned});
    double ctz[5][3];
    int nt = 0;
    // A rectangle comes back as itself, clockwise from its corner of largest x and y.
    qor_colmhougan(1, 0, 0, &nt, ctz);
    ASSERT_EQ(nt, 5);
    // The section stands 200 across x and 300 along y, moved 10 along x.
    const double want[5][2] = {{5110, 3150}, {5110, 2850}, {4910, 2850}, {4910, 3150}, {5110, 3150}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(ctz[i][0], want[i][0], 1e-9) << i;
        EXPECT_NEAR(ctz[i][1], want[i][1], 1e-9) << i;
        EXPECT_EQ(ctz[i][2], 100.0);
    }
    qor_colmhougan(1, 1, 0, &nt, ctz);
    EXPECT_EQ(ctz[0][2], 4100.0);
    // Turned by 30 degrees: the box of the turned corners.
    qor_colmhougan(1, 0, 1, &nt, ctz);
    ASSERT_EQ(nt, 5);
    const double hx = 100 * std::cos(std::numbers::pi / 6) + 150 * std::sin(std::numbers::pi / 6);
    EXPECT_NEAR(ctz[0][0] - ctz[2][0], 2 * hx, 1e-9);
    // No column: no box.
    qor_colmhougan(1, 0, 7, &nt, ctz);
    EXPECT_EQ(nt, 0);
    qor_colmhougan(1, 0, -1, &nt, ctz);
    EXPECT_EQ(nt, 0);
    // The level outline is not available at diaphragm levels.
    double txyz[COLM_LEVEL_POINT_MAX][3];
    qor_colmglvdan(1, 0, 1, 0, &nt, txyz);
    EXPECT_EQ(nt, 0);
    qor_colmglvdan(1, 0, 0, 0, &nt, txyz);
    EXPECT_EQ(nt, 5);
}

TEST_F(ColumnBox, ConcreteEncasedColumnUsesItsSkeletonOutline)
{
    // Main steel H 400 x 200 alone, placed at its steel centre (5000, 7000).
    T_kj_hashiralist list{};
    list.kcode = 1;
    list.ssize[0] = 4000;
    list.ssize[1] = 2000;
    list.ssize[2] = 80;
    list.ssize[3] = 130;
    list.basep = -1;
    fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO, {list});
    T_kj_hashirah c{};
    c.SRC = 'C';
    c.zahyo2[0] = 5000;
    c.zahyo2[1] = 7000;
    c.storif[1] = -1;
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {c});
    double ctz[5][3];
    int nt = 0;
    qor_colmhougan(1, 0, 0, &nt, ctz);
    ASSERT_EQ(nt, 5);
    const double want[5][2] = {{5100, 7200}, {5100, 6800}, {4900, 6800}, {4900, 7200}, {5100, 7200}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(ctz[i][0], want[i][0], 1e-9) << i;
        EXPECT_NEAR(ctz[i][1], want[i][1], 1e-9) << i;
        EXPECT_EQ(ctz[i][2], 0.0);
    }
    // Without joint parts the concrete boxes are the body alone.
    int cgaic[3] = {-1, -1, -1};
    double cgai[3][5][2];
    EXPECT_EQ(qor_kzdanSRC(0, 0, 0, cgaic, cgai), 0);
    EXPECT_EQ(cgaic[0], 5);
    EXPECT_EQ(cgaic[1], 0);
    EXPECT_EQ(cgaic[2], 0);
}

TEST(ColumnRotation, CodeFromSignsAndAttributes)
{
    struct Case {
        std::uint8_t a, b;
        int sx, sy, kten;
    } cases[] = {
        {0x80, 0, 1, 1, 7},  {0x80, 0, 0, 1, 8},  {0x80, 0, -1, 1, 1}, {0, 0x40, 1, 0, 6},
        {0, 0x20, -1, 0, 2}, {0x20, 0, 1, -1, 5}, {0x40, 0, 0, -1, 4}, {0x40, 0, -1, -1, 3},
        {0x80, 0, 5, 7, 9},  // other signs read as 0
        {0x80, 0x80, 0, 0, 0},  // no outward sign: 0 whatever the attributes
        {0x10, 0x01, 1, 1, 0},  // no attribute class
    };
    for (const Case& c : cases) {
        const int soto[2] = {c.sx, c.sy};
        int kten = -1;
        qor_GetColmKaitenC(c.a, c.b, soto, &kten);
        EXPECT_EQ(kten, c.kten) << int(c.a) << " " << c.sx << " " << c.sy;
    }
}

}  // namespace
