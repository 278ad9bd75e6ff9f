#include "geometry/zx_vector.h"

#include <cmath>
#include <limits>

#include "geometry/zx_scalar.h"
#include "geometry/zx_transform.h"
#include "platform/numeric.h"
#include "tests/geometry/zx_expect.h"
#include "tests/support/test_support.h"

namespace {

constexpr double kPi = 3.141592653589793;

TEST(ZxDist2dTol, AxisShortcutAndFlag)
{
    struct Case { double x2, y2, tol, dist; int flag; };
    const Case cases[] = {
        {0.05, 7.0, 0.1, 7.0, 0},    // x within tol: measured along y only
        {7.0, 0.05, 0.1, 7.0, 0},    // y within tol: along x only
        {0.05, 0.05, 0.1, 0.05, 1},
        {3.0, 4.0, 0.1, 5.0, 0},     // neither: Euclidean
        {0.0, 0.1, 0.1, 0.1, 1},     // inclusive
    };
    for (const auto& c : cases) {
        double dist = -1.0;
        int flag = -1;
        zx_dist2d_tol(0.0, 0.0, c.x2, c.y2, c.tol, &dist, &flag);
        EXPECT_DOUBLE_EQ(dist, c.dist) << c.x2 << "," << c.y2;
        EXPECT_EQ(flag, c.flag) << c.x2 << "," << c.y2;
    }
}

TEST(ZxDist2dTol, BatchToleranceIsSinglePrecisionWidened)
{
    EXPECT_EQ(qor::kTolBatch, 0.10000000149011612);
    // A gap between 0.1 and the widened 0.1f is "within" only for the batch value.
    double dist = 0.0;
    int flag = 0;
    zx_dist2d_tol(0.0, 0.0, 0.0, 0.100000001, qor::kTolBatch, &dist, &flag);
    EXPECT_EQ(flag, 1);
    zx_dist2d_tol(0.0, 0.0, 0.0, 0.100000001, 0.1, &dist, &flag);
    EXPECT_EQ(flag, 0);
}

// Rows exactly at the tolerance and one ulp either side, for the batch and the
// point tolerance. The points start at 0, so the differences are exact.
TEST(ZxDist2dTol, InclusiveExactlyAtTheTolerance)
{
    for (const double t : {qor::kTolBatch, qor::kTolPoint}) {
        struct Case { const char* what; double x2, y2, dist; int flag; };
        const Case cases[] = {
            {"y at tol", 0, t, t, 1},
            {"y one ulp beyond", 0, UlpAbove(t), UlpAbove(t), 0},
            {"y one ulp inside", 0, UlpBelow(t), UlpBelow(t), 1},
            {"x at tol: measured along y", t, t / 2, t / 2, 1},
            {"x one ulp beyond: measured along x", UlpAbove(t), t / 2, UlpAbove(t), 0},
            {"x within, y at tol", t / 2, t, t, 1},
        };
        for (const auto& c : cases) {
            double dist = -1.0;
            int flag = -1;
            zx_dist2d_tol(0.0, 0.0, c.x2, c.y2, t, &dist, &flag);
            EXPECT_EQ(dist, c.dist) << c.what << ", tol " << t;
            EXPECT_EQ(flag, c.flag) << c.what << ", tol " << t;
        }
    }
}

TEST(ZxDist3dTol, InclusiveExactlyAtTheTolerance)
{
    for (const double t : {qor::kTolBatch, qor::kTolPoint}) {
        struct Case { double d; int flag; };
        const Case cases[] = {{t, 1}, {UlpAbove(t), 0}, {UlpBelow(t), 1}};
        for (const auto& c : cases) {
            for (int axis = 0; axis < 3; ++axis) {
                const double p[3] = {axis == 0 ? c.d : 0, axis == 1 ? c.d : 0, axis == 2 ? c.d : 0};
                double dist = -1.0;
                int flag = -1;
                zx_dist3d_tol(0, 0, 0, p[0], p[1], p[2], t, &dist, &flag);
                EXPECT_EQ(dist, c.d) << "axis " << axis << ", tol " << t;
                EXPECT_EQ(flag, c.flag) << c.d << " on axis " << axis << ", tol " << t;
            }
        }
    }
}

TEST(ZxDirectionCode2d, EightWayCodes)
{
    const double r = std::sqrt(0.5);
    struct Case { double x, y; int code; double ux, uy; };
    const Case cases[] = {
        {5, 0, 1, 1, 0},   {5, 5, 2, r, r},     {0, 5, 3, 0, 1},   {-5, 5, 4, -r, r},
        {-5, 0, 5, -1, 0}, {-5, -5, 6, -r, -r}, {0, -5, 7, 0, -1}, {5, -5, 8, r, -r},
        {0.05, 0.05, 0, 0, 0},                   // shorter than tol
        {5, 0.05, 1, 5 / std::hypot(5, 0.05), 0.05 / std::hypot(5, 0.05)},  // row part 0
    };
    for (const auto& c : cases) {
        double ux = 9, uy = 9;
        int code = -1;
        zx_direction_code2d(0, 0, c.x, c.y, 0.1, &ux, &uy, &code);
        EXPECT_EQ(code, c.code) << c.x << "," << c.y;
        EXPECT_TRUE(Near2({ux, uy}, {c.ux, c.uy}, 1e-12)) << c.x << "," << c.y;
    }
}

TEST(ZxAxisDirection2d, FourWayCodes)
{
    struct Case { int code; ZxVector2d want; };
    const Case cases[] = {{1, {1, 0}}, {2, {0, 1}}, {3, {-1, 0}}, {-1, {-1, 0}}, {4, {0, -1}},
                          {-2, {0, -1}}, {7, {1, 0}}, {0, {1, 0}}};
    for (const auto& c : cases) {
        ZxVector2d out{9, 9};
        zx_axis_direction2d(c.code, &out);
        EXPECT_TRUE(Near2(out, c.want, 0)) << "code " << c.code;
    }
}

TEST(ZxSameVector2d, SameOppositeOrNeither)
{
    struct Case { ZxVector2d u, v; int want; };
    const Case cases[] = {
        {{1, 0}, {-1, 0}, 2},
        {{1, 0}, {0, 1}, 0},
        {{1, 0}, {1, 0.0005}, 1},
        {{1, 0}, {2, 0}, 0},   // lengths differ
    };
    for (const auto& c : cases) {
        EXPECT_EQ(zx_same_vector2d(c.u, c.v, 0.001), c.want) << c.v;
        EXPECT_EQ(zx_same_vector2d_xy(c.u.x, c.u.y, c.v.x, c.v.y, 0.001), c.want) << c.v;
    }
}

TEST(ZxIsParallel, StrictAndOppositeCounts)
{
    EXPECT_EQ(zx_is_parallel2d({1, 0}, {-1, 0}, 1e-6), 1);
    EXPECT_EQ(zx_is_parallel2d({1, 0}, {0, 1}, 1e-6), 0);
    // |1 - |u.v|| = 0.5 is not strictly below 0.5.
    EXPECT_EQ(zx_is_parallel2d_xy(1, 0, 0.5, 0, 0.5), 0);
    EXPECT_EQ(zx_is_parallel3d({0, 0, 1}, {0, 0, -1}, 1e-6), 1);
    EXPECT_EQ(zx_is_parallel3d({0, 0, 1}, {0, 1, 0}, 1e-6), 0);
}

TEST(ZxSameVector2d, InclusiveExactlyAtTheTolerance)
{
    for (const double t : {qor::kTolBatch, qor::kTolPoint}) {
        struct Case { const char* what; ZxVector2d u, v; int want; };
        const Case cases[] = {
            {"x at tol", {0, 1}, {t, 1}, 1},
            {"x one ulp beyond", {0, 1}, {UlpAbove(t), 1}, 0},
            {"y at tol", {1, 0}, {1, t}, 1},
            {"y one ulp beyond", {1, 0}, {1, UlpAbove(t)}, 0},
            {"opposite, y at tol", {1, 0}, {-1, t}, 2},
            {"opposite, y one ulp beyond", {1, 0}, {-1, UlpAbove(t)}, 0},
        };
        for (const auto& c : cases) {
            EXPECT_EQ(zx_same_vector2d(c.u, c.v, t), c.want) << c.what << ", tol " << t;
        }
    }
}

// |1 - |u.v|| < tol strictly. The tolerances are binary fractions, so that
// 1 - tol is exact: the batch tolerance (0.1f) and 2^-20 in place of 1e-6.
TEST(ZxIsParallel, StrictExactlyAtTheTolerance)
{
    for (const double t : {qor::kTolBatch, std::ldexp(1.0, -20)}) {
        const double c_at = 1.0 - t;
        ASSERT_EQ(1.0 - c_at, t);
        struct Case { const char* what; double c; int want; };
        const Case cases[] = {
            {"at tol", c_at, 0},
            {"one ulp inside", UlpAbove(c_at), 1},
            {"one ulp beyond", UlpBelow(c_at), 0},
            {"opposite at tol", -c_at, 0},
            {"opposite one ulp inside", -UlpAbove(c_at), 1},
        };
        for (const auto& c : cases) {
            const double s = std::sqrt(1.0 - c.c * c.c);  // v a unit vector at cos c from u
            EXPECT_EQ(zx_is_parallel2d({1, 0}, {c.c, s}, t), c.want) << c.what << ", tol " << t;
            EXPECT_EQ(zx_is_parallel2d_xy(1, 0, c.c, s, t), c.want) << c.what << ", tol " << t;
            EXPECT_EQ(zx_is_parallel3d({0, 0, 1}, {s, 0, c.c}, t), c.want) << c.what << ", tol " << t;
        }
    }
}

TEST(ZxSignedAngle, SignThresholdsAndZeroVector)
{
    double out = 0;
    EXPECT_DOUBLE_EQ(zx_signed_angle2d({1, 0}, {0, -1}, &out), -kPi / 2);
    EXPECT_DOUBLE_EQ(out, -kPi / 2);
    EXPECT_DOUBLE_EQ(zx_signed_angle2d({0, 0}, {0, -1}, &out), kPi / 2);
    EXPECT_DOUBLE_EQ(zx_signed_angle2d({1, 0}, {-1, 0}, &out), kPi);

    zx_signed_angle2d_xy(1, 0, 0, -1, &out);
    EXPECT_DOUBLE_EQ(out, -kPi / 2);
    zx_signed_angle2d_xy(1, 0, 1, 1e-7, &out);
    EXPECT_NEAR(out, 1e-7, 2e-9);   // positive: cross 1e-7 is not below -1e-6 (acos near 1 is coarse)

    // A cross product of -5e-6 turns the angle negative only for the finer
    // threshold of the coordinate form.
    zx_signed_angle2d({1, 0}, {1, -5e-6}, &out);
    EXPECT_GT(out, 0.0);
    zx_signed_angle2d_xy(1, 0, 1, -5e-6, &out);
    EXPECT_LT(out, 0.0);
}

TEST(Zxa206, AngleAtTheMiddlePoint)
{
    struct Case { double x3, y3; double deg_signed, deg_360; int status; const char* what; };
    const Case cases[] = {
        {20, 0, 180, 180, 0, "straight on"},
        {5, 0, 0, 0, 0, "turning back"},
        {10, -10, 90, 90, 0, "right turn"},
        {10, 10, -90, 270, 0, "left turn"},
        {0, 0, 0, 0, 1, "P3 on P1"},
        {10, 0.05, 0, 0, 1, "P3 on P2 within tol"},
        {20, 10, -135, 225, 0, "left turn of 45"},
    };
    for (const auto& c : cases) {
        double ds = 99, d360 = 99;
        int status = -1;
        zxa206(0, 0, 10, 0, c.x3, c.y3, 0.1, &ds, &d360, &status);
        EXPECT_EQ(status, c.status) << c.what;
        EXPECT_NEAR(ds, c.deg_signed, 1e-9) << c.what;
        EXPECT_NEAR(d360, c.deg_360, 1e-9) << c.what;
    }
}

TEST(ZxSignedDist, SignFollowsDirection)
{
    double out = 0;
    EXPECT_DOUBLE_EQ(zx_signed_dist2d({1, 1}, {4, 5}, {1, 0}, &out), 5.0);
    EXPECT_DOUBLE_EQ(zx_signed_dist2d({1, 1}, {4, 5}, {-1, 0}, &out), -5.0);
    EXPECT_DOUBLE_EQ(zx_signed_dist2d({1, 1}, {1, 1}, {-1, 0}, &out), 0.0);
    EXPECT_EQ(zx_signed_dist3d({0, 0, 0}, {0, 0, -2}, {0, 0, 1}, &out), 0);
    EXPECT_DOUBLE_EQ(out, -2.0);
    zx_signed_dist3d_xyz(1, 1, 1, 1, 1, 1, {0, 0, 1}, &out);
    EXPECT_DOUBLE_EQ(out, 0.0);
}

TEST(ZxNormalize, ZeroStaysZeroWhereGuarded)
{
    ZxVector2d v{3, 4};
    zx_normalize2d(&v);
    EXPECT_TRUE(Near2(v, {0.6, 0.8}, 1e-15));
    ZxVector2d z{0, 0};
    zx_normalize2d(&z);
    EXPECT_TRUE(Near2(z, {0, 0}, 0));
    double x = 0, y = 0, w = 0;
    zx_normalize3d_xyz(&x, &y, &w);
    EXPECT_TRUE(Near3({x, y, w}, {0, 0, 0}, 0));
    ZxVector3d v3{0, 0, -4};
    EXPECT_DOUBLE_EQ(zx_normalize3d(&v3), 4.0);
    EXPECT_TRUE(Near3(v3, {0, 0, -1}, 0));
}

TEST(ZxOffsetPoint2d, AcrossGoesLeft)
{
    double xo = 0, yo = 0;
    zx_offset_point2d(1, 1, 2, 0, 0, 3, 1, &xo, &yo);   // normalised first
    EXPECT_TRUE(Near2({xo, yo}, {4, 2}));
    zx_offset_point2d_b(0, 0, 0, 1, 1, 2, 1, &xo, &yo);
    EXPECT_TRUE(Near2({xo, yo}, {-1, 2}));
}

TEST(ZxPerpAxes3d, VerticalAndHorizontalDirections)
{
    struct Case { ZxVector3d d; ZxVector3d a1, a2; };
    const Case cases[] = {
        {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {{0.0005, 0, 0.9999998750000078}, {1, 0, 0}, {0, 1, 0}},   // vertical within 0.001
    };
    for (const auto& c : cases) {
        ZxVector3d a1{}, a2{};
        zx_perp_axes3d(c.d, &a1, &a2);
        EXPECT_TRUE(Near3(a1, c.a1)) << c.d;
        EXPECT_TRUE(Near3(a2, c.a2)) << c.d;
    }
    // The tolerance form ignores the sense of a vertical direction.
    ZxVector3d x{}, y{};
    zx_perp_axes3d_tol({0, 0, -1}, 0.1, &x, &y);
    EXPECT_TRUE(Near3(x, {1, 0, 0}));
    EXPECT_TRUE(Near3(y, {0, 1, 0}));
    zx_perp_axes3d_tol({0, -1, 0}, 1e-6, &x, &y);
    EXPECT_TRUE(Near3(x, {1, 0, 0}));
    EXPECT_TRUE(Near3(y, {0, 0, 1}));
}

TEST(ZxPerpInPlane3d, SideOfVAndParallel)
{
    ZxVector3d out{9, 9, 9};
    const double r = std::sqrt(0.5);
    EXPECT_EQ(zx_perp_in_plane3d({1, 0, 0}, {r, r, 0}, 1e-6, &out), 0);
    EXPECT_TRUE(Near3(out, {0, 1, 0}));
    EXPECT_EQ(zx_perp_in_plane3d({1, 0, 0}, {0.6, 0, -0.8}, 1e-6, &out), 0);
    EXPECT_TRUE(Near3(out, {0, 0, -1}));
    EXPECT_EQ(zx_perp_in_plane3d({1, 0, 0}, {-1, 0, 0}, 1e-6, &out), 1);
    EXPECT_TRUE(Near3(out, {0, 0, 0}, 0));
}

TEST(ZxAngle3d, ClampedToZeroAndPi)
{
    double a = -1;
    zx_angle3d({1, 1, 1}, {2, 2, 2}, &a);
    EXPECT_DOUBLE_EQ(a, 0.0);
    zx_angle3d_xyz(1, 0, 0, -3, 0, 0, &a);
    EXPECT_DOUBLE_EQ(a, kPi);
    zx_angle3d_xyz(1, 0, 0, 0, 0, 5, &a);
    EXPECT_DOUBLE_EQ(a, kPi / 2);
}

TEST(ZxSlopePer10, UnitVectorsOnly)
{
    double out = -1;
    EXPECT_EQ(zx_slope_per10_3d({0.6, 0, 0.8}, &out), 0);
    EXPECT_NEAR(out, 7.5, 1e-12);
    out = -1;
    EXPECT_EQ(zx_slope_per10_3d({0.6, 0, 0.9}, &out), 1);
    EXPECT_EQ(out, -1);
}

TEST(ZxValueValid, NanAndBound)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case { double value, bound; bool want; };
    const Case cases[] = {{nan, 0, false}, {5, 4, false}, {-5, 4, false}, {4, 4, true},
                          {1e300, 0, true}, {inf, -1, true}, {inf, 1e9, false}};
    for (const auto& c : cases) EXPECT_EQ(zx_value_valid(c.value, c.bound), c.want) << c.value << " " << c.bound;
    EXPECT_FALSE(zx_vector_valid3d({0, nan, 0}, 0));
    EXPECT_TRUE(zx_vector_valid3d({1, 2, 3}, 3));
}

TEST(ZxMatrix, GlobalLocalRoundTrip)
{
    // Local axes: x along (1, 1, 0)/sqrt2, y along (-1, 1, 0)/sqrt2, z up.
    const double r = std::sqrt(0.5);
    ZxMatrix3 m{};
    zx_matrix_from_axes3d({r, r, 0}, {-r, r, 0}, {0, 0, 1}, &m);
    EXPECT_DOUBLE_EQ(m.m[0], r);
    EXPECT_DOUBLE_EQ(m.m[1], -r);
    EXPECT_DOUBLE_EQ(m.m[3], r);
    EXPECT_DOUBLE_EQ(m.m[8], 1);

    const ZxPoint3d o{10, 20, 30};
    const ZxPoint3d p{13, 21, 35};
    ZxPoint3d l{}, back{};
    zxd010(p, o, m, &l);
    EXPECT_TRUE(Near3(l, {4 * r, -2 * r, 5}, 1e-12));
    zx_local_to_global3d(l, o, m, &back);
    EXPECT_TRUE(Near3(back, p, 1e-12));

    ZxVector3d v{}, w{};
    zx_vector_to_local3d({1, 0, 0}, m, &v);
    EXPECT_TRUE(Near3(v, {r, -r, 0}, 1e-15));
    zx_vector_to_global3d(v, m, &w);
    EXPECT_TRUE(Near3(w, {1, 0, 0}, 1e-15));
    zx_vector_to_axes3d({r, r, 0}, {-r, r, 0}, {0, 0, 1}, {1, 0, 0}, &v);
    EXPECT_TRUE(Near3(v, {r, -r, 0}, 1e-15));

    ZxMatrix3 t{};
    zx_transpose3x3(m, &t);
    EXPECT_DOUBLE_EQ(t.m[1], r);
    EXPECT_DOUBLE_EQ(t.m[3], -r);
    zx_transpose3x3(t, &t);   // in place
    for (int i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(t.m[i], m.m[i]);
}

TEST(ZxRotate, PlaneAndAxisRotations)
{
    ZxPoint2d out{};
    zx_rotate_point2d({11, 0}, {1, 0}, kPi / 2, &out);
    EXPECT_TRUE(Near2(out, {1, 10}, 1e-12));
    double xo = 0, yo = 0;
    zx_rotate_vector2d(1, 0, kPi / 2, &xo, &yo);
    EXPECT_TRUE(Near2({xo, yo}, {0, 1}, 1e-15));
    double u = 0, v = 0;
    zx_to_frame2d(1, 1, 0, 1, 1, 3, &u, &v);   // x axis pointing north
    EXPECT_TRUE(Near2({u, v}, {2, 0}));
    zx_local_to_global2d({1, 1}, {2, 1}, {0, 1}, &out);
    EXPECT_TRUE(Near2(out, {0, 3}));

    ZxVector3d r{};
    zx_rotate_axis3d({1, 0, 0}, {0, 0, 1}, 1.0, 0.0, &r);
    EXPECT_TRUE(Near3(r, {0, 1, 0}));
    zx_rotate_axis3d({0, 1, 0}, {1, 0, 0}, 1.0, 0.0, &r);
    EXPECT_TRUE(Near3(r, {0, 0, 1}));
}

TEST(ZxRotatePoint2dDeg, QuarterTurnsAreExact)
{
    struct Case { double px, py, angle; ZxPoint2d want; bool exact; int flag; };
    const Case cases[] = {
        {10, 0, 90, {0, 10}, true, 0},
        {10, 0, -180, {-10, 0}, true, 0},
        {10, 0, 180, {-10, 0}, true, 0},
        {10, 0, -90, {0, -10}, true, 0},
        {10, 0, 90.05, {0, 10}, true, 0},      // within tol of 90
        {10, 0, 270, {0, -10}, false, 0},      // general formula
        {0.05, 0.05, 90, {0.05, 0.05}, true, 1},   // on the centre
    };
    for (const auto& c : cases) {
        double xo = 9, yo = 9;
        int flag = -1;
        zx_rotate_point2d_deg(0, 0, c.px, c.py, c.angle, 0.1, &xo, &yo, &flag);
        EXPECT_EQ(flag, c.flag) << c.angle;
        if (c.exact) {
            EXPECT_EQ(xo, c.want.x) << c.angle;
            EXPECT_EQ(yo, c.want.y) << c.angle;
        } else {
            EXPECT_TRUE(Near2({xo, yo}, c.want, 1e-12)) << c.angle;
        }
    }
    // About another centre.
    double xo = 0, yo = 0;
    int flag = 0;
    zx_rotate_point2d_deg(5, 5, 6, 5, 90, 0.1, &xo, &yo, &flag);
    EXPECT_TRUE(Near2({xo, yo}, {5, 6}, 0));
    zx_rotate_point2d_deg(5, 5, 6, 5, -90, 0.1, &xo, &yo, &flag);
    EXPECT_TRUE(Near2({xo, yo}, {5, 4}, 0));
}

TEST(ZxPlaneVectors, DotCrossAndCosine)
{
    double out = 0;
    zx_dot2d_xy(1, 2, 3, 4, &out);
    EXPECT_EQ(out, 11);
    zx_cross2d({1, 2}, {3, 4}, &out);
    EXPECT_EQ(out, -2);
    zx_dot_seg2d(0, 0, 2, 0, 1, 1, 1, 4, &out);
    EXPECT_EQ(out, 0);
    zx_cross_seg2d(0, 0, 2, 0, 1, 1, 1, 4, &out);
    EXPECT_EQ(out, 6);
    zx_cos_angle2d(0, 0, 5, 0, 1, 1, 4, 5, &out);
    EXPECT_DOUBLE_EQ(out, 0.6);
    EXPECT_EQ(zx_dot3d_xyz(1, 2, 3, 4, 5, 6, &out), 32);
    ZxVector3d c{};
    zx_cross3d({1, 0, 0}, {0, 1, 0}, &c);
    EXPECT_TRUE(Near3(c, {0, 0, 1}, 0));
    double plane = 0;
    EXPECT_EQ(zx_plane_distance3d({1, 2, 3}, {0, 0, 1}, {0, 0, 1}, &plane), 2);
}

TEST(ZxScalar, HelpersOnNumbers)
{
    EXPECT_EQ(zx_pow_int(2, -3), 0.125);
    EXPECT_EQ(zx_pow_int(3, 0), 1);
    EXPECT_EQ(zx_pow_int(2, 10), 1024);
    EXPECT_EQ(zx_pow_int(-2, 3), -8);
    EXPECT_EQ(zx_pow_int(1, std::numeric_limits<int>::min()), 1);

    EXPECT_EQ(zx_pair_key(1, 2), 0x100000002LL);
    EXPECT_EQ(zx_pair_key(-1, 5), static_cast<std::int64_t>(0xFFFFFFFF00000005ULL));
    EXPECT_EQ(zx_pair_key(1, -1), -1);   // b widened with its sign

    EXPECT_DOUBLE_EQ(zx_convert_angle(kPi, 1), 180.0);
    EXPECT_DOUBLE_EQ(zx_convert_angle(90, 0), kPi / 2);
    EXPECT_EQ(zx_max(1, 2), 2);
    EXPECT_EQ(zx_max(3, 2), 3);

    double v[] = {3, 1, 2, 1};
    zx_sort_values(4, 0, v, v);
    EXPECT_EQ(v[0], 1);
    EXPECT_EQ(v[1], 1);
    EXPECT_EQ(v[3], 3);
    double d[4] = {};
    zx_sort_values(4, 1, v, d);
    EXPECT_EQ(d[0], 3);
    EXPECT_EQ(d[3], 1);
    EXPECT_EQ(v[0], 1);   // src untouched

    double a[] = {1, 2}, b[] = {3, 4};
    zx_swap_arrays(a, b, 2);
    EXPECT_EQ(a[1], 4);
    EXPECT_EQ(b[0], 1);
    zx_swap_values(&a[0], &a[1]);
    EXPECT_EQ(a[0], 4);
    std::int32_t ia[] = {1, 2}, ib[] = {3, 4};
    zx_swap_int_arrays(ia, ib, 2);
    EXPECT_EQ(ia[0], 3);
    EXPECT_EQ(ib[1], 2);
}

}  // namespace
