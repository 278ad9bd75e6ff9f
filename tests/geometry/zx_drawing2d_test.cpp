// Plane routines of the drawing code: clipping, ellipses, arcs, circle
// crossings, hatching, splitting and the working extent.
#include "geometry/zx_drawing2d.h"

#include <cmath>
#include <vector>

#include "tests/geometry/zx_expect.h"
#include "tests/support/test_support.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
const ZxVector2d kNoRotation{1, 0};
const ZxPoint2d kOrigin{0, 0};
const std::vector<ZxPoint2d> kSquareCw = {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}};

}  // namespace

TEST(ZxClipSegRect2d, Cases)
{
    struct Case {
        const char* name;
        ZxPoint2d p1, p2;
        int result;
        ZxPoint2d out1, out2;
    };
    const Case cases[] = {
        // p2 outside: the ends come back exchanged.
        {"p2 outside", {5, 5}, {15, 5}, 0, {10, 5}, {5, 5}},
        {"p1 outside", {15, 5}, {5, 5}, 0, {10, 5}, {5, 5}},
        {"both inside", {2, 2}, {8, 3}, 0, {2, 2}, {8, 3}},
        {"across both sides", {-5, 5}, {15, 5}, 0, {10, 5}, {0, 5}},
        {"wholly outside", {-5, -5}, {-1, 20}, 1, {-5, -5}, {-1, 20}},
        // Clipped to (10, 9.95)-(10, 10): not longer than tol.
        {"only a sliver", {10, 9.95}, {10, 30}, 1, {10, 9.95}, {10, 30}},
    };
    for (const auto& c : cases) {
        ZxPoint2d o1{-99, -99}, o2{-99, -99};
        EXPECT_EQ(zx_clip_seg_rect2d(0, 0, 10, 10, 0.1, c.p1, c.p2, &o1, &o2), c.result) << c.name;
        EXPECT_TRUE(Near2(o1, c.out1, 1e-9)) << c.name;
        EXPECT_TRUE(Near2(o2, c.out2, 1e-9)) << c.name;
    }
}

TEST(ZxEllipse, PointsAndPolyline)
{
    double x = 7, y = 7;
    EXPECT_EQ(zx_ellipse_point2d(1, 2, 0.005, -0.005, 1.0, &x, &y), -1);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(zx_ellipse_point2d(1, 2, 2, 1, kPi / 2, &x, &y), 0);
    EXPECT_TRUE(Near2({x, y}, {1, 3}, 1e-12));

    struct Case {
        const char* name;
        ZxPoint2d centre;
        double a, b;
        ZxVector2d rotation;
        std::vector<ZxPoint2d> want;
    };
    const Case cases[] = {
        {"plain", {0, 0}, 2, 1, kNoRotation, {{2, 0}, {0, 1}, {-2, 0}, {0, -1}, {2, 0}}},
        {"quarter turn, moved", {10, 0}, 2, 1, {0, 1}, {{10, 2}, {9, 0}, {10, -2}, {11, 0}, {10, 2}}},
        {"a point", {3, 4}, 0.005, 0.001, kNoRotation, {{3, 4}, {3, 4}, {3, 4}, {3, 4}, {3, 4}}},
    };
    for (const auto& c : cases) {
        ZxPoint2d out[5];
        zx_ellipse_polyline2d(5, c.centre, c.a, c.b, c.rotation, out);
        for (int i = 0; i < 5; ++i) EXPECT_TRUE(Near2(out[i], c.want[static_cast<size_t>(i)], 1e-12)) << c.name << i;
        EXPECT_EQ(out[4].x, out[0].x) << c.name;
    }
}

