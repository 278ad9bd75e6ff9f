// Polygon measures, orientation and containment.
#include "geometry/zx_polygon.h"

#include <cmath>
#include <vector>

#include "tests/geometry/zx_expect.h"

namespace {

// The 10 x 10 square, clockwise (a region), and the same reversed (a hole).
const ZxPoint2d kSquareCw[] = {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}};
const ZxPoint2d kSquareCcw[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
const ZxPoint2d kTriangleCw[] = {{0, 0}, {5, 10}, {10, 0}, {0, 0}};

TEST(ZxPolygonArea2d, AreaAndOrientation)
{
    double area = 0;
    int orient = -1;
    EXPECT_DOUBLE_EQ(zx_polygon_area2d(5, kSquareCw, &area, &orient), 100.0);
    EXPECT_EQ(orient, kZxClockwise);
    zx_polygon_area2d(5, kSquareCcw, &area, &orient);
    EXPECT_DOUBLE_EQ(area, 100.0);
    EXPECT_EQ(orient, kZxCounterClockwise);
    const ZxPoint2d flat[] = {{0, 0}, {5, 0}, {10, 0}, {0, 0}};
    zx_polygon_area2d(4, flat, &area, &orient);
    EXPECT_EQ(area, 0.0);
    EXPECT_EQ(orient, kZxCounterClockwise);
    zx_polygon_area2d(1, flat, &area, &orient);
    EXPECT_EQ(orient, kZxCounterClockwise);
}

TEST(Zxc219, ReversesToTheWantedOrientationKeepingTheStart)
{
    ZxPoint2d out[5];
    EXPECT_EQ(zxc219(5, kSquareCcw, 0, out), 1);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Near2(out[i], kSquareCw[i], 0)) << i;
    EXPECT_EQ(zxc219(5, kSquareCw, 0, out), 0);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Near2(out[i], kSquareCw[i], 0)) << i;
    // In place, a six-point outline, any non-zero wanted value is counter-clockwise.
    ZxPoint2d hex[] = {{0, 0}, {0, 10}, {5, 15}, {10, 10}, {10, 0}, {0, 0}};
    EXPECT_EQ(zxc219(6, hex, 7, hex), 1);
    const ZxPoint2d want[] = {{0, 0}, {10, 0}, {10, 10}, {5, 15}, {0, 10}, {0, 0}};
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(Near2(hex[i], want[i], 0)) << i;

    ZxPoint2d rect[5];
    EXPECT_EQ(zx_rect_polygon2d({0, 0}, {10, 5}, rect), 1);
    const ZxPoint2d rect_want[] = {{0, 0}, {0, 5}, {10, 5}, {10, 0}, {0, 0}};
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Near2(rect[i], rect_want[i], 0)) << i;
}

TEST(Zxc212a, ConvexAndConcaveMarks)
{
    int marks[7] = {};
    int open = -1;
    zxc212a(5, kSquareCw, 0.1, marks, &open);
    EXPECT_EQ(open, 0);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(marks[i], kZxTurnRight) << i;

    const ZxPoint2d ell[] = {{0, 0}, {0, 10}, {5, 10}, {5, 5}, {10, 5}, {10, 0}, {0, 0}};
    zxc212a(7, ell, 0.1, marks, &open);
    EXPECT_EQ(open, 0);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(marks[i], i == 3 ? kZxTurnLeft : kZxTurnRight) << i;

    int untouched[4] = {9, 9, 9, 9};
    const ZxPoint2d open_line[] = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    zxc212a(4, open_line, 0.1, untouched, &open);
    EXPECT_EQ(open, 1);
    EXPECT_EQ(untouched[0], 9);
}

TEST(ZxPolygonSelfIntersects2d, BowTieSquareAndTriangle)
{
    struct Case { std::vector<ZxPoint2d> pts; int want; };
    const Case cases[] = {
        {{{0, 0}, {10, 10}, {10, 0}, {0, 10}, {0, 0}}, 1},
        {{kSquareCw, kSquareCw + 5}, 0},
        {{kTriangleCw, kTriangleCw + 4}, 0},
        {{{0, 0}, {10, 0}, {0, 0}}, 1},     // too few points
    };
    for (const auto& c : cases) {
        int flag = -1;
        zx_polygon_self_intersects2d(static_cast<int>(c.pts.size()), c.pts.data(), 0.1, &flag);
        EXPECT_EQ(flag, c.want) << c.pts.size() << " points";
    }
}

