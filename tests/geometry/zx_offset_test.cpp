// Offsets of polygon edges.
#include "geometry/zx_offset.h"

#include <vector>

#include "geometry/zx_polygon.h"
#include "tests/geometry/zx_expect.h"

namespace {

const ZxPoint2d kSquareCw[] = {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}};

void expect_points(const ZxPoint2d* got, const std::vector<ZxPoint2d>& want, const char* name)
{
    for (size_t i = 0; i < want.size(); ++i) EXPECT_TRUE(Near2(got[i], want[i], 1e-9)) << name << " " << i;
}

int orientation(int n, const ZxPoint2d* pts)
{
    double area = 0;
    int orient = -1;
    zx_polygon_area2d(n, pts, &area, &orient);
    return orient;
}

TEST(ZxOffsetPolygon2d, LeftOffsetsGrowAClockwiseSquare)
{
    const double grow[] = {1, 1, 1, 1};
    ZxPoint2d out[5];
    zx_offset_polygon2d(5, kSquareCw, grow, 0.0001, out);
    expect_points(out, {{-1, -1}, {-1, 11}, {11, 11}, {11, -1}, {-1, -1}}, "grow");
    EXPECT_EQ(orientation(5, out), kZxClockwise);

    const double mixed[] = {1, 0, 2, 0};
    zx_offset_polygon2d(5, kSquareCw, mixed, 0.0001, out);
    expect_points(out, {{-1, 0}, {-1, 10}, {12, 10}, {12, 0}, {-1, 0}}, "mixed");
}

TEST(ZxOffsetPolygon2dSteps, RightOffsetsAndSteps)
{
    const double one[] = {1, 1, 1, 1};
    ZxPoint2d out[8];
    int flags[8];
    int count = 8, status = -9;
    zx_offset_polygon2d_steps(5, kSquareCw, one, &count, out, flags, 0.1, &status);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(count, 5);
    expect_points(out, {{1, 1}, {1, 9}, {9, 9}, {9, 1}, {1, 1}}, "shrink");
    EXPECT_EQ(orientation(5, out), kZxClockwise);

    // A straight corner at (0, 5) between edges moved by 1 and by 2: a step.
    const ZxPoint2d straight[] = {{0, 0}, {0, 5}, {0, 10}, {10, 10}, {10, 0}, {0, 0}};
    const double d[] = {1, 2, 1, 1, 1};
    count = 8;
    zx_offset_polygon2d_steps(6, straight, d, &count, out, flags, 0.1, &status);
    EXPECT_EQ(status, 1);
    ASSERT_EQ(count, 7);
    expect_points(out, {{1, 1}, {1, 5}, {2, 5}, {2, 9}, {9, 9}, {9, 1}, {1, 1}}, "step");
    const int want_flags[] = {0, 1, 0, 0, 0, 0, 0};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(flags[i], want_flags[i]) << i;

    // Room for six: the closing point does not fit.
    count = 6;
    zx_offset_polygon2d_steps(6, straight, d, &count, out, flags, 0.1, &status);
    EXPECT_EQ(status, -2);
    EXPECT_EQ(count, 6);
    // The same distance on the straight corner: the edges touch end to end.
    const double same[] = {1, 1, 1, 1, 1};
    count = 8;
    zx_offset_polygon2d_steps(6, straight, same, &count, out, flags, 0.1, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(count, 6);
    // A degenerate edge.
    const ZxPoint2d dup[] = {{0, 0}, {0, 10}, {0, 10}, {10, 10}, {10, 0}, {0, 0}};
    count = 8;
    zx_offset_polygon2d_steps(6, dup, same, &count, out, flags, 0.1, &status);
    EXPECT_EQ(status, -1);
}

TEST(ZxOffsetPolygon3d, LeftInThePlaneAndCapacity)
{
    const ZxPoint3d sq[] = {{0, 0, 4}, {0, 10, 4}, {10, 10, 4}, {10, 0, 4}, {0, 0, 4}};
    const double d[] = {1, 1, 1, 1, 1};
    ZxPoint3d out[5];
    int count = -1;
    ASSERT_EQ(zx_offset_polygon3d(5, {0, 0, 1}, sq, d, 1e-6, &count, out), 0);
    EXPECT_EQ(count, 5);
    const ZxPoint3d want[] = {{-1, -1, 4}, {-1, 11, 4}, {11, 11, 4}, {11, -1, 4}, {-1, -1, 4}};
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Near3(out[i], want[i], 1e-9)) << i;

    // A wall in the plane x = 3: seen from +x it runs counter-clockwise and
    // shrinks, seen from -x it runs clockwise and grows.
    const ZxPoint3d wall[] = {{3, 0, 0}, {3, 10, 0}, {3, 10, 10}, {3, 0, 10}, {3, 0, 0}};
    ASSERT_EQ(zx_offset_polygon3d(5, {1, 0, 0}, wall, d, 1e-6, &count, out), 0);
    EXPECT_TRUE(Near3(out[0], {3, 1, 1}, 1e-9));
    EXPECT_TRUE(Near3(out[1], {3, 9, 1}, 1e-9));
    EXPECT_TRUE(Near3(out[4], out[0], 0));
    ASSERT_EQ(zx_offset_polygon3d(5, {-1, 0, 0}, wall, d, 1e-6, &count, out), 0);
    EXPECT_TRUE(Near3(out[1], {3, 11, -1}, 1e-9));

    std::vector<ZxPoint3d> many(65, ZxPoint3d{0, 0, 0});
    std::vector<double> dists(65, 1.0);
    std::vector<ZxPoint3d> big(65);
    EXPECT_EQ(zx_offset_polygon3d(65, {0, 0, 1}, many.data(), dists.data(), 1e-6, &count, big.data()), 1);
    EXPECT_EQ(count, 0);
}

