// Free curves.
#include "geometry/zx_curve.h"

#include <vector>

#include "tests/geometry/zx_expect.h"

namespace {

TEST(CMoxFreeCurve, BezierSamples)
{
    const ZxPoint2d ctrl[] = {{0, 0}, {5, 10}, {10, 0}};
    ZxPoint2d out[40];
    CMoxFreeCurve curve;
    ASSERT_EQ(curve.BezierPoints(ctrl, out, 3), 21);
    EXPECT_TRUE(Near2(out[0], {0, 0}, 0));
    EXPECT_TRUE(Near2(out[10], {5, 5}, 1e-12));
    EXPECT_TRUE(Near2(out[20], {10, 0}, 1e-12));

    curve.SetStep(8, 3);   // 1/16
    EXPECT_EQ(curve.BezierPoints(ctrl, out, 3), 17);
    EXPECT_TRUE(Near2(out[16], {10, 0}, 1e-12));
    EXPECT_TRUE(Near2(out[4], {2.5, 3.75}, 1e-12));

    CMoxFreeCurve other;
    other.SetStep(8, 1);   // one point: unchanged
    EXPECT_EQ(other.BezierPoints(ctrl, out, 3), 21);
    other.SetStep(0, 3);   // no divisions: unchanged
    other.SetStep(-4, 3);
    EXPECT_EQ(other.BezierPoints(ctrl, out, 3), 21);

    EXPECT_DOUBLE_EQ(curve.Factorial(5), 120.0);
    EXPECT_DOUBLE_EQ(curve.Factorial(0), 1.0);
    EXPECT_DOUBLE_EQ(curve.Bernstein(0.5, 1, 2), 0.5);
    EXPECT_DOUBLE_EQ(curve.Bernstein(0.0, 0, 3), 1.0);
}

TEST(CMoxFreeCurve, SplineThroughTwoAndThreePoints)
{
    CMoxFreeCurve curve;
    const ZxPoint2d line[] = {{0, 0}, {10, 0}};
    ZxPoint2d out[16];
    ASSERT_EQ(curve.SplinePoints(line, out, 2, 4), 5);
    const ZxPoint2d want[] = {{0, 0}, {2.5, 0}, {5, 0}, {7.5, 0}, {10, 0}};
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Near2(out[i], want[i], 1e-12)) << i;

    const ZxPoint2d three[] = {{0, 0}, {10, 5}, {20, 0}};
    ASSERT_EQ(curve.SplinePoints(three, out, 3, 6), 13);
    EXPECT_TRUE(Near2(out[0], three[0], 1e-12));
    EXPECT_TRUE(Near2(out[6], three[1], 1e-9));
    EXPECT_TRUE(Near2(out[12], three[2], 0));
    // Symmetric points give a symmetric curve, above the chord between them.
    EXPECT_NEAR(out[3].y, out[9].y, 1e-9);
    EXPECT_GT(out[3].y, 2.5);
}

TEST(CMoxFreeCurve, SplineUsesAtMostFiftyPoints)
{
    std::vector<ZxPoint2d> pts(60);
    std::vector<ZxPoint3d> pts3(60);
    for (int i = 0; i < 60; ++i) {
        pts[static_cast<size_t>(i)] = {10.0 * i, (i % 2) * 5.0};
        pts3[static_cast<size_t>(i)] = {10.0 * i, (i % 2) * 5.0, 1.0 * i};
    }
    const int div = 3;
    std::vector<ZxPoint2d> out(49 * div + 1);
    CMoxFreeCurve curve;
    ASSERT_EQ(curve.SplinePoints(pts.data(), out.data(), 60, div), 49 * div + 1);
    EXPECT_TRUE(Near2(out.back(), pts[49], 0));
    EXPECT_TRUE(Near2(out[div * 20], pts[20], 1e-9));

    std::vector<ZxPoint3d> out3(49 * div + 1);
    ASSERT_EQ(curve.SplinePoints3d(pts3.data(), out3.data(), 60, div), 49 * div + 1);
    EXPECT_TRUE(Near3(out3.back(), pts3[49], 0));
    EXPECT_TRUE(Near3(out3[div * 7], pts3[7], 1e-9));

    ZxPoint2d one[1];
    EXPECT_EQ(curve.SplinePoints(pts.data(), one, 1, div), 1);
    EXPECT_TRUE(Near2(one[0], pts[0], 0));
    EXPECT_EQ(curve.SplinePoints(pts.data(), one, 0, div), 0);
    EXPECT_EQ(curve.Spline(5, div), 0);   // no evaluation in progress
}

}  // namespace
