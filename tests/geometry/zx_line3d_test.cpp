#include "geometry/zx_line3d.h"
#include "geometry/zx_plane3d.h"

#include <cmath>
#include <vector>

#include "platform/numeric.h"
#include "tests/geometry/zx_expect.h"
#include "tests/support/test_support.h"

using qortest::Sjis;

namespace {

constexpr double kTol = 0.1;

TEST(ZxPolylineNormal3d, NormalOrientationAndErrors)
{
    const ZxPoint3d pts[] = {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {10, 10, 0}};
    struct Case { int sign; char axis; int result; ZxVector3d normal; };
    const Case cases[] = {
        {1, 'z', 0, {0, 0, 1}},    // the collinear third point is skipped
        {-1, 'z', 0, {0, 0, -1}},
        {1, 'x', 0, {0, 0, -1}},   // x component is 0: no turn needed
        {1, 'w', 2, {9, 9, 9}},
        {2, 'z', 3, {9, 9, 9}},
    };
    for (const auto& c : cases) {
        ZxVector3d n{9, 9, 9};
        int flipped = -1;
        EXPECT_EQ(zx_polyline_normal3d(4, pts, kTol, c.sign, c.axis, &n, &flipped), c.result)
            << c.sign << c.axis;
        EXPECT_EQ(flipped, 0);
        EXPECT_TRUE(Near3(n, c.normal, 1e-12)) << c.sign << c.axis;
    }
    ZxVector3d n{};
    int flipped = 0;
    EXPECT_EQ(zx_polyline_normal3d(3, pts, kTol, 1, 'z', &n, &flipped), 1);   // all on a line
    EXPECT_EQ(zx_polyline_normal3d(1, pts, kTol, 1, 'z', &n, &flipped), 1);
    const ZxPoint3d close[] = {{0, 0, 0}, {0.05, 0, 0}, {0, 0.05, 0}, {0, 5, 0}, {0, 5.05, 3}};
    EXPECT_EQ(zx_polyline_normal3d(5, close, kTol, 1, 'x', &n, &flipped), 0);
    EXPECT_TRUE(Near3(n, {1, 0, 0}, 1e-12));
}

TEST(ZxPointOnSeg3d, Codes)
{
    struct Case { ZxPoint3d p; int code; };
    const Case cases[] = {
        {{15, 0, 0}, 3}, {{-5, 0, 0}, 3}, {{5, 1, 0}, 0}, {{5, 0, 0}, 2},
        {{0, 0, 0.05}, 1}, {{10.05, 0, 0}, 1}, {{10, 0.5, 0}, 0},
    };
    for (const auto& c : cases) {
        int code = 9;
        zx_point_on_seg3d(c.p.x, c.p.y, c.p.z, 0, 0, 0, 10, 0, 0, kTol, &code);
        EXPECT_EQ(code, c.code) << c.p;
    }
    int code = 9;
    zx_point_on_seg3d(1, 1, 1, 0, 0, 0, 0.05, 0, 0, kTol, &code);
    EXPECT_EQ(code, -1);

    int flag = -1;
    zx_point_on_seg3d_sum({5, 0.1, 0}, {0, 0, 0}, {10, 0, 0}, 0.01, &flag);
    EXPECT_EQ(flag, 1);
    zx_point_on_seg3d_sum({5, 1, 0}, {0, 0, 0}, {10, 0, 0}, 0.01, &flag);
    EXPECT_EQ(flag, 0);
}

// The 3D code compares distances strictly below tol: a point exactly tol from
// an end is not at it (it lies on the line beyond: 3), a segment exactly tol
// long is not degenerate.
TEST(ZxPointOnSeg3d, StrictExactlyAtTheTolerance)
{
    for (const double t : {qor::kTolBatch, qor::kTolPoint}) {
        struct Case { const char* what; ZxPoint3d a, b, p; int code; };
        const Case cases[] = {
            {"tol before the start", {0, 0, 0}, {10, 0, 0}, {-t, 0, 0}, 3},
            {"an ulp less than tol before the start", {0, 0, 0}, {10, 0, 0}, {-UlpBelow(t), 0, 0}, 1},
            {"tol beyond the end", {-10, 0, 0}, {0, 0, 0}, {t, 0, 0}, 3},
            {"an ulp less than tol beyond the end", {-10, 0, 0}, {0, 0, 0}, {UlpBelow(t), 0, 0}, 1},
            {"segment tol long", {0, 0, 0}, {0, 0, t}, {0, 0, 5}, 3},
            {"segment an ulp shorter than tol", {0, 0, 0}, {0, 0, UlpBelow(t)}, {0, 0, 5}, -1},
        };
        for (const auto& c : cases) {
            int code = 9;
            zx_point_on_seg3d(c.p.x, c.p.y, c.p.z, c.a.x, c.a.y, c.a.z, c.b.x, c.b.y, c.b.z, t, &code);
            EXPECT_EQ(code, c.code) << c.what << ", tol " << t;
        }
    }
    // The sum test is inclusive on both sides; tol 0.25 keeps the sums exact.
    struct Case { double x; int flag; };
    const Case sums[] = {{8.125, 1}, {UlpAbove(8.125), 0}, {UlpBelow(8.125), 1}, {-0.125, 1}};
    for (const auto& c : sums) {
        int flag = -1;
        zx_point_on_seg3d_sum({c.x, 0, 0}, {0, 0, 0}, {8, 0, 0}, 0.25, &flag);
        EXPECT_EQ(flag, c.flag) << c.x;
    }
}

TEST(ZxSegIntersect3d, CrossingSkewContactsAndDegenerate)
{
    struct Case { const char* what; int mode; ZxSeg3d a, b; int status; ZxPoint3d out; };
    const Case cases[] = {
        {"crossing in z = 5", 0, {{0, 0, 5}, {10, 10, 5}}, {{0, 10, 5}, {10, 0, 5}}, 0, {5, 5, 5}},
        {"crossing in a tilted plane", 0, {{0, 0, 0}, {10, 0, 10}}, {{0, 5, 5}, {10, -5, 5}}, 0, {5, 0, 5}},
        {"skew", 0, {{0, 0, 0}, {10, 0, 0}}, {{5, -5, 3}, {5, 5, 3}}, -3, {0, 0, 0}},
        {"T: end of seg2 on seg1", 0, {{0, 0, 0}, {10, 0, 0}}, {{5, -5, 0}, {5, 0, 0}}, 0, {5, 0, 0}},
        {"shared end point", 0, {{0, 0, 0}, {10, 0, 0}}, {{0, 0, 0}, {0, 10, 0}}, 0, {0, 0, 0}},
        {"end on an extension", 0, {{0, 0, 0}, {10, 0, 0}}, {{12, 0, 0}, {12, 5, 0}}, 1, {0, 0, 0}},
        {"the same, mode 1", 1, {{0, 0, 0}, {10, 0, 0}}, {{12, 0, 0}, {12, 5, 0}}, 0, {12, 0, 0}},
        {"parallel", 0, {{0, 0, 0}, {10, 0, 0}}, {{0, 1, 0}, {10, 1.0001, 0}}, -2, {0, 0, 0}},
        {"short", 0, {{0, 0, 0}, {0.05, 0, 0}}, {{0, 1, 0}, {10, 1, 0}}, -1, {0, 0, 0}},
        {"apart in one plane", 0, {{0, 0, 0}, {10, 0, 0}}, {{20, -5, 0}, {25, 5, 0}}, 1, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        ZxPoint3d out{9, 9, 9};
        int status = 9;
        zx_seg_intersect3d(c.mode, c.a, c.b, kTol, &out, &status);
        EXPECT_EQ(status, c.status) << c.what;
        EXPECT_TRUE(Near3(out, c.out, 1e-9)) << c.what;
    }
}

TEST(ZxSegOverlap3d, Codes)
{
    struct Case { ZxPoint3d p3, p4; int status, code; };
    const Case cases[] = {
        {{10, 0, 0}, {20, 0, 0}, 0, 2},   // touching end to end
        {{2, 0, 0}, {5, 0, 0}, 0, 4},     // contained
        {{5, 0, 0}, {15, 0, 0}, 0, 3},    // partial
        {{-5, 0, 0}, {15, 0, 0}, 0, 4},   // contains P1P2
        {{10, 0, 0}, {0, 0, 0}, 0, 5},    // the same segment
        {{15, 0, 0}, {20, 0, 0}, 0, 1},   // one line, apart
        {{0, 1, 0}, {10, 1, 0}, 0, 0},    // parallel, other line
        {{0, 0, 0}, {10, 1, 0}, 2, 0},    // not parallel
        {{3, 0, 0}, {3.05, 0, 0}, 1, 0},  // short
    };
    for (const auto& c : cases) {
        int code = 9, status = 9;
        zx_seg_overlap3d(0, 0, 0, 10, 0, 0, c.p3.x, c.p3.y, c.p3.z, c.p4.x, c.p4.y, c.p4.z, kTol, &code,
                         &status);
        EXPECT_EQ(status, c.status) << c.p3 << c.p4;
        EXPECT_EQ(code, c.code) << c.p3 << c.p4;
        zx_seg_overlap3d_pt({0, 0, 0}, {10, 0, 0}, c.p3, c.p4, kTol, &code, &status);
        EXPECT_EQ(code, c.code) << c.p3 << c.p4;
    }
}

TEST(ZxPlanes, LinePlaneAndPlanePlane)
{
    ZxPoint3d out{9, 9, 9};
    EXPECT_EQ(zxe030a({0, 0, 5}, {0, 0, 1}, {1, 2, 0}, {1, 0, 0}, 1e-6, &out), 1);   // parallel
    EXPECT_TRUE(Near3(out, {9, 9, 9}, 0));
    EXPECT_EQ(zxe030a({0, 0, 5}, {0, 0, 1}, {1, 2, 0}, {1, 0, 2}, 1e-6, &out), 0);
    EXPECT_TRUE(Near3(out, {3.5, 2, 5}));
    zx_line_plane_point3d({0, 0, 0}, {1, 0, 0}, {4, 1, 1}, {-2, 0, 0}, &out);
    EXPECT_TRUE(Near3(out, {0, 1, 1}));

    ZxPoint3d p{};
    ZxVector3d d{};
    EXPECT_EQ(zx_plane_plane_intersect3d({0, 0, 0}, {0, 0, 1}, {5, 7, 3}, {1, 0, 0}, 1e-6, &p, &d), 0);
    EXPECT_TRUE(Near3(d, {0, 1, 0}));
    EXPECT_NEAR(p.x, 5, 1e-12);
    EXPECT_NEAR(p.z, 0, 1e-12);
    EXPECT_EQ(zx_plane_plane_intersect3d({0, 0, 0}, {0, 0, 1}, {0, 0, 3}, {0, 0, -1}, 1e-6, &p, &d), 1);

    ZxPoint3d foot{};
    double dist = 0;
    zx_perp_foot3d({3, 4, 12}, {0, 0, 12}, {1, 0, 0}, &foot, &dist);
    EXPECT_TRUE(Near3(foot, {3, 0, 12}));
    EXPECT_EQ(dist, 4);
    zx_point_line_dist3d({3, 4, 0}, {0, 0, 0}, {0, 0, 1}, &dist);
    EXPECT_EQ(dist, 5);
}

TEST(ZxPlanes, ThreePlanes)
{
    const ZxPoint3d o[3] = {{5, 0, 0}, {0, -2, 0}, {0, 0, 7}};
    const ZxVector3d n[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0.6, 0.8}};
    ZxPoint3d out{9, 9, 9};
    EXPECT_EQ(geo_intersect_three_planes_3d(o, n, 0.1, &out), 0);
    EXPECT_TRUE(Near3(out, {5, -2, 5.6 / 0.8 + 1.2 / 0.8}));
    const ZxVector3d same[3] = {{1, 0, 0}, {0, 1, 0}, {1, 0.01, 0}};  // two nearly parallel
    out = {9, 9, 9};
    EXPECT_EQ(geo_intersect_three_planes_3d(o, same, 0.1, &out), 1);
    EXPECT_TRUE(Near3(out, {9, 9, 9}, 0));
}

TEST(ZxSegPlaneIntersect3d, ShortBeyondParallelAndCrossing)
{
    struct Case { const char* what; ZxPoint3d a, b; int status; ZxPoint3d out; };
    const Case cases[] = {
        {"crossing", {1, 2, -3}, {1, 2, 7}, 0, {1, 2, 0}},
        {"ends 0.5 short", {0, 0, -10}, {0, 0, -0.5}, 1, {0, 0, 0}},
        {"short segment", {0, 0, -1}, {0, 0, -0.99995}, 2, {9, 9, 9}},
        {"parallel", {0, 0, 1}, {10, 0, 1}, 1, {9, 9, 9}},
    };
    for (const auto& c : cases) {
        ZxPoint3d out{9, 9, 9};
        int status = 9;
        zx_seg_plane_intersect3d({0, 0, 0}, {0, 0, 1}, c.a, c.b, &out, &status);
        EXPECT_EQ(status, c.status) << c.what;
        EXPECT_TRUE(Near3(out, c.out, 1e-12)) << c.what;
    }
}

TEST(ZxHeights, PointAtHeightAndHeightAtPlanPosition)
{
    ZxPoint3d out{};
    zxe032({0, 0, 0}, {10, 20, 10}, 5, &out);
    EXPECT_TRUE(Near3(out, {5, 10, 5}));

    ZxPoint3d pt{5, 0, 99};
    int status = 9;
    zxe033({0, 0, 0}, {10, 0, 10}, &pt, &status);
    EXPECT_EQ(status, 0);
    EXPECT_DOUBLE_EQ(pt.z, 5);
    pt = {0, 4, 99};
    zxe033({0, 0, 2}, {0, 8, 10}, &pt, &status);   // along y
    EXPECT_EQ(status, 0);
    EXPECT_DOUBLE_EQ(pt.z, 6);
    pt = {12, 0, 99};
    zxe033({0, 0, 0}, {10, 0, 10}, &pt, &status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(pt.z, 0);
}

TEST(ZxHeights, DegenerateInputsPrintOneLine)
{
    qortest::CaptureStdout cap;
    ZxPoint3d out{9, 9, 9};
    zxe032({0, 0, 3}, {10, 0, 3}, 5, &out);
    ZxPoint3d pt{1, 1, 99};
    int status = 9;
    zxe033({1, 1, 0}, {1.00005, 1, 10}, &pt, &status);
    const std::string text = cap.finish();
    EXPECT_TRUE(Near3(out, {0, 0, 0}, 0));
    EXPECT_EQ(status, 2);
    EXPECT_EQ(pt.z, 0);
    EXPECT_EQ(Sjis(text), Sjis("zxe032 : 与平面は（ｘ,ｙ）平面と平行である \n"
                               "zxe033 : 与えられた始終点は同一点である \n"));
}

TEST(ZxProjectPointsToPlane3d, InPlaceAndCapacity)
{
    std::vector<ZxPoint3d> pts(kZxProjectMaxPoints);
    for (int i = 0; i < kZxProjectMaxPoints; ++i) pts[i] = {double(i), 1.0, double(i + 5)};
    // Along (1, 0, 1) onto z = 0, in place.
    EXPECT_EQ(zx_project_points_to_plane3d({0, 0, 0}, {0, 0, 1}, kZxProjectMaxPoints, pts.data(),
                                           {1, 0, 1}, pts.data()),
              0);
    for (int i = 0; i < kZxProjectMaxPoints; ++i) EXPECT_TRUE(Near3(pts[i], {-5.0, 1, 0})) << i;

    // One point more than the private copy holds: refused, nothing written.
    std::vector<ZxPoint3d> src(kZxProjectMaxPoints + 1, ZxPoint3d{1, 1, 1});
    std::vector<ZxPoint3d> out(kZxProjectMaxPoints + 1, ZxPoint3d{9, 9, 9});
    EXPECT_EQ(zx_project_points_to_plane3d({0, 0, 0}, {0, 0, 1}, kZxProjectMaxPoints + 1, src.data(),
                                           {0, 0, 1}, out.data()),
              1);
    EXPECT_TRUE(Near3(out[0], {9, 9, 9}, 0));
    EXPECT_EQ(zx_project_points_to_plane3d({0, 0, 0}, {0, 0, 1}, -1, src.data(), {0, 0, 1}, out.data()), 1);
    EXPECT_EQ(zx_project_points_to_plane3d({0, 0, 0}, {0, 0, 1}, 0, src.data(), {0, 0, 1}, out.data()), 0);
}

TEST(ZxSpliceOffsetPoints3d, SelectorsPickOffsetsAndValues)
{
    const ZxSeg3d axis{{0, 0, 0}, {100, 0, 0}};
    const ZxSpliceSize a{200, 10}, b{300, 12};
    const double table[3][2] = {{1, 2}, {3, 4}, {5, 6}};
    const ZxPoint3d unset{-1, -1, -1};

    {
        const std::int16_t sel[5] = {0, 9, 1, 9, 1};
        ZxPoint3d pa[2] = {unset, unset}, pb[2] = {unset, unset};
        double va[2] = {-1, -1}, vb[2] = {-1, -1}, vc[2] = {-1, -1};
        zx_splice_offset_points3d(nullptr, nullptr, 0, axis, {0, 1, 0}, a, b, sel, table, pa, pb, va, vb, vc);
        EXPECT_TRUE(Near3(pa[0], {50, 100, 0}));
        EXPECT_TRUE(Near3(pa[1], {50, -100, 0}));
        EXPECT_TRUE(Near3(pb[0], {50, 138, 0}));
        EXPECT_TRUE(Near3(pb[1], {50, -138, 0}));
        EXPECT_EQ(va[0], 1);
        EXPECT_EQ(va[1], 1);
        EXPECT_EQ(vb[0], 3);
        EXPECT_EQ(vb[1], 3);
        EXPECT_EQ(vc[0], 6);
        EXPECT_EQ(vc[1], 6);
    }
    {
        const std::int16_t sel[5] = {9, 0, 0, 1, 7};
        ZxPoint3d pa[2] = {unset, unset}, pb[2] = {unset, unset};
        double va[2] = {-1, -1}, vb[2] = {-1, -1}, vc[2] = {-1, -1};
        zx_splice_offset_points3d(nullptr, nullptr, 1, axis, {0, 1, 0}, a, b, sel, table, pa, pb, va, vb, vc);
        EXPECT_TRUE(Near3(pa[0], unset, 0));
        EXPECT_TRUE(Near3(pa[1], {50, -50, 0}));
        EXPECT_TRUE(Near3(pb[0], {50, 140, 0}));
        EXPECT_TRUE(Near3(pb[1], {50, -138, 0}));
        EXPECT_EQ(va[0], 0);
        EXPECT_EQ(va[1], 2);
        EXPECT_EQ(vb[0], 3);
        EXPECT_EQ(vb[1], 4);
        EXPECT_EQ(vc[0], 0);
        EXPECT_EQ(vc[1], 0);
    }
}

}  // namespace
