#include "geometry/zx_pointlist.h"

#include <cmath>
#include <vector>

#include "geometry/zx_transform.h"
#include "tests/geometry/zx_expect.h"
#include "tests/support/test_support.h"

namespace {

TEST(ZxPointsExtent2d, ExtremesAndFirstIndex)
{
    const ZxPoint2d pts[] = {{1, 1}, {5, -2}, {-3, 7}, {5, 9}, {-3, -2}};
    double xmax = 0, xmin = 0, ymax = 0, ymin = 0;
    int ixmax = -1, ixmin = -1, iymax = -1, iymin = -1;
    zx_points_extent2d(5, pts, &xmax, &xmin, &ymax, &ymin, &ixmax, &ixmin, &iymax, &iymin);
    EXPECT_EQ(xmax, 5);
    EXPECT_EQ(ixmax, 1);
    EXPECT_EQ(xmin, -3);
    EXPECT_EQ(ixmin, 2);
    EXPECT_EQ(ymax, 9);
    EXPECT_EQ(iymax, 3);
    EXPECT_EQ(ymin, -2);
    EXPECT_EQ(iymin, 1);
}

TEST(ZxSortPointsAlongDir2d, AlongThenAcrossWithTies)
{
    // Direction +y: along = y, across = -x.
    ZxPoint2d pts[] = {{5, 3}, {1, 3.05}, {0, 1}, {2, 8}, {1.02, 3}};
    int idx[5] = {};
    zx_sort_points_along_dir2d(5, pts, 0.0, 1.0, idx);
    const int want[5] = {2, 0, 1, 4, 3};   // 1 and 4 equal within 0.1 in both: order kept
    for (int i = 0; i < 5; ++i) EXPECT_EQ(idx[i], want[i]) << i;
    EXPECT_TRUE(Near2(pts[0], {3, -5}));   // points turned into frame coordinates
}

TEST(ZxRotatePoints2dDeg, ExactQuarterTurnsOnly)
{
    ZxPoint2d pts[] = {{10, 0}, {0, 5}};
    ZxPoint2d out[2];
    zx_rotate_points2d_deg(2, 0, 0, 180.00005, pts, out);   // within 1e-4 of 180
    EXPECT_EQ(out[0].x, -10);
    EXPECT_EQ(out[0].y, 0);
    EXPECT_EQ(out[1].y, -5);
    zx_rotate_points2d_deg(2, 0, 0, -180, pts, out);        // not an exact case here
    EXPECT_NEAR(out[0].x, -10, 1e-12);
    EXPECT_NE(out[0].y, 0);
    EXPECT_NEAR(out[0].y, 0, 1e-12);
    zx_rotate_points2d_deg(2, 1, 1, -90, pts, out);
    EXPECT_TRUE(Near2(out[0], {0, -8}, 0));
    zx_rotate_points2d_deg(2, 0, 0, 90, pts, pts);          // in place
    EXPECT_TRUE(Near2(pts[0], {0, 10}, 0));
    EXPECT_TRUE(Near2(pts[1], {-5, 0}, 0));
    zx_rotate_points2d_deg(2, 0, 0, 30, pts, out);
    EXPECT_TRUE(Near2(out[0], {-5, 10 * std::sqrt(0.75)}, 1e-12));
}

TEST(ZxScaleAndReverse, InPlace)
{
    ZxPoint2d pts[] = {{1, 2}, {3, 1}, {0, 0}};
    zx_scale_points2d(2, 1, 1, 10, 20, pts, 2, 3, pts);
    EXPECT_TRUE(Near2(pts[0], {10, 23}, 0));
    EXPECT_TRUE(Near2(pts[1], {14, 20}, 0));
    zx_reverse_points2d(3, pts);
    EXPECT_TRUE(Near2(pts[0], {0, 0}, 0));
    EXPECT_TRUE(Near2(pts[2], {10, 23}, 0));
}

TEST(ZxRemoveRepeatedPoints2d, ComparedWithTheLastKept)
{
    struct Case { std::vector<ZxPoint2d> in; double tol; std::vector<ZxPoint2d> want; };
    const Case cases[] = {
        {{{0, 0}, {0.05, 0}, {0.08, 0.02}, {5, 0}}, 0.1, {{0, 0}, {5, 0}}},
        {{{0, 0}, {5, 0}, {0.05, 0}}, 0.1, {{0, 0}, {5, 0}, {0.05, 0}}},   // last not against first
        {{{0, 0}, {0.25, 0.25}, {0.5, 0.25}}, 0.25, {{0, 0}, {0.5, 0.25}}},  // inclusive
        {{}, 0.1, {}},
    };
    for (const auto& c : cases) {
        std::vector<ZxPoint2d> dst(c.in.size() + 1, ZxPoint2d{99, 99});
        int m = -1;
        zx_remove_repeated_points2d(static_cast<int>(c.in.size()), c.in.data(), c.tol, &m, dst.data());
        ASSERT_EQ(m, static_cast<int>(c.want.size()));
        for (int i = 0; i < m; ++i) EXPECT_TRUE(Near2(dst[i], c.want[i], 0)) << i;
        EXPECT_TRUE(Near2(dst[c.in.size()], {99, 99}, 0));   // nothing written past n
    }
    ZxPoint2d same[] = {{0, 0}, {0, 0.01}, {3, 3}};
    int m = 0;
    zx_remove_repeated_points2d(3, same, 0.1, &m, same);
    EXPECT_EQ(m, 2);
    EXPECT_TRUE(Near2(same[1], {3, 3}, 0));
}

TEST(ZxChainPoints2d, SegmentsAndPointsBothWays)
{
    ZxSeg2d segs[3] = {{{0, 0}, {1, 0}}, {{1, 0}, {1, 1}}, {{1, 1}, {0, 1}}};
    ZxPoint2d pts[4] = {};
    int nseg = 3, npts = 0;
    EXPECT_EQ(zx_chain_points2d(&nseg, segs, &npts, pts, 1), 4);
    EXPECT_EQ(npts, 4);
    EXPECT_TRUE(Near2(pts[0], {0, 0}, 0));
    EXPECT_TRUE(Near2(pts[3], {0, 1}, 0));

    ZxSeg2d back[3] = {};
    nseg = 0;
    EXPECT_EQ(zx_chain_points2d(&nseg, back, &npts, pts, 0), 3);
    EXPECT_EQ(nseg, 3);
    EXPECT_TRUE(Near2(back[1].p1, {1, 0}, 0));
    EXPECT_TRUE(Near2(back[1].p2, {1, 1}, 0));

    nseg = 0;
    EXPECT_EQ(zx_chain_points2d(&nseg, segs, &npts, pts, 1), 0);   // no segments: no points
    EXPECT_EQ(npts, 0);
    npts = 1;
    EXPECT_EQ(zx_chain_points2d(&nseg, back, &npts, pts, 0), 0);
    EXPECT_EQ(nseg, 0);
}

TEST(ZxExtentsOverlap2d, WithinTolerance)
{
    const ZxPoint2d a[] = {{0, 0}, {10, 10}};
    struct Case { ZxPoint2d b0, b1; int want; };
    const Case cases[] = {
        {{10.05, 0}, {20, 5}, 1}, {{10.2, 0}, {20, 5}, 0}, {{-5, -20}, {5, -10.2}, 0},
        {{-5, -20}, {5, -0.1}, 1}, {{2, 2}, {3, 3}, 1},
    };
    for (const auto& c : cases) {
        const ZxPoint2d b[] = {c.b0, c.b1};
        EXPECT_EQ(zx_extents_overlap2d(2, a, 2, b, 0.1), c.want) << c.b0 << c.b1;
        EXPECT_EQ(zx_extents_overlap2d(2, b, 2, a, 0.1), c.want) << c.b0 << c.b1;
    }
    EXPECT_EQ(zx_extents_overlap2d(0, a, 2, a, 0.1), 0);
}

TEST(ZxPointsToLocal2d, HeightsDropped)
{
    ZxMatrix3 m{};
    zx_matrix_from_axes3d({0, 1, 0}, {0, 0, 1}, {1, 0, 0}, &m);   // a wall facing +x
    const ZxPoint3d pts[] = {{5, 3, 4}, {9, 1, 2}};
    ZxPoint2d out[2];
    zx_points_to_local2d(2, pts, {5, 1, 2}, m, out);
    EXPECT_TRUE(Near2(out[0], {2, 2}, 0));
    EXPECT_TRUE(Near2(out[1], {0, 0}, 0));
}

TEST(ZxPolygonTurn3d, SenseSeenFromTheNormal)
{
    const ZxPoint3d ccw[] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}};
    const ZxPoint3d cw[] = {{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}, {0, 0, 0}};
    int sense = 0;
    zx_polygon_turn3d(5, {0, 0, 1}, ccw, &sense);
    EXPECT_EQ(sense, 1);
    zx_polygon_turn3d(5, {0, 0, 1}, cw, &sense);
    EXPECT_EQ(sense, -1);
    zx_polygon_turn3d(5, {0, 0, -1}, cw, &sense);
    EXPECT_EQ(sense, 1);
    sense = 0;
    zx_polygon_turn3d(2, {0, 0, 1}, cw, &sense);   // too short to have an inner point
    EXPECT_EQ(sense, 1);

    // A vertical triangle in the plane x = 3, clockwise seen from +x.
    const ZxPoint3d tri[] = {{3, 0, 0}, {3, 0, 10}, {3, 10, 0}, {3, 0, 0}};
    zx_polygon_turn3d(4, {1, 0, 0}, tri, &sense);
    EXPECT_EQ(sense, -1);

    // No work-array limit: a clockwise 200-point outline.
    std::vector<ZxPoint3d> ring;
    for (int i = 0; i < 200; ++i) {
        const double a = -2 * 3.141592653589793 * i / 200;
        ring.push_back({std::cos(a), std::sin(a), 0});
    }
    ring.push_back(ring.front());
    zx_polygon_turn3d(static_cast<int>(ring.size()), {0, 0, 1}, ring.data(), &sense);
    EXPECT_EQ(sense, -1);
}

}  // namespace
