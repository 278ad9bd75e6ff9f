// Triangulation of face outlines with and without holes.
#include "geometry/zx_triangulate.h"

#include <cmath>
#include <thread>
#include <vector>

#include "tests/support/test_support.h"

namespace {

using Pts = std::vector<ZxTriPoint>;

// A square of side s at (x0, y0), counter-clockwise, tags from tag0 up.
Pts square_ccw(double x0, double y0, double s, int tag0)
{
    return {{x0, y0, tag0}, {x0 + s, y0, tag0 + 1}, {x0 + s, y0 + s, tag0 + 2}, {x0, y0 + s, tag0 + 3}};
}

Pts reversed(Pts p)
{
    return Pts(p.rbegin(), p.rend());
}

double area(const ZxTriPoint& a, const ZxTriPoint& b, const ZxTriPoint& c)
{
    return 0.5 * ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
}

// Every triangle runs the way wanted_sign says, its points are points of
// the input (same coordinates and tag), and the areas add up to total.
void check_triangles(const Pts& tris, const std::vector<Pts>& inputs, double wanted_sign,
                     double total, const char* name)
{
    ASSERT_EQ(tris.size() % 3, 0u) << name;
    double sum = 0;
    for (size_t t = 0; t < tris.size(); t += 3) {
        const double a = area(tris[t], tris[t + 1], tris[t + 2]);
        EXPECT_GT(a * wanted_sign, 0) << name << " triangle " << t / 3;
        sum += std::fabs(a);
        for (size_t k = 0; k < 3; ++k) {
            bool found = false;
            for (const Pts& in : inputs) {
                for (const ZxTriPoint& p : in) {
                    found = found || (p.x == tris[t + k].x && p.y == tris[t + k].y &&
                                      p.tag == tris[t + k].tag);
                }
            }
            EXPECT_TRUE(found) << name << " point " << t + k;
        }
    }
    EXPECT_NEAR(sum, total, 1e-9) << name;
}

}  // namespace

TEST(ZxTriangulatePolygon, WithoutHoles)
{
    const Pts l = {{0, 0, 0}, {10, 0, 1}, {10, 5, 2}, {5, 5, 3}, {5, 10, 4}, {0, 10, 5}};
    struct Case {
        const char* name;
        Pts outline;
        bool result;
        size_t triangles;
        double sign, total;
    };
    const Case cases[] = {
        {"counter-clockwise square", square_ccw(0, 0, 10, 0), true, 2, 1, 100},
        {"clockwise square", reversed(square_ccw(0, 0, 10, 0)), true, 2, -1, 100},
        {"L shape", l, true, 4, 1, 75},
        {"clockwise L shape", reversed(l), true, 4, -1, 75},
        {"two points", {{0, 0, 0}, {1, 1, 1}}, false, 0, 1, 0},
        {"bow-tie", {{0, 0, 0}, {10, 10, 1}, {10, 0, 2}, {0, 10, 3}}, false, 0, 1, 0},
    };
    for (const auto& c : cases) {
        Pts tris = {{9, 9, 9}};
        bool completed = false;
        EXPECT_EQ(zx_triangulate_polygon(c.outline, &tris, {}, &completed), c.result) << c.name;
        EXPECT_FALSE(completed) << c.name << ": not touched without holes";
        if (!c.result) continue;
        EXPECT_EQ(tris.size(), 3 * c.triangles) << c.name;
        check_triangles(tris, {c.outline}, c.sign, c.total, c.name);
    }
}

TEST(ZxTriangulatePolygon, WithHoles)
{
    const Pts hole = reversed(square_ccw(3, 3, 4, 100));
    Pts tagged_hole = hole;
    tagged_hole[1].tag = -1;
    struct Case {
        const char* name;
        Pts outline;
        Pts hole;
        bool result;
        double sign;
    };
    const Case cases[] = {
        {"counter-clockwise outline", square_ccw(0, 0, 10, 0), hole, true, 1},
        {"clockwise outline", reversed(square_ccw(0, 0, 10, 0)), hole, true, -1},
        {"hole in the other orientation", square_ccw(0, 0, 10, 0), reversed(hole), true, 1},
        // The triangles come back, the result says a point was not allowed.
        {"a hole point tagged -1", square_ccw(0, 0, 10, 0), tagged_hole, false, 1},
    };
    for (const auto& c : cases) {
        Pts tris;
        bool completed = false;
        EXPECT_EQ(zx_triangulate_polygon(c.outline, &tris, {{c.hole}}, &completed), c.result)
            << c.name;
        EXPECT_TRUE(completed) << c.name;
        EXPECT_EQ(tris.size(), 24u) << c.name;
        check_triangles(tris, {c.outline, c.hole}, c.sign, 100 - 16, c.name);
        // None lies in the hole.
        for (size_t t = 0; t < tris.size(); t += 3) {
            const double cx = (tris[t].x + tris[t + 1].x + tris[t + 2].x) / 3;
            const double cy = (tris[t].y + tris[t + 1].y + tris[t + 2].y) / 3;
            EXPECT_FALSE(cx > 3 && cx < 7 && cy > 3 && cy < 7) << c.name << " triangle " << t / 3;
        }
    }
}