TEST(ZxEllipse, LineCrossings)
{
    // With 5 points the ellipse (a 2, b 1) is the diamond (2,0) (0,1) (-2,0) (0,-1).
    ZxPoint2d out[2] = {};
    EXPECT_EQ(zx_line_ellipse_intersect2d({-5, 0.5}, {1, 0}, 5, kOrigin, 2, 1, kNoRotation, 0.1,
                                          1e-6, out),
              2);
    EXPECT_TRUE(Near2(out[0], {1, 0.5}, 1e-12));
    EXPECT_TRUE(Near2(out[1], {-1, 0.5}, 1e-12));
    // Through two corners: each is met by two edges and counted once.
    EXPECT_EQ(zx_line_ellipse_intersect2d({-5, 0}, {1, 0}, 5, kOrigin, 2, 1, kNoRotation, 0.1, 1e-6,
                                          out),
              2);
    EXPECT_TRUE(Near2(out[0], {2, 0}, 1e-12));
    EXPECT_TRUE(Near2(out[1], {-2, 0}, 1e-12));
    EXPECT_EQ(zx_line_ellipse_intersect2d({-5, 2}, {1, 0}, 5, kOrigin, 2, 1, kNoRotation, 0.1, 1e-6,
                                          out),
              0);

    ZxPoint2d near{};
    EXPECT_EQ(zx_line_ellipse_nearest2d({-5, 0.5}, {1, 0}, 5, kOrigin, 2, 1, kNoRotation, 0.1, 1e-6,
                                        &near),
              1);
    EXPECT_TRUE(Near2(near, {-1, 0.5}, 1e-12));
    EXPECT_EQ(zx_line_ellipse_nearest2d({-5, 2}, {1, 0}, 5, kOrigin, 2, 1, kNoRotation, 0.1, 1e-6,
                                        &near),
              0);
}

TEST(ZxEllipse, ArcSegments)
{
    // A circle of radius 1 in 8 steps; the quarter from (1, 0) to (0, 1).
    ZxPoint2d out[16];
    int count = 0;
    EXPECT_EQ(zx_ellipse_arc_segments2d(9, kOrigin, 1, 1, kNoRotation, {1, 0}, {0, 1}, 0.1, &count,
                                        out),
              0);
    const double h = std::sqrt(0.5);
    // Whole edges in the sector, and the edges that just touch its ends.
    const ZxPoint2d want[] = {{1, 0}, {h, h}, {h, h}, {0, 1}, {0, 1}, {0, 1}, {1, 0}, {1, 0}};
    ASSERT_EQ(count, 8);
    for (int i = 0; i < count; ++i) EXPECT_TRUE(Near2(out[i], want[i], 1e-9)) << i;

    // Ends closer than tol: the one segment, result 1.
    EXPECT_EQ(zx_ellipse_arc_segments2d(9, kOrigin, 1, 1, kNoRotation, {1, 0}, {1, 0.05}, 0.1,
                                        &count, out),
              1);
    EXPECT_EQ(count, 2);
    // A sector between two polyline points: (s, e) alone.
    const ZxPoint2d s{std::cos(0.1), std::sin(0.1)}, e{std::cos(0.3), std::sin(0.3)};
    EXPECT_EQ(zx_ellipse_arc_segments2d(9, kOrigin, 1, 1, kNoRotation, s, e, 0.01, &count, out), 0);
    ASSERT_EQ(count, 2);
    EXPECT_TRUE(Near2(out[0], s));
    EXPECT_TRUE(Near2(out[1], e));
}

TEST(ZxArcExtent2d, Boxes)
{
    struct Case {
        const char* name;
        ZxPoint2d s, e;
        ZxPoint2d min, max;
    };
    const Case cases[] = {
        {"quarter", {10, 0}, {0, 10}, {0, 0}, {10, 10}},
        {"upper half", {10, 0}, {-10, 0}, {-10, 0}, {10, 10}},
        {"right half", {0, -10}, {0, 10}, {0, -10}, {10, 10}},
        {"three quarters", {0, 10}, {10, 0}, {-10, -10}, {10, 10}},
    };
    for (const auto& c : cases) {
        ZxPoint2d mn{}, mx{};
        zx_arc_extent2d(kOrigin, c.s, c.e, 0.1, &mn, &mx);
        EXPECT_TRUE(Near2(mn, c.min, 1e-9)) << c.name;
        EXPECT_TRUE(Near2(mx, c.max, 1e-9)) << c.name;
    }
}