TEST(ZxPolygonStartAt2d, RestartsAClosedPolygon)
{
    const ZxPoint2d a{0, 0}, b{0, 10}, c{10, 10}, d{10, 0};
    const ZxPoint2d poly[] = {a, b, c, d, a};
    ZxPoint2d out[5];
    ASSERT_EQ(zx_polygon_start_at2d(5, poly, 2, out), 0);
    const ZxPoint2d want[] = {c, d, a, b, c};
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Near2(out[i], want[i], 0)) << i;
    EXPECT_EQ(zx_polygon_start_at2d(5, poly, 5, out), 1);
    EXPECT_EQ(zx_polygon_start_at2d(5, poly, -1, out), 1);
}

TEST(ZxPointInPolygon2d, RegionsHolesEdgesAndVertices)
{
    struct Case { const char* name; int mode; const ZxPoint2d* pts; int n; ZxPoint2d p; int want; };
    const Case cases[] = {
        // Clockwise square, mode 1: 2 is inside the region.
        {"cw inside", 1, kSquareCw, 5, {5, 5}, 2},
        {"cw beyond box", 1, kSquareCw, 5, {15, 5}, 1},
        {"cw on edge", 1, kSquareCw, 5, {10, 5}, 3},
        {"cw at vertex", 1, kSquareCw, 5, {10, 10}, 4},
        {"cw near edge inside", 1, kSquareCw, 5, {9.5, 5}, 2},
        {"mode 0 beyond box", 0, kSquareCw, 5, {15, 5}, 2},
        // Counter-clockwise square (a hole), mode 0: 1 inside the hole, 2 around it.
        {"hole inside", 0, kSquareCcw, 5, {5, 5}, 1},
        {"hole beyond box", 0, kSquareCcw, 5, {15, 5}, 2},
        // Oblique edges: the angle sum.
        {"triangle inside", 1, kTriangleCw, 4, {5, 3}, 2},
        {"triangle outside", 1, kTriangleCw, 4, {1, 8}, 1},
        {"triangle on edge", 1, kTriangleCw, 4, {2.5, 5}, 3},
        {"triangle at vertex", 1, kTriangleCw, 4, {5, 10}, 4},
        {"triangle mode 0 inside", 0, kTriangleCw, 4, {5, 3}, 1},
        {"triangle mode 0 outside", 0, kTriangleCw, 4, {1, 8}, 2},
    };
    for (const auto& c : cases) {
        int r = -1;
        zx_point_in_polygon2d(c.mode, c.n, c.pts, c.p.x, c.p.y, 0.1, &r);
        EXPECT_EQ(r, c.want) << c.name;
    }
    // An L-shape: the nearest facing edge decides in the notch.
    const ZxPoint2d ell[] = {{0, 0}, {0, 10}, {5, 10}, {5, 5}, {10, 5}, {10, 0}, {0, 0}};
    int r = -1;
    zx_point_in_polygon2d(1, 7, ell, 8, 8, 0.1, &r);
    EXPECT_EQ(r, 1);
    zx_point_in_polygon2d(1, 7, ell, 2, 8, 0.1, &r);
    EXPECT_EQ(r, 2);
}

TEST(ZxPointInPolygon3d, PlanarPolygonInSpace)
{
    // A square in the plane x = 2, in both orientations.
    const ZxPoint3d a[] = {{2, 0, 0}, {2, 10, 0}, {2, 10, 10}, {2, 0, 10}, {2, 0, 0}};
    const ZxPoint3d b[] = {{2, 0, 0}, {2, 0, 10}, {2, 10, 10}, {2, 10, 0}, {2, 0, 0}};
    struct Case { ZxPoint3d p; int want; };
    const Case cases[] = {
        {{2, 5, 5}, 2}, {{2, 15, 5}, 1}, {{2, 10, 5}, 3}, {{2, 10, 10}, 4},
        {{7, 5, 5}, 2},   // off the plane: its projection counts
    };
    for (const auto* poly : {a, b}) {
        for (const auto& c : cases) {
            int r = -1;
            zx_point_in_polygon3d(5, poly, c.p, 1e-6, nullptr, &r, 0.1);
            EXPECT_EQ(r, c.want) << c.p;
            zx_point_in_polygon3d_n(5, poly, {1, 0, 0}, c.p, 1e-6, &r, 0.1);
            EXPECT_EQ(r, c.want) << c.p << " given normal";
        }
    }
    int r = -1;
    zx_point_in_polygon3d(2, a, {2, 5, 5}, 1e-6, nullptr, &r, 0.1);
    EXPECT_EQ(r, 1);
}