TEST(ZxTriangulatePolygon, RefusedInputGivesNothing)
{
    const Pts outline = square_ccw(0, 0, 10, 0);
    struct Case {
        const char* name;
        Pts outline;
        std::vector<ZxTriHole> holes;
    };
    const Case cases[] = {
        {"hole crossing the outline", outline, {{square_ccw(8, 8, 4, 10)}}},
        {"hole corner on an outline edge", outline, {{{{5, 0, 10}, {7, 3, 11}, {3, 3, 12}}}}},
        {"hole sharing an outline corner", outline, {{{{0, 0, 10}, {3, 2, 11}, {2, 3, 12}}}}},
        {"crossing holes", outline, {{square_ccw(2, 2, 4, 10)}, {square_ccw(4, 4, 4, 20)}}},
        {"bow-tie outline", {{0, 0, 0}, {10, 10, 1}, {10, 0, 2}, {0, 10, 3}},
         {{square_ccw(4, 1, 1, 10)}}},
        {"hole of two points", outline, {{{{3, 3, 10}, {4, 4, 11}}}}},
        {"outline of two points", {{0, 0, 0}, {10, 0, 1}}, {{square_ccw(3, 3, 4, 10)}}},
        {"collinear outline", {{0, 0, 0}, {5, 0, 1}, {10, 0, 2}}, {{square_ccw(3, 3, 4, 10)}}},
        {"not a number", {{0, 0, 0}, {10, 0, 1}, {10, NAN, 2}, {0, 10, 3}},
         {{square_ccw(3, 3, 4, 10)}}},
    };
    for (const auto& c : cases) {
        Pts tris = {{9, 9, 9}};
        bool completed = true;
        EXPECT_FALSE(zx_triangulate_polygon(c.outline, &tris, c.holes, &completed)) << c.name;
        EXPECT_TRUE(completed) << c.name;
        EXPECT_TRUE(tris.empty()) << c.name;
    }
}

TEST(ZxTriangulatePolygon, HoleOutsideTheOutlineIsIgnored)
{
    // Only the square is triangulated; the far square is outside it.
    Pts tris;
    bool completed = false;
    const Pts outline = square_ccw(0, 0, 10, 0);
    EXPECT_TRUE(zx_triangulate_polygon(outline, &tris, {{square_ccw(20, 20, 4, 10)}}, &completed));
    check_triangles(tris, {outline}, 1, 100, "far hole");
}

TEST(ZxTriangulatePolygon, SeveralThreadsAtOnce)
{
    const Pts outline = square_ccw(0, 0, 10, 0);
    const std::vector<ZxTriHole> holes = {{reversed(square_ccw(3, 3, 4, 100))}};
    Pts want;
    bool completed = true;
    ASSERT_TRUE(zx_triangulate_polygon(outline, &want, holes, &completed));
    std::vector<Pts> got(8);
    std::vector<std::thread> threads;
    for (auto& g : got) {
        threads.emplace_back([&] {
            for (int k = 0; k < 20; ++k) {
                bool done = true;
                zx_triangulate_polygon(outline, &g, holes, &done);
            }
        });
    }
    for (auto& t : threads) t.join();
    for (const Pts& g : got) {
        ASSERT_EQ(g.size(), want.size());
        for (size_t i = 0; i < g.size(); ++i) {
            EXPECT_EQ(g[i].x, want[i].x);
            EXPECT_EQ(g[i].tag, want[i].tag);
        }
    }
}

TEST(ZxPointInTriangle2d, InsideOnAndOutside)
{
    struct Case {
        double px, py;
        bool in;
    };
    const Case cases[] = {{1, 1, true}, {0, 0, true}, {2, 0, true}, {5, 5, false}, {-0.1, 1, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(zx_point_in_triangle2d(0, 0, 4, 0, 0, 4, c.px, c.py), c.in) << c.px << "," << c.py;
    }
}