TEST(ZxSortPointsByAngle2d, CounterClockwiseFromTheReference)
{
    std::vector<ZxPoint2d> pts = {{0, -10}, {-10, 0}, {0, 10}, {7, 7}};
    EXPECT_EQ(zx_sort_points_by_angle2d(kOrigin, {10, 0}, 4, pts.data()), 0);
    const std::vector<ZxPoint2d> want = {{7, 7}, {0, 10}, {-10, 0}, {0, -10}};
    for (size_t i = 0; i < want.size(); ++i) EXPECT_TRUE(Near2(pts[i], want[i])) << i;

    std::vector<ZxPoint2d> many(kZxSortByAngleMax + 1, ZxPoint2d{1, 1});
    many[0] = {0, -10};
    EXPECT_EQ(zx_sort_points_by_angle2d(kOrigin, {10, 0}, kZxSortByAngleMax + 1, many.data()), 1);
    EXPECT_TRUE(Near2(many[0], {0, -10}));
}

TEST(ZxStationCrossPoints2d, LeftAndRightOfTheDirection)
{
    struct Case {
        const char* name;
        ZxPoint2d p1, p2;
        ZxPoint2d left, right, station;
        int coincident;
    };
    const double s = std::sqrt(0.5);
    const Case cases[] = {
        {"coincident", {1, 1}, {1, 1.05}, {0, 0}, {0, 0}, {0, 0}, 1},
        {"up", {0, 0}, {0, 10}, {-1, 3}, {1, 3}, {0, 3}, 0},
        {"down", {0, 0}, {0, -10}, {1, -3}, {-1, -3}, {0, -3}, 0},
        {"right", {0, 0}, {10, 0}, {3, 1}, {3, -1}, {3, 0}, 0},
        {"left", {0, 0}, {-10, 0}, {-3, -1}, {-3, 1}, {-3, 0}, 0},
        {"oblique", {0, 0}, {10, 10}, {3 * s - s, 3 * s + s}, {3 * s + s, 3 * s - s}, {3 * s, 3 * s}, 0},
    };
    for (const auto& c : cases) {
        double lx = 9, ly = 9, rx = 9, ry = 9, sx = 9, sy = 9;
        int co = -1;
        zx_station_cross_points2d(c.p1.x, c.p1.y, c.p2.x, c.p2.y, 3, 1, 0.1, &lx, &ly, &rx, &ry,
                                  &sx, &sy, &co);
        EXPECT_EQ(co, c.coincident) << c.name;
        EXPECT_TRUE(Near2({lx, ly}, c.left, 1e-12)) << c.name;
        EXPECT_TRUE(Near2({rx, ry}, c.right, 1e-12)) << c.name;
        EXPECT_TRUE(Near2({sx, sy}, c.station, 1e-12)) << c.name;
    }
}

TEST(ZxCircleCircleIntersect2d, Cases)
{
    struct Case {
        const char* name;
        double r1;
        ZxPoint2d c2;
        double r2;
        int result;
        std::vector<ZxPoint2d> want;
    };
    const Case cases[] = {
        {"touching", 5, {10, 0}, 5, 1, {{5, 0}}},
        {"two points", 5, {6, 0}, 5, 2, {{3, 4}, {3, -4}}},
        {"same centre", 5, {0.05, 0}, 3, -1, {}},
        {"apart", 5, {11, 0}, 5, 0, {}},
        {"inside", 5, {1, 0}, 2, 0, {}},
        {"touching inside", 5, {3, 0}, 2, 0, {}},
    };
    for (const auto& c : cases) {
        ZxPoint2d out[2] = {};
        EXPECT_EQ(zx_circle_circle_intersect2d(c.r1, kOrigin, c.r2, c.c2, 0.1, out), c.result)
            << c.name;
        for (size_t i = 0; i < c.want.size(); ++i) EXPECT_TRUE(Near2(out[i], c.want[i], 1e-12)) << c.name;
    }
}