TEST(ZxOffsetCorner2d, CornerCases)
{
    struct Case { const char* name; ZxPoint2d p1, p2, p3; ZxPoint2d want; int status; };
    const Case cases[] = {
        {"corner", {0, 0}, {0, 10}, {10, 10}, {1, 9}, 0},
        {"first degenerate", {0, 10}, {0, 10}, {10, 10}, {0, 9}, 1},
        {"second degenerate", {0, 0}, {0, 10}, {0, 10}, {1, 10}, 1},
        {"both degenerate", {0, 10}, {0, 10}, {0, 10}, {0, 10}, 2},
        {"collinear", {0, 0}, {0, 5}, {0, 10}, {1, 5}, 3},
    };
    for (const auto& c : cases) {
        double x = 99, y = 99;
        int st = -1;
        zx_offset_corner2d(c.p1.x, c.p1.y, c.p2.x, c.p2.y, c.p3.x, c.p3.y, 1, 1, 0.1, &x, &y, &st);
        EXPECT_EQ(st, c.status) << c.name;
        EXPECT_TRUE(Near2({x, y}, c.want, 1e-9)) << c.name;
    }
}

TEST(ZxOffsetClosedPolygon2d, OneDistanceKeepsOrientation)
{
    ZxPoint2d out[5];
    int status = -1;
    zx_offset_closed_polygon2d(1, 5, kSquareCw, 0.1, out, &status);
    EXPECT_EQ(status, 0);
    expect_points(out, {{1, 1}, {1, 9}, {9, 9}, {9, 1}, {1, 1}}, "shrink");
    EXPECT_EQ(orientation(5, out), kZxClockwise);
    zx_offset_closed_polygon2d(-2, 5, kSquareCw, 0.1, out, &status);
    expect_points(out, {{-2, -2}, {-2, 12}, {12, 12}, {12, -2}, {-2, -2}}, "grow");
    EXPECT_EQ(orientation(5, out), kZxClockwise);

    const ZxPoint2d ccw[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
    zx_offset_closed_polygon2d(1, 5, ccw, 0.1, out, &status);
    expect_points(out, {{-1, -1}, {11, -1}, {11, 11}, {-1, 11}, {-1, -1}}, "ccw");
    EXPECT_EQ(orientation(5, out), kZxCounterClockwise);
}

}  // namespace
