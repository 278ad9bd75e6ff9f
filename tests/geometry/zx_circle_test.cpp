// Circles and arcs.
#include "geometry/zx_circle.h"

#include <cmath>

#include "tests/geometry/zx_expect.h"

namespace {

constexpr double kPi = 3.141592653589793;
const double kRoot3 = std::sqrt(3.0);

TEST(Zxa602, LineAgainstCircleWithinTolerance)
{
    struct Case { ZxPoint2d c; int want; ZxPoint2d p0, p1; };
    const Case cases[] = {
        {{0, 0}, 2, {10, 0}, {-10, 0}},   // ahead along p1 -> p2 first
        {{0, 9.95}, 1, {0, 0}, {}},       // distance within tol of r: tangent at the foot
        {{0, 10.2}, 0, {}, {}},
    };
    for (const auto& c : cases) {
        ZxPoint2d out[2] = {{99, 99}, {99, 99}};
        EXPECT_EQ(zxa602({-20, 0}, {20, 0}, 10, c.c, 0.1, out), c.want) << c.c;
        if (c.want >= 1) {
            EXPECT_TRUE(Near2(out[0], c.p0, 1e-12)) << c.c;
        }
        if (c.want == 2) {
            EXPECT_TRUE(Near2(out[1], c.p1, 1e-12)) << c.c;
        }
    }
    ZxPoint2d out[2];
    EXPECT_EQ(zxa602({3, 3}, {3.05, 3}, 10, {0, 0}, 0.1, out), -1);
}

TEST(ZxCircleLineIntersect2d, NearTangentLines)
{
    ZxPoint2d out[2];
    // 9.85 + 0.1 < 10: two crossings either side of the foot.
    ASSERT_EQ(zx_circle_line_intersect2d({0, 0}, {1, 0}, 10, {0, 9.85}, 0.1, out), 2);
    const double s = std::sqrt(100 - 9.85 * 9.85);
    EXPECT_NEAR(s, 1.7255, 1e-4);
    EXPECT_TRUE(Near2(out[0], {s, 0}, 1e-12));
    EXPECT_TRUE(Near2(out[1], {-s, 0}, 1e-12));
    EXPECT_EQ(zx_circle_line_intersect2d({0, 0}, {1, 0}, 10, {0, 9.95}, 0.1, out), 1);
    EXPECT_TRUE(Near2(out[0], {0, 0}));
    // A circle smaller than tol is only touched.
    EXPECT_EQ(zx_circle_line_intersect2d({0, 0}, {1, 0}, 0.01, {0, 0}, 0.1, out), 1);
}

TEST(ZxPointInArc2d, AngularRangeAndEnds)
{
    struct Case { double end; ZxPoint2d p; double r; int want; };
    const Case cases[] = {
        {kPi / 2, {7, 7}, 10, 1},
        {kPi / 2, {-7, 7}, 10, 0},
        {kPi / 2, {10, 0.05}, 10, 2},
        {kPi / 2, {0.05, 10}, 10, 3},
        {kPi / 2, {1, 1}, 10, 1},           // only the angle counts, not the radius
        {kPi / 2, {7, 7}, 0.0005, -1},
        {3 * kPi / 2, {-7, -7}, 10, 1},     // more than half a turn
        {3 * kPi / 2, {7, -7}, 10, 0},
        {3 * kPi / 2, {-7, 7}, 10, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(zx_point_in_arc2d(c.r, 0, c.end, {0, 0}, c.p, 0.1), c.want) << c.p << " end " << c.end;
    }
}

TEST(ZxArcLineIntersect2d, KeepsOnlyPointsOnTheArc)
{
    ZxPoint2d out[2];
    // Quarter arc: only the right crossing lies on it.
    ASSERT_EQ(zx_arc_line_intersect2d({-20, 5}, {20, 5}, 10, 0, kPi / 2, {0, 0}, 0.1, out), 2);
    EXPECT_TRUE(Near2(out[0], {5 * kRoot3, 5}, 1e-12));
    // Upper half: both, in the line's order.
    ASSERT_EQ(zx_arc_line_intersect2d({-20, 5}, {20, 5}, 10, 0, kPi, {0, 0}, 0.1, out), 3);
    EXPECT_TRUE(Near2(out[0], {5 * kRoot3, 5}, 1e-12));
    EXPECT_TRUE(Near2(out[1], {-5 * kRoot3, 5}, 1e-12));
    // Lower half: none; a line that misses: 0.
    EXPECT_EQ(zx_arc_line_intersect2d({-20, 5}, {20, 5}, 10, kPi, 2 * kPi, {0, 0}, 0.1, out), 0);
    EXPECT_EQ(zx_arc_line_intersect2d({-20, 15}, {20, 15}, 10, 0, kPi, {0, 0}, 0.1, out), 0);
    // Tangent at the arc's end point: 3 with one point.
    EXPECT_EQ(zx_arc_line_intersect2d({-20, 10}, {20, 10}, 10, 0, kPi / 2, {0, 0}, 0.1, out), 3);
    EXPECT_TRUE(Near2(out[0], {0, 10}, 1e-12));
    EXPECT_EQ(zx_arc_line_intersect2d({-20, 5}, {20, 5}, 0.0005, 0, kPi, {0, 0}, 0.1, out), 0);
    EXPECT_EQ(zx_arc_line_intersect2d({-20, 0}, {20, 0}, 0.0005, 0, kPi, {0, 0}, 0.1, out), -1);
}

TEST(ZxCircleTangentPoints2d, OutsideOnAndInside)
{
    ZxPoint2d pts[2];
    ZxVector2d dirs[2];
    ASSERT_EQ(zx_circle_tangent_points2d({20, 0}, 10, {0, 0}, 0.1, pts, dirs), 0);
    EXPECT_TRUE(Near2(pts[0], {5, -5 * kRoot3}, 1e-9));
    EXPECT_TRUE(Near2(pts[1], {5, 5 * kRoot3}, 1e-9));
    EXPECT_TRUE(Near2(dirs[0], {-kRoot3 / 2, -0.5}, 1e-12));
    ASSERT_EQ(zx_circle_tangent_points2d({10.05, 0}, 10, {0, 0}, 0.1, pts, dirs), 1);
    EXPECT_TRUE(Near2(pts[0], {10.05, 0}));
    EXPECT_TRUE(Near2(dirs[0], {0, 1}));
    EXPECT_EQ(zx_circle_tangent_points2d({5, 0}, 10, {0, 0}, 0.1, pts, dirs), -1);
}

TEST(ZxCircleCentre2pts2d, RadiusAgainstHalfChord)
{
    struct Case { ZxPoint2d p2; double r; int side; int want; ZxPoint2d c; };
    const Case cases[] = {
        {{10, 0}, 5, 1, 0, {5, 0}},
        {{10, 0}, 4.95, 1, 0, {5, 0}},    // within tol below half the chord: the midpoint
        {{10, 0}, 4.8, 1, 3, {}},
        {{10, 0}, 13, 1, 0, {5, 12}},     // left of p1 -> p2
        {{10, 0}, 13, -1, 0, {5, -12}},
        {{0.05, 0}, 13, 1, 1, {}},
        {{10, 0}, 0.05, 1, 2, {}},
    };
    for (const auto& c : cases) {
        ZxPoint2d out{99, 99};
        EXPECT_EQ(zx_circle_centre_2pts2d({0, 0}, c.p2, c.r, c.side, 0.1, &out), c.want) << c.r;
        if (c.want == 0) {
            EXPECT_TRUE(Near2(out, c.c, 1e-12)) << c.r;
        }
    }
}

TEST(ZxFillet2d, CornerOfTwoLines)
{
    ZxPoint2d t1{}, t2{}, c{};
    ASSERT_EQ(zx_fillet2d({0, 0}, {1, 0}, {10, 0}, {0, 1}, 2, 1e-6, &t1, &t2, &c), 0);
    EXPECT_TRUE(Near2(t1, {8, 0}, 1e-12));
    EXPECT_TRUE(Near2(t2, {10, 2}, 1e-12));
    EXPECT_TRUE(Near2(c, {8, 2}, 1e-12));
    // Turning right: the centre lies on the right.
    ASSERT_EQ(zx_fillet2d({0, 0}, {1, 0}, {10, 0}, {0, -1}, 2, 1e-6, &t1, &t2, &c), 0);
    EXPECT_TRUE(Near2(c, {8, -2}, 1e-12));
    ZxPoint2d keep{7, 7};
    EXPECT_EQ(zx_fillet2d({0, 0}, {1, 0}, {0, 5}, {-1, 0}, 2, 1e-6, &keep, &keep, &keep), 1);
    EXPECT_TRUE(Near2(keep, {7, 7}, 0));
}

TEST(ZxLineCircleIntersect3d, CylinderCrossings)
{
    const ZxVector3d up{0, 0, 1};
    ZxPoint3d pts[2];
    ZxVector3d dirs[2];
    EXPECT_EQ(zx_line_circle_intersect3d({3, 0, -5}, {0, 0, 1}, 10, {0, 0, 0}, up, 0.1, 1e-6, pts, dirs), 0);
    EXPECT_EQ(zx_line_circle_intersect3d({3, 0, -5}, {0, 0, -1}, 10, {0, 0, 0}, up, 0.1, 1e-6, pts, dirs), 0);

    // In the circle's plane.
    ASSERT_EQ(zx_line_circle_intersect3d({-20, 0, 0}, {1, 0, 0}, 10, {0, 0, 0}, up, 0.1, 1e-6, pts, dirs), 2);
    EXPECT_TRUE(Near3(pts[0], {10, 0, 0}, 1e-12));
    EXPECT_TRUE(Near3(pts[1], {-10, 0, 0}, 1e-12));
    EXPECT_TRUE(Near3(dirs[0], {1, 0, 0}, 1e-12));
    EXPECT_TRUE(Near3(dirs[1], {-1, 0, 0}, 1e-12));

    // Oblique through the centre at 45 degrees: the cylinder at height +-10.
    const double h = std::sqrt(0.5);
    ASSERT_EQ(zx_line_circle_intersect3d({-20, 0, -20}, {h, 0, h}, 10, {0, 0, 0}, up, 0.1, 1e-6, pts, dirs), 2);
    EXPECT_TRUE(Near3(pts[0], {10, 0, 10}, 1e-9));
    EXPECT_TRUE(Near3(pts[1], {-10, 0, -10}, 1e-9));

    ZxPoint3d far{};
    ZxVector3d dir{};
    EXPECT_EQ(zx_line_circle_far_point3d({-20, 0, -20}, {h, 0, h}, 10, {0, 0, 0}, up, 0.1, 1e-6, &far, &dir), 2);
    EXPECT_TRUE(Near3(far, {10, 0, 10}, 1e-9));
    EXPECT_TRUE(Near3(dir, {1, 0, 0}, 1e-12));
    EXPECT_EQ(zx_line_circle_far_point3d({20, 0, -20}, {-h, 0, h}, 10, {0, 0, 0}, up, 0.1, 1e-6, &far, &dir), 2);
    EXPECT_TRUE(Near3(far, {-10, 0, 10}, 1e-9));
    EXPECT_EQ(zx_line_circle_far_point3d({-20, 30, 0}, {1, 0, 0}, 10, {0, 0, 0}, up, 0.1, 1e-6, &far, &dir), 0);
    EXPECT_TRUE(Near3(far, {-20, 30, 0}, 0));
    EXPECT_TRUE(Near3(dir, {1, 0, 0}, 0));
}

TEST(ZxPlaneCircleIntersect3d, TwoPointsOrNone)
{
    ZxPoint3d out[2];
    ASSERT_EQ(zx_plane_circle_intersect3d({10, 0, 0}, nullptr, {0, 10, 0}, {0, 0, 0}, 10, {5, 0, 0},
                                          {1, 0, 0}, 0.1, out), 0);
    const double y = 5 * kRoot3;
    EXPECT_NEAR(out[0].x, 5, 1e-9);
    EXPECT_NEAR(std::fabs(out[0].y), y, 1e-9);
    EXPECT_NEAR(out[0].y, -out[1].y, 1e-9);
    EXPECT_NEAR(out[1].z, 0, 1e-9);
    EXPECT_EQ(zx_plane_circle_intersect3d({10, 0, 0}, nullptr, {0, 10, 0}, {0, 0, 0}, 10, {20, 0, 0},
                                          {1, 0, 0}, 0.1, out), 1);
    // A cutting plane parallel to the circle's plane.
    EXPECT_EQ(zx_plane_circle_intersect3d({10, 0, 0}, nullptr, {0, 10, 0}, {0, 0, 0}, 10, {0, 0, 1},
                                          {0, 0, 1}, 0.1, out), 1);
}

TEST(ZxCylinderPlaneEllipse3d, SemiAxesOfAnObliqueCut)
{
    const double s = std::sin(kPi / 3), c = std::cos(kPi / 3);
    ZxPoint3d centre{};
    ZxVector3d axes[3];
    double semi[2];
    ASSERT_EQ(zx_cylinder_plane_ellipse3d({0, 0, 5}, {0, 0, 1}, 10, {0, 0, 0}, {s, 0, c}, 1e-6,
                                          &centre, axes, semi), 0);
    EXPECT_NEAR(semi[0], 20, 1e-9);
    EXPECT_NEAR(semi[1], 10, 1e-12);
    EXPECT_TRUE(Near3(centre, {10 * s, 0, 5}, 1e-9));
    EXPECT_TRUE(Near3(axes[0], {1, 0, 0}, 1e-12));
    EXPECT_TRUE(Near3(axes[1], {0, 1, 0}, 1e-12));
    EXPECT_TRUE(Near3(axes[2], {0, 0, 1}, 0));
    EXPECT_EQ(zx_cylinder_plane_ellipse3d({0, 0, 5}, {0, 0, 1}, 10, {0, 0, 0}, {0, 0, -1}, 1e-6,
                                          &centre, axes, semi), 1);
}

TEST(Zxe005, CircleThroughThreePoints)
{
    ZxPoint3d c{};
    double r = -1;
    int st = -1;
    zxe005({10, 0, 5}, {0, 10, 5}, {-10, 0, 5}, 0.1, &c, &r, &st);
    EXPECT_EQ(st, 0);
    EXPECT_TRUE(Near3(c, {0, 0, 5}, 1e-9));
    EXPECT_NEAR(r, 10, 1e-9);
    // A circle in a vertical plane.
    zxe005({0, 0, 0}, {0, 5, 5}, {0, 10, 0}, 0.1, &c, &r, &st);
    EXPECT_EQ(st, 0);
    EXPECT_TRUE(Near3(c, {0, 5, 0}, 1e-9));
    EXPECT_NEAR(r, 5, 1e-9);

    zxe005({0, 0, 0}, {0.05, 0, 0}, {0, 10, 0}, 0.1, &c, &r, &st);
    EXPECT_EQ(st, 1);
    EXPECT_TRUE(Near3(c, {0, 0, 0}, 0));
    EXPECT_EQ(r, 0);
    zxe005({0, 0, 0}, {5, 0.05, 0}, {10, 0, 0}, 0.1, &c, &r, &st);
    EXPECT_EQ(st, 2);
}

TEST(ZxDivideArc3d, EqualStepsThroughTheMiddlePoint)
{
    const double q = 10 * std::sqrt(0.5);
    struct Case { const char* name; ZxPoint3d p0, pm, p1; int n; ZxPoint3d inner[2]; };
    const Case cases[] = {
        {"quarter", {10, 0, 0}, {q, q, 0}, {0, 10, 0}, 2, {{q, q, 0}, {}}},
        // More than half a turn: the arc through the middle point, the long way.
        {"three quarters", {10, 0, 0}, {-q, q, 0}, {0, -10, 0}, 3, {{0, 10, 0}, {-10, 0, 0}}},
        {"three quarters clockwise", {10, 0, 0}, {-q, -q, 0}, {0, 10, 0}, 3, {{0, -10, 0}, {-10, 0, 0}}},
        // Ends on one diameter: the side of the middle point.
        {"half above", {10, 0, 0}, {0, 10, 0}, {-10, 0, 0}, 2, {{0, 10, 0}, {}}},
        {"half below", {10, 0, 0}, {0, -10, 0}, {-10, 0, 0}, 2, {{0, -10, 0}, {}}},
        // In a vertical plane.
        {"vertical", {0, 10, 0}, {0, q, q}, {0, 0, 10}, 2, {{0, q, q}, {}}},
    };
    for (const auto& c : cases) {
        ZxPoint3d pts[4];
        int st = -1;
        zx_divide_arc3d(c.p0, c.pm, c.p1, c.n, {0, 0, 0}, 10, 0.001, pts, &st);
        ASSERT_EQ(st, 0) << c.name;
        EXPECT_TRUE(Near3(pts[0], c.p0, 0)) << c.name;
        EXPECT_TRUE(Near3(pts[c.n], c.p1, 0)) << c.name;
        for (int k = 1; k < c.n; ++k) EXPECT_TRUE(Near3(pts[k], c.inner[k - 1], 1e-9)) << c.name << " " << k;
    }
    ZxPoint3d pts[3] = {{7, 7, 7}, {7, 7, 7}, {7, 7, 7}};
    int st = -1;
    zx_divide_arc3d({10, 0, 0}, {0, 10, 0}, {10, 0.0005, 0}, 2, {0, 0, 0}, 10, 0.001, pts, &st);
    EXPECT_EQ(st, 1);
    zx_divide_arc3d({10, 0, 0}, {0, 10, 0}, {-10, 0, 0}, 0, {0, 0, 0}, 10, 0.001, pts, &st);
    EXPECT_EQ(st, 2);
    EXPECT_TRUE(Near3(pts[0], {7, 7, 7}, 0));
}

}  // namespace