TEST(ZxLineArcIntersect2d, OnlyCrossingsInsideTheArc)
{
    struct Case {
        const char* name;
        ZxPoint2d p1, p2;
        double start, end;
        int result;
        std::vector<ZxPoint2d> want;
    };
    const Case cases[] = {
        // (0, 10) is the quarter's end point, (0, -10) lies off the arc.
        {"crossing at the arc's end", {0, -20}, {0, 20}, 0, kPi / 2, 0, {}},
        {"one crossing", {5, -20}, {5, 20}, 0, kPi / 2, 2, {{5, std::sqrt(75.0)}}},
        {"two crossings", {-20, 5}, {20, 5}, 0, kPi, 3, {{std::sqrt(75.0), 5}, {-std::sqrt(75.0), 5}}},
        {"touching", {-20, 10}, {20, 10}, 0, kPi, 1, {{0, 10}}},
        {"touching off the arc", {-20, -10}, {20, -10}, 0, kPi, 0, {}},
        {"missing", {-20, 30}, {20, 30}, 0, kPi, 0, {}},
        {"degenerate line", {1, 1}, {1, 1}, 0, kPi, -1, {}},
    };
    for (const auto& c : cases) {
        ZxPoint2d out[2] = {};
        EXPECT_EQ(zx_line_arc_intersect2d(c.p1, c.p2, 10, c.start, c.end, kOrigin, 0.1, out),
                  c.result)
            << c.name;
        for (size_t i = 0; i < c.want.size(); ++i) EXPECT_TRUE(Near2(out[i], c.want[i], 1e-9)) << c.name;
    }
}

TEST(ZxArcPolygonRelation2d, Cases)
{
    struct Case {
        const char* name;
        ZxPoint2d centre;
        double r, start, end;
        int result;
    };
    const Case cases[] = {
        {"inside", {5, 5}, 2, 0, kPi, kZxArcInPolygon},
        {"far away", {50, 50}, 2, 0, kPi, kZxArcApart},
        {"polygon within the circle", {5, 5}, 100, 0, kPi, kZxArcApart},
        {"crossing an edge", {10, 5}, 2, 0, kPi, kZxArcCrossesEdge},
        // Only the circle's lower part dips into the square, not the arc.
        {"outside, boxes overlapping", {5, 12}, 3, 0, kPi, kZxArcApart},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(zx_arc_polygon_relation2d(5, kSquareCw.data(), c.r, c.start, c.end, c.centre, 0.1),
                  c.result)
            << c.name;
    }
}

TEST(ZxLinePolylineExtreme2d, FirstAndLast)
{
    const std::vector<ZxPoint2d> poly = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    ZxPoint2d out{};
    int index = 9;
    zx_line_polyline_extreme2d(4, poly.data(), {5, -5}, {0, 1}, false, 1e-6, 0.1, &out, &index);
    EXPECT_EQ(index, 0);
    EXPECT_TRUE(Near2(out, {5, 0}));
    zx_line_polyline_extreme2d(4, poly.data(), {5, -5}, {0, 1}, true, 1e-6, 0.1, &out, &index);
    EXPECT_EQ(index, 2);
    EXPECT_TRUE(Near2(out, {5, 10}));
    zx_line_polyline_extreme2d(4, poly.data(), {50, -5}, {0, 1}, true, 1e-6, 0.1, &out, &index);
    EXPECT_EQ(index, -1);
}

TEST(ZxHatch, Range)
{
    struct Case {
        const char* name;
        double y0, y1;
        int first, last;
    };
    const Case cases[] = {
        {"across zero", -5, 25, -1, 3},
        {"from zero", 0, 20, 0, 3},
        {"below zero", -25, -5, -3, 0},
    };
    for (const auto& c : cases) {
        const std::vector<ZxPoint2d> p = {{0, c.y0}, {0, c.y1}, {10, c.y1}, {10, c.y0}, {0, c.y0}};
        int first = 99, last = 99;
        zx_hatch_range2d(5, p.data(), kOrigin, {1, 0}, 10, &first, &last);
        EXPECT_EQ(first, c.first) << c.name;
        EXPECT_EQ(last, c.last) << c.name;
    }
}

TEST(ZxHatch, LinesInsideThePolygon)
{
    ZxPoint2d s[8], e[8];
    int count = 8;
    zx_hatch_lines2d(5, kSquareCw.data(), kOrigin, {1, 0}, 2.5, &count, s, e);
    // y = 0 and y = 10 run along the boundary and give nothing.
    ASSERT_EQ(count, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Near2(s[i], {0, 2.5 * (i + 1)}, 1e-6)) << i;
        EXPECT_TRUE(Near2(e[i], {10, 2.5 * (i + 1)}, 1e-6)) << i;
    }
    count = 2;
    zx_hatch_lines2d(5, kSquareCw.data(), kOrigin, {1, 0}, 2.5, &count, s, e);
    EXPECT_EQ(count, 2);
    // A zero pitch would put every line on the first.
    count = 8;
    zx_hatch_lines2d(5, kSquareCw.data(), kOrigin, {1, 0}, 0.0, &count, s, e);
    EXPECT_EQ(count, 0);
    // A counter-clockwise polygon fails every split.
    const std::vector<ZxPoint2d> ccw(kSquareCw.rbegin(), kSquareCw.rend());
    count = 8;
    zx_hatch_lines2d(5, ccw.data(), kOrigin, {1, 0}, 2.5, &count, s, e);
    EXPECT_EQ(count, 0);
}

