// Plane helpers and the relations of two segments.
#include "geometry/zx_point2d.h"
#include "geometry/zx_segrel2d.h"

#include <cmath>

#include "tests/geometry/zx_expect.h"

namespace {

constexpr double kPi = 3.141592653589793;

TEST(Zxa509, CrossingKinds)
{
    struct Case { ZxSeg2d a, b; ZxPoint2d pt; int icr, ier; };
    const Case cases[] = {
        {{{0, 0}, {0, 10}}, {{5, 0}, {5, 10}}, {0, 0}, 3, 0},          // two verticals
        {{{0, 0}, {10, 10}}, {{0, 10}, {10, 0}}, {5, 5}, 0, 0},        // cross inside both
        {{{0, 0}, {10, 10}}, {{10, 10}, {20, 0}}, {10, 10}, 1, 0},     // meet at an end
        {{{0, 0}, {1, 1}}, {{3, 0}, {4, -1}}, {1.5, 1.5}, 2, 0},       // only the lines cross
        {{{0, 0}, {0.05, 0.05}}, {{3, 0}, {4, -1}}, {0, 0}, 0, 1},     // degenerate first
    };
    for (const auto& c : cases) {
        double x = 9, y = 9;
        int icr = -1, ier = -1;
        zxa509(c.a.p1.x, c.a.p1.y, c.a.p2.x, c.a.p2.y, c.b.p1.x, c.b.p1.y, c.b.p2.x, c.b.p2.y, 0.1,
               &x, &y, &icr, &ier);
        EXPECT_EQ(icr, c.icr) << c.b.p1;
        EXPECT_EQ(ier, c.ier) << c.b.p1;
        EXPECT_TRUE(Near2({x, y}, c.pt, 1e-9)) << c.b.p1;
    }
}

TEST(Zxa510, ParallelSegmentRelations)
{
    struct Case { ZxSeg2d b; int icr, ier; ZxPoint2d pt; };
    const ZxSeg2d a{{0, 0}, {10, 0}};
    const Case cases[] = {
        {{{10, 0}, {20, 0}}, 2, 0, {10, 0}},   // touching at the end of a
        {{{-5, 0}, {0, 0}}, 2, 0, {0, 0}},     // touching at the start of a
        {{{2, 0}, {5, 0}}, 4, 0, {0, 0}},
        {{{5, 0}, {15, 0}}, 3, 0, {0, 0}},
        {{{10, 0}, {0, 0}}, 5, 0, {0, 0}},     // same extent, either sense
        {{{0, 1}, {10, 1}}, 0, 0, {9, 9}},     // parallel apart: point not written
        {{{15, 0}, {20, 0}}, 1, 0, {0, 0}},    // one line, disjoint
        {{{0, 0}, {0, 10}}, 0, 2, {0, 0}},     // not parallel
        {{{3, 3}, {3, 3.05}}, 0, 1, {0, 0}},   // degenerate
    };
    for (const auto& c : cases) {
        double x = 9, y = 9;
        int icr = -1, ier = -1;
        zxa510(a.p1.x, a.p1.y, a.p2.x, a.p2.y, c.b.p1.x, c.b.p1.y, c.b.p2.x, c.b.p2.y, 0.1, &x, &y,
               &icr, &ier);
        EXPECT_EQ(icr, c.icr) << c.b.p1 << c.b.p2;
        EXPECT_EQ(ier, c.ier) << c.b.p1 << c.b.p2;
        if (ier == 0) {
            EXPECT_TRUE(Near2({x, y}, c.pt)) << c.b.p1 << c.b.p2;
        }
    }
}

TEST(ZxPoint2d, MovedTurnedAndPolarPoints)
{
    ZxPoint2d out{};
    zx_move_point2d({0, 0}, {2, 0}, 0, 3, 1, &out);
    EXPECT_TRUE(Near2(out, {3, 1}));
    zx_move_point2d({1, 1}, {0, 1}, 1, 2, 1, &out);  // left of +y is -x
    EXPECT_TRUE(Near2(out, {0, 3}));

    ZxVector2d v{1, 0};
    zx_turn_vector2d(v, kPi / 2, &v);
    EXPECT_TRUE(Near2(v, {0, 1}, 1e-15));

    EXPECT_NEAR(geo_polar_point_2d(10, {1, 2}, kPi / 2, &out), 12.0, 1e-12);
    EXPECT_TRUE(Near2(out, {1, 12}, 1e-12));

    ZxVector2d u{};
    EXPECT_EQ(zx_unit_vector2d({1, 1}, {4, 5}, &u), 0);
    EXPECT_TRUE(Near2(u, {0.6, 0.8}, 1e-15));
    double d = 0;
    EXPECT_DOUBLE_EQ(zx_point_dist2d({1, 1}, {4, 5}, &d), 5.0);
    EXPECT_DOUBLE_EQ(d, 5.0);
}

TEST(ZxSortPoints2d, ByXThenYWithinTolerance)
{
    const ZxPoint2d src[] = {{1, 5}, {1.05, 2}, {0, 9}};
    ZxPoint2d dst[3];
    zx_sort_points2d(3, 0, src, dst, 0.1);
    EXPECT_TRUE(Near2(dst[0], {0, 9}));
    EXPECT_TRUE(Near2(dst[1], {1.05, 2}));
    EXPECT_TRUE(Near2(dst[2], {1, 5}));

    ZxPoint2d in_place[] = {{1, 5}, {1.05, 2}, {0, 9}};
    zx_sort_points2d(3, 1, in_place, in_place, 0.1);
    EXPECT_TRUE(Near2(in_place[0], {1, 5}));
    EXPECT_TRUE(Near2(in_place[1], {1.05, 2}));
    EXPECT_TRUE(Near2(in_place[2], {0, 9}));
}

TEST(ZxPolygonCentroid2d, ClosedOpenAndDegenerate)
{
    const ZxPoint2d closed[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
    double cx = 9, cy = 9;
    zx_polygon_centroid2d(5, closed, &cx, &cy);
    EXPECT_TRUE(Near2({cx, cy}, {5, 5}, 1e-12));
    zx_polygon_centroid2d(4, closed, &cx, &cy);
    EXPECT_TRUE(Near2({cx, cy}, {5, 5}, 1e-12));
    const ZxPoint2d line[] = {{0, 0}, {5, 0}, {10, 0}};
    zx_polygon_centroid2d(3, line, &cx, &cy);
    EXPECT_TRUE(Near2({cx, cy}, {0, 0}, 0));
}

}  // namespace
