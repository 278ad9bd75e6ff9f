// Plane coefficients of closed polygons.
#include "libc/mbk/qor_mbk.h"

#include <gtest/gtest.h>

namespace {

TEST(MbkPlane, ClockwiseSideNormalAndOffset)
{
    // The unit square seen from +z runs counter-clockwise: its normal points down.
    const double sq[5][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}};
    double k[4] = {9, 9, 9, 9};
    short code = 9;
    qor_mbk_0100(5, sq, k, &code);
    EXPECT_EQ(code, 0);
    EXPECT_DOUBLE_EQ(k[0], 0.0);
    EXPECT_DOUBLE_EQ(k[1], 0.0);
    EXPECT_DOUBLE_EQ(k[2], -1.0);
    EXPECT_DOUBLE_EQ(k[3], 0.0);

    // A vertical face at x = 50: d carries the offset.
    const double wall[5][3] = {{50, 0, 0}, {50, 0, 100}, {50, 200, 100}, {50, 200, 0}, {50, 0, 0}};
    qor_mbk_0100(5, wall, k, &code);
    EXPECT_EQ(code, 0);
    EXPECT_DOUBLE_EQ(k[0], 1.0);
    EXPECT_DOUBLE_EQ(k[3], -50.0);
}

TEST(MbkPlane, DegenerateAndNonPlanarPolygons)
{
    double k[4] = {9, 9, 9, 9};
    short code = 9;
    // Area 0.1 or less: code 1 and no plane.
    const double thin[5][3] = {{0, 0, 0}, {1, 0, 0}, {1, 0.1, 0}, {0, 0.1, 0}, {0, 0, 0}};
    qor_mbk_0100(5, thin, k, &code);
    EXPECT_EQ(code, 1);
    for (double v : k) EXPECT_EQ(v, 0.0);
    qor_mbk_0100(0, nullptr, k, &code);
    EXPECT_EQ(code, 1);

    // One point 0.2 off the plane of the others (on an edge, so that it
    // hardly tilts the plane): code 1, the plane kept.
    const double bent[6][3] = {{0, 0, 0}, {50, 0, 0.2}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}, {0, 0, 0}};
    qor_mbk_0100(6, bent, k, &code);
    EXPECT_EQ(code, 1);
    EXPECT_NEAR(k[2], -1.0, 1e-5);
    // Within 0.1 it still counts as planar.
    const double flat[6][3] = {{0, 0, 0}, {50, 0, 0.05}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}, {0, 0, 0}};
    qor_mbk_0100(6, flat, k, &code);
    EXPECT_EQ(code, 0);
}

}  // namespace