TEST(ZxSplitPolygonByLine2d, Pieces)
{
    struct Case {
        const char* name;
        ZxPoint2d point;
        int n;
        double length;   // the buffer's first value for n < 0
        int pieces;
    };
    const Case cases[] = {
        {"stretched line", {5, 5}, 5, 0, 2},
        {"given length", {5, 5}, -5, 20, 2},
        {"too short to cut", {5, 5}, -5, 2, 0},
        {"outside", {50, 5}, 5, 0, 0},
    };
    for (const auto& c : cases) {
        ZxPoint2d buf[16] = {};
        buf[0].x = c.length;
        ZxPoint2d out[32];
        int pieces = -1, starts[8] = {}, lengths[8] = {}, error = -1;
        zx_split_polygon_by_line2d(c.point, {0, 1}, c.n, kSquareCw.data(), 32, buf, &pieces, starts,
                                   lengths, out, &error);
        EXPECT_EQ(error, 0) << c.name;
        ASSERT_EQ(pieces, c.pieces) << c.name;
        // Each half is a closed 5-point rectangle of area 50.
        for (int k = 0; k < pieces; ++k) {
            ASSERT_EQ(lengths[k], 5) << c.name;
            const ZxPoint2d* q = out + starts[k];
            double area = 0;
            for (int i = 0; i < 4; ++i) area += q[i].x * q[i + 1].y - q[i + 1].x * q[i].y;
            EXPECT_NEAR(std::fabs(area) / 2, 50, 1e-6) << c.name;
            EXPECT_TRUE(Near2(q[0], q[4])) << c.name;
        }
    }
}

TEST(ZxExtendLineToExtent2d, Modes)
{
    const double lo = kZxWorkExtentMin, hi = kZxWorkExtentMax;
    struct Case {
        const char* name;
        ZxPoint2d p1, p2;
        unsigned mode;
        ZxPoint2d o1, o2;
    };
    const Case cases[] = {
        {"horizontal", {0, 5}, {10, 5}, 0, {lo, 5}, {hi, 5}},
        {"horizontal backwards", {10, 5}, {0, 5}, 0, {hi, 5}, {lo, 5}},
        {"vertical, first only", {3, 0}, {3, 10}, 1, {3, lo}, {3, 10}},
        {"diagonal, second only", {0, 0}, {1, 1}, 2, {0, 0}, {hi, hi}},
        {"steep", {0, 0}, {1, 2}, 0, {lo / 2, lo}, {hi / 2, hi}},
        {"other mode", {0, 0}, {1, 2}, 3, {0, 0}, {1, 2}},
    };
    for (const auto& c : cases) {
        ZxPoint2d o1{}, o2{};
        EXPECT_EQ(zx_extend_line_to_extent2d(c.p1.x, c.p1.y, c.p2.x, c.p2.y, &o1.x, &o1.y, &o2.x,
                                             &o2.y, c.mode, 1e-6),
                  c.mode)
            << c.name;
        EXPECT_TRUE(Near2(o1, c.o1, 1e-6)) << c.name;
        EXPECT_TRUE(Near2(o2, c.o2, 1e-6)) << c.name;
    }
}

TEST(ZxReadingDirection2d, UprightOrNot)
{
    struct Case {
        double degrees;
        int result;
    };
    const Case cases[] = {{0, 1}, {90, 1}, {91, -1}, {180, -1}, {-89, 1}, {-90, -1}, {-135, -1}};
    for (const auto& c : cases) {
        const double a = c.degrees * kPi / 180;
        EXPECT_EQ(zx_reading_direction2d({1, 1}, {1 + std::cos(a), 1 + std::sin(a)}), c.result)
            << c.degrees;
    }
}