TEST(ZxOrientPolygon3d, ClockwiseAboutTheNormal)
{
    const ZxPoint3d ccw[] = {{0, 0, 3}, {10, 0, 3}, {10, 10, 3}, {0, 10, 3}, {0, 0, 3}};
    ZxPoint3d out[5];
    EXPECT_EQ(zx_orient_polygon3d(5, {0, 0, 1}, ccw, out), 1);
    EXPECT_TRUE(Near3(out[1], {0, 10, 3}, 0));
    EXPECT_EQ(zx_orient_polygon3d(5, {0, 0, -1}, ccw, out), 0);
    EXPECT_TRUE(Near3(out[1], {10, 0, 3}, 0));

    ZxPoint3d pts[5] = {ccw[0], ccw[1], ccw[2], ccw[3], ccw[4]};
    EXPECT_EQ(zx_orient_polygon3d_cw(5, {0, 0, 1}, pts), 1);
    EXPECT_EQ(zx_orient_polygon3d_cw(5, {0, 0, 1}, pts), 0);
    EXPECT_TRUE(Near3(pts[1], {0, 10, 3}, 0));
}

TEST(ZxPolygonCentroid3d, PlanarCentroidAndCapacity)
{
    ZxPoint3d pts[] = {{0, 0, 5}, {10, 0, 5}, {10, 10, 5}, {0, 10, 5}, {0, 0, 5}};
    ZxPoint3d c{};
    ASSERT_EQ(zx_polygon_centroid3d(5, {0, 0, 1}, pts, 1e-6, &c), 0);
    EXPECT_TRUE(Near3(c, {5, 5, 5}, 1e-9));
    EXPECT_TRUE(Near3(pts[1], {0, 10, 5}, 0));   // put into clockwise order

    // A tilted triangle: the mean of its corners.
    ZxPoint3d tri[] = {{0, 0, 0}, {9, 0, 9}, {0, 9, 0}, {0, 0, 0}};
    const double s = std::sqrt(0.5);
    ASSERT_EQ(zx_polygon_centroid3d(4, {-s, 0, s}, tri, 1e-6, &c), 0);
    EXPECT_TRUE(Near3(c, {3, 3, 3}, 1e-9));

    // More points than the work arrays hold: refused, points untouched.
    std::vector<ZxPoint3d> many(65, ZxPoint3d{1, 2, 3});
    many[1] = {4, 5, 6};
    c = {7, 7, 7};
    EXPECT_EQ(zx_polygon_centroid3d(65, {0, 0, 1}, many.data(), 1e-6, &c), 1);
    EXPECT_EQ(zx_orient_polygon3d_cw(65, {0, 0, 1}, many.data()), -1);
    EXPECT_TRUE(Near3(many[1], {4, 5, 6}, 0));
    EXPECT_TRUE(Near3(c, {7, 7, 7}, 0));
}

TEST(ZxCirclePolygonRelation2d, InsideAroundCrossingApart)
{
    struct Case { ZxPoint2d c; double r; int want; int touch; };
    const Case cases[] = {
        {{5, 5}, 1, 1, 0},
        {{5, 5}, 20, 2, 0},
        {{10, 5}, 1, 4, 0},
        {{30, 5}, 1, 3, 0},     // extents apart
        {{5, -1}, 1, 3, 1},     // touching the bottom edge from outside
        {{5, 1}, 1, 1, 1},      // touching it from inside
    };
    for (const auto& c : cases) {
        int touch = -1;
        EXPECT_EQ(zx_circle_polygon_relation2d(5, kSquareCw, c.r, c.c, 0.1, &touch), c.want) << c.c;
        EXPECT_EQ(touch, c.touch) << c.c;
        EXPECT_EQ(zx_circle_polygon_relation2d(5, kSquareCw, c.r, c.c, 0.1, nullptr), c.want) << c.c;
    }
}

}  // namespace
