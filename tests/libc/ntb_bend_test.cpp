// The bend normal, the sides of a column box a beam faces, the flange splice
// shift of top-aligned beams and the plan helpers.
#include "libc/ntb/qor_ntb_beamaux.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(BendNormal, BisectsTheTwoDirections)
{
    const double x[3] = {1, 0, 0}, y[3] = {0, 1, 0};
    double n[3];
    EXPECT_EQ(qor_harioremag(x, x, n), 1);
    EXPECT_EQ(n[0], 1.0);
    EXPECT_EQ(qor_harioremag(x, y, n), 0);
    const double k = 1 / std::sqrt(2.0);
    EXPECT_NEAR(n[0], k, 1e-12);
    EXPECT_NEAR(n[1], k, 1e-12);
    EXPECT_NEAR(n[2], 0, 1e-12);
    // Just inside the single-precision 0.001 radians counts as straight.
    const double a = 0.0009, v[3] = {std::cos(a), std::sin(a), 0};
    EXPECT_EQ(qor_harioremag(x, v, n), 1);
}

// A square box 200 x 200 about (1000, 0): sides 0 (+x), 1 (-y), 2 (-x), 3 (+y).
const double kBox[5][2] = {{1100, 100}, {1100, -100}, {900, -100}, {900, 100}, {1100, 100}};

TEST(FacingSides, BeamAlongXFacesOneSide)
{
    const double gs[2] = {1000, 0}, ge[2] = {6000, 0};
    int hen[2], tan[2][2];
    EXPECT_EQ(qor_hari_turahen(0, 0, gs, ge, kBox, hen, tan), 0);
    EXPECT_EQ(hen[0], 0);
    EXPECT_EQ(hen[1], -1);
    EXPECT_EQ(tan[0][0], 0);
    EXPECT_EQ(tan[0][1], 1);
    // At the far end the beam comes in the other way: side 2, corners reversed.
    const double fs[2] = {-4000, 0}, fe[2] = {1000, 0};
    qor_hari_turahen(1, 0, fs, fe, kBox, hen, tan);
    EXPECT_EQ(hen[0], 2);
    EXPECT_EQ(hen[1], -1);
    EXPECT_EQ(tan[0][0], 3);
    EXPECT_EQ(tan[0][1], 2);
}

TEST(FacingSides, DiagonalBeamOrderedByTheComponent)
{
    // Along (1, 1): sides 0 and 3 face it equally; the compared component decides.
    const double gs[2] = {1000, 0}, ge[2] = {2000, 1000};
    int hen[2], tan[2][2];
    qor_hari_turahen(0, 0, gs, ge, kBox, hen, tan);
    EXPECT_EQ(hen[0], 0);  // xyflg 0: side 0's outward direction has the larger x
    EXPECT_EQ(hen[1], 3);
    EXPECT_EQ(tan[0][0], 0);
    EXPECT_EQ(tan[0][1], 1);
    EXPECT_EQ(tan[1][0], 3);
    EXPECT_EQ(tan[1][1], 4);
    qor_hari_turahen(0, 1, gs, ge, kBox, hen, tan);
    EXPECT_EQ(hen[0], 3);  // xyflg 1: side 3's has the larger y
    EXPECT_EQ(hen[1], 0);
    EXPECT_EQ(tan[0][0], 3);
    // Steeper than 45 degrees: side 3 faces more squarely.
    const double steep[2] = {1500, 1000};
    qor_hari_turahen(0, 0, gs, steep, kBox, hen, tan);
    EXPECT_EQ(hen[0], 3);
    EXPECT_EQ(hen[1], 0);
    const double flat[2] = {2000, 500};
    qor_hari_turahen(0, 0, gs, flat, kBox, hen, tan);
    EXPECT_EQ(hen[0], 0);
    EXPECT_EQ(hen[1], 3);
}

TEST(FacingSides, DiamondBoxTiesOnBothComponents)
{
    // A box turned 45 degrees: a beam along +x faces sides 0 and 3 alike, and
    // their outward directions share the size of both components.
    const double diamond[5][2] = {{100, 0}, {0, -100}, {-100, 0}, {0, 100}, {100, 0}};
    const double gs[2] = {0, 0}, ge[2] = {5000, 0};
    int hen[2], tan[2][2];
    qor_hari_turahen(0, 0, gs, ge, diamond, hen, tan);
    EXPECT_EQ(hen[0], 3);  // xyflg 0: the second side's larger y puts it first
    EXPECT_EQ(hen[1], 0);
    qor_hari_turahen(0, 1, gs, ge, diamond, hen, tan);
    EXPECT_EQ(hen[0], 0);  // xyflg 1: equal x keeps the order
    EXPECT_EQ(hen[1], 3);
}

TEST(SpliceShift, TopAlignedFlanges)
{
    struct Case {
        int udflg, inout;
        double h1, h2, d, e, ofs;
        int ret;
    } cases[] = {
        {0, 1, 600, 400, 22, 16, 0, 0},   // upright, inner: no shift
        {0, 0, 600, 400, 22, 16, -22, 1},
        {0, 0, 600, 400, 16, 16.05, -16.05, 1},  // d not above e + 0.1
        {1, 0, 600, 400, 22, 16, 216, 1},
        {1, 1, 600, 400, 22, 16, 0, 0},
        {1, 0, 400, 400.05, 0.05, 16, 0.05, 0},  // within 0.1: reported as none
        {1, 1, 400, 500, 22, 16, -100, 1},
    };
    for (const Case& c : cases) {
        double ofs = 99;
        EXPECT_EQ(qor_hari_TenbaAwaseFlangeSpl(c.udflg, c.inout, c.h1, c.h2, c.d, c.e, &ofs), c.ret);
        EXPECT_NEAR(ofs, c.ofs, 1e-9);
    }
}

TEST(PlanHelpers, LocalFrameAndStretchedLines)
{
    const double o[2] = {100, 100}, u[2] = {0, 1}, p[2] = {90, 150};
    double l[2];
    zx_to_local2d(o, u, p, l);
    EXPECT_EQ(l[0], 50.0);
    EXPECT_EQ(l[1], 10.0);
    double x1, y1, x2, y2;
    zx_extend_line2d(0, 5, 10, 5, &x1, &y1, &x2, &y2, 0, 0.1);
    EXPECT_EQ(x1, -1e8);
    EXPECT_EQ(y1, 5.0);
    EXPECT_EQ(x2, 1e8);
    EXPECT_EQ(y2, 5.0);
    zx_extend_line2d(0, 10, 0, 5, &x1, &y1, &x2, &y2, 2, 0.1);  // vertical, downward, only the second
    EXPECT_EQ(y1, 10.0);
    EXPECT_EQ(y2, -1e8);
    zx_extend_line2d(0, 0, 10, 20, &x1, &y1, &x2, &y2, 1, 0.1);  // oblique: y reaches the bound first
    EXPECT_EQ(y1, -1e8);
    EXPECT_DOUBLE_EQ(x1, -5e7);
    EXPECT_EQ(x2, 10.0);
    zx_extend_line2d(3, 3, 3, 3, &x1, &y1, &x2, &y2, 0, 0.1);  // a point: corner to corner
    EXPECT_EQ(x1, 1e8);
    EXPECT_EQ(y1, 1e8);
    EXPECT_EQ(x2, -1e8);
    EXPECT_EQ(y2, -1e8);
}

}  // namespace
