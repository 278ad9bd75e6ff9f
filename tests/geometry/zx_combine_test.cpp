// Corner classification, convex reduction and the combination of polygons.
#include "geometry/zx_combine.h"

#include <string>
#include <vector>

#include "geometry/geo_polygon_boolean.h"
#include "geometry/zx_simplify.h"
#include "tests/geometry/zx_expect.h"
#include "tests/support/test_support.h"

namespace {

using Poly = std::vector<ZxPoint2d>;

// Clockwise squares and rectangles, closed.
Poly rect_cw(double x0, double y0, double x1, double y1)
{
    return {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}};
}

Poly reversed(Poly p)
{
    return Poly(p.rbegin(), p.rend());
}

const Poly kL = {{0, 0}, {0, 10}, {10, 10}, {10, 5}, {5, 5}, {5, 0}, {0, 0}};
const Poly kBowTie = {{0, 0}, {10, 10}, {10, 0}, {0, 10}, {0, 0}};

struct Loops {
    int status = -9;
    std::vector<Poly> loops;
};

// Runs one of the combination routines with room for cap loops and
// max_points points and collects the loops.
template <typename F>
Loops run(F f, int cap, int max_points)
{
    std::vector<int> starts(static_cast<size_t>(cap) + 1, -1), counts(starts.size(), -1);
    Poly out(300);
    int loops = cap;
    Loops r;
    f(&loops, starts.data(), counts.data(), out.data(), max_points, &r.status);
    for (int i = 0; i < loops; ++i) {
        r.loops.emplace_back(out.begin() + starts[static_cast<size_t>(i)],
                             out.begin() + starts[static_cast<size_t>(i)] + counts[static_cast<size_t>(i)]);
    }
    return r;
}

Loops zxc501_of(int mode, const Poly& a, const Poly& b, int cap = 10, int max_points = 300,
                int max_pieces = 100)
{
    return run(
        [&](int* loops, int* starts, int* counts, ZxPoint2d* out, int mp, int* st) {
            zxc501(mode, static_cast<int>(a.size()), a.data(), static_cast<int>(b.size()), b.data(),
                   loops, starts, counts, out, mp, 0.1, max_pieces, st);
        },
        cap, max_points);
}

Loops boolean_of(int mode, const Poly& a, const Poly& b, double tol = 0.1, int cap = 10)
{
    return run(
        [&](int* loops, int* starts, int* counts, ZxPoint2d* out, int mp, int* st) {
            geo_polygon_boolean_2d(mode, static_cast<int>(a.size()), a.data(),
                                   static_cast<int>(b.size()), b.data(), loops, starts, counts, out,
                                   mp, tol, 100, st);
        },
        cap, 300);
}

Loops difference_of(const Poly& a, const Poly& b, int cap = 10, int max_points = 100)
{
    return run(
        [&](int* loops, int* starts, int* counts, ZxPoint2d* out, int mp, int* st) {
            zx_polygon_difference2d(static_cast<int>(a.size()), a.data(), static_cast<int>(b.size()),
                                    b.data(), loops, starts, counts, out, mp, 0.1, 100, st);
        },
        cap, max_points);
}

::testing::AssertionResult SameLoop(const Poly& got, const Poly& want)
{
    if (got.size() != want.size()) {
        return ::testing::AssertionFailure() << got.size() << " points, want " << want.size();
    }
    for (size_t i = 0; i < got.size(); ++i) {
        auto r = Near2(got[i], want[i], 1e-9);
        if (!r) return r << " at " << i;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace

// ---------------------------------------------------------- cleaning ------

TEST(ZxSimplifyPolygon2d, CodesAndDrops)
{
    // (5, 0) and (10, 10) are straight through, the second (10, 0) repeats,
    // (10, 10) -> (10, 15) -> (10, 10) turns back at (10, 15).
    const Poly p = {{0, 0}, {5, 0}, {10, 0}, {10, 0}, {10, 10}, {10, 15}, {10, 10}, {0, 10}, {0, 0}};
    std::vector<int> codes(p.size(), -1);
    Poly out(p.size());
    int m = 0;
    zx_simplify_polygon2d(static_cast<int>(p.size()), p.data(), kZxSimplifyNone, 0.1,
                          codes.data(), &m, out.data());
    EXPECT_EQ(codes, (std::vector<int>{0, 4, 0, 5, 4, 3, 0, 0, 0}));
    EXPECT_EQ(m, 9);

    // The kept corners take their codes along.
    zx_simplify_polygon2d(static_cast<int>(p.size()), p.data(), kZxSimplifyAll, 0.1, codes.data(),
                          &m, out.data());
    out.resize(static_cast<size_t>(m));
    EXPECT_TRUE(SameLoop(out, {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}));
    EXPECT_EQ(std::vector<int>(codes.begin(), codes.begin() + m), (std::vector<int>(5, 0)));

    // Spikes only, in place.
    Poly q = p;
    zx_simplify_polygon2d(static_cast<int>(q.size()), q.data(), kZxSimplifySpikes, 0.1,
                          codes.data(), &m, q.data());
    EXPECT_EQ(m, 8);
    EXPECT_TRUE(Near2(q[5], {10, 10}));
    EXPECT_EQ(std::vector<int>(codes.begin(), codes.begin() + m),
              (std::vector<int>{0, 4, 0, 5, 4, 0, 0, 0}));
}

TEST(ZxSimplifyPolygon2d, EdgesWithoutDirectionAndSmallPolygons)
{
    struct Case {
        const char* what;
        Poly pts;
        int mode;
        std::vector<int> codes;
        Poly out;
    };
    const Case cases[] = {
        // (10, 0) lies exactly tol below (10, 0.1): its edge still has a
        // direction, so it is not a repeat (both lie within tol of the line
        // of their neighbours: straight through).
        {"a corner tol from the previous one",
         {{0, 0}, {0, 10}, {10, 10}, {10, 0.1}, {10, 0}, {0, 0}},
         kZxSimplifyRepeats, {0, 0, 0, 4, 4, 0},
         {{0, 0}, {0, 10}, {10, 10}, {10, 0.1}, {10, 0}, {0, 0}}},
        // The way back from (12, 10) is shorter than tol: no spike there;
        // (11.95, 10) repeats it.
        {"a short edge does not turn back",
         {{0, 0}, {0, 10}, {12, 10}, {11.95, 10}, {10, 0}, {0, 0}},
         kZxSimplifySpikes, {0, 0, 0, 5, 0, 0},
         {{0, 0}, {0, 10}, {12, 10}, {11.95, 10}, {10, 0}, {0, 0}}},
        // Two corners only: classified, nothing dropped.
        {"fewer than three corners", {{0, 0}, {10, 0}, {0, 0}}, kZxSimplifyAll, {3, 3, 3},
         {{0, 0}, {10, 0}, {0, 0}}},
        // Without drops the first corner closes the list, not the input's
        // last point.
        {"closed by the first corner", {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0.01, 0.01}},
         kZxSimplifyNone, {0, 0, 0, 0, 0}, {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}}},
    };
    for (const auto& c : cases) {
        std::vector<int> codes(c.pts.size(), -1);
        Poly out(c.pts.size());
        int m = -1;
        zx_simplify_polygon2d(static_cast<int>(c.pts.size()), c.pts.data(), c.mode, 0.1,
                              codes.data(), &m, out.data());
        EXPECT_EQ(codes, c.codes) << c.what;
        EXPECT_EQ(m, static_cast<int>(c.out.size())) << c.what;
        if (m != static_cast<int>(c.out.size())) continue;
        out.resize(static_cast<size_t>(m));
        EXPECT_TRUE(SameLoop(out, c.out)) << c.what;
    }
}

// ------------------------------------------------------------ zxc212 ------

TEST(Zxc212, CornerFlags)
{
    struct Case {
        const char* name;
        Poly pts;
        int status;
        std::vector<int> flags;   // checked when status is 0
    };
    const Case cases[] = {
        {"L shape", kL, 0, {1, 1, 1, 1, 2, 1, 1}},
        {"bow-tie", kBowTie, 1, {}},
        {"too few corners", {{0, 0}, {10, 0}, {0, 0}}, 1, {}},
        // The repeat keeps 5; its neighbours look past it.
        {"repeated point", {{0, 0}, {0, 10}, {10, 10}, {10, 10}, {10, 5}, {5, 5}, {5, 0}, {0, 0}},
         0, {1, 1, 1, 5, 1, 2, 1, 1}},
        // A collinear point keeps 4.
        {"straight point", {{0, 0}, {0, 5}, {0, 10}, {10, 10}, {10, 0}, {0, 0}}, 0, {1, 4, 1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        std::vector<int> flags(c.pts.size(), -1);
        int status = -1;
        zxc212(static_cast<int>(c.pts.size()), c.pts.data(), 0.1, flags.data(), &status);
        EXPECT_EQ(status, c.status) << c.name;
        if (c.status == 0) {
            EXPECT_EQ(flags, c.flags) << c.name;
        }
    }
}

TEST(ZxConvexPolygon2d, DropsReflexCorners)
{
    struct Case {
        const char* name;
        Poly pts;
        int status;
        Poly want;   // the result, or the untouched input for status 2
    };
    const Case cases[] = {
        {"L shape", kL, 0, {{0, 0}, {0, 10}, {10, 10}, {10, 5}, {5, 0}, {0, 0}}},
        {"already convex, with a straight point", {{0, 0}, {0, 5}, {0, 10}, {10, 10}, {10, 0}, {0, 0}},
         1, rect_cw(0, 0, 10, 10)},
        {"bow-tie", kBowTie, 2, kBowTie},
        // Every corner of a counter-clockwise square is reflex: nothing to
        // keep, so nothing is changed.
        {"counter-clockwise", reversed(rect_cw(0, 0, 10, 10)), 2, reversed(rect_cw(0, 0, 10, 10))},
    };
    for (const auto& c : cases) {
        Poly pts = c.pts;
        Poly work(pts.size());
        std::vector<int> marks(pts.size());
        int n = static_cast<int>(pts.size());
        int status = -1;
        zx_convex_polygon2d(&n, pts.data(), 0.1, work.data(), marks.data(), &status);
        EXPECT_EQ(status, c.status) << c.name;
        pts.resize(static_cast<size_t>(n));
        EXPECT_TRUE(SameLoop(pts, c.want)) << c.name;
    }
}

// ------------------------------------------------------------ zxc501 ------

TEST(Zxc501, UnionAndIntersection)
{
    const Poly a = rect_cw(0, 0, 10, 10);
    struct Case {
        const char* name;
        int mode;
        Poly b;
        std::vector<Poly> want;
    };
    const Case cases[] = {
        {"union overlapping", 1, rect_cw(5, 5, 15, 15),
         {{{0, 0}, {0, 10}, {5, 10}, {5, 15}, {15, 15}, {15, 5}, {10, 5}, {10, 0}, {0, 0}}}},
        {"intersection overlapping", 0, rect_cw(5, 5, 15, 15),
         {{{5, 10}, {10, 10}, {10, 5}, {5, 5}, {5, 10}}}},
        {"union apart", 1, rect_cw(20, 0, 30, 10), {a, rect_cw(20, 0, 30, 10)}},
        {"intersection apart", 0, rect_cw(20, 0, 30, 10), {}},
        // Opposite runs along x = 10: the shared edge disappears.
        {"union sharing an edge", 1, rect_cw(10, 0, 20, 10),
         {{{0, 0}, {0, 10}, {10, 10}, {20, 10}, {20, 0}, {10, 0}, {0, 0}}}},
        // A hole b: the union is the region outside b.
        {"union with a hole apart", 1, reversed(rect_cw(20, 0, 30, 10)),
         {reversed(rect_cw(20, 0, 30, 10))}},
        {"a minus a hole crossing it", 0, reversed(rect_cw(5, -5, 15, 15)),
         {{{0, 0}, {0, 10}, {5, 10}, {5, 0}, {0, 0}}}},
    };
    for (const auto& c : cases) {
        const Loops r = zxc501_of(c.mode, a, c.b);
        EXPECT_EQ(r.status, 0) << c.name;
        ASSERT_EQ(r.loops.size(), c.want.size()) << c.name;
        for (size_t i = 0; i < c.want.size(); ++i) {
            EXPECT_TRUE(SameLoop(r.loops[i], c.want[i])) << c.name << " loop " << i;
        }
    }
}

TEST(Zxc501, Capacities)
{
    // No piece room: the line on the standard output and status 3.
    {
        qortest::CaptureStdout cap;
        const Loops r = zxc501_of(1, rect_cw(0, 0, 10, 10), rect_cw(5, 5, 15, 15), 10, 300, 0);
        EXPECT_EQ(cap.finish(), "zxc501  sen GETML ERROR \n");
        EXPECT_EQ(r.status, 3);
        EXPECT_TRUE(r.loops.empty());
    }
    // Too few pieces for the cut edges.
    EXPECT_EQ(zxc501_of(1, rect_cw(0, 0, 10, 10), rect_cw(5, 5, 15, 15), 10, 300, 4).status, 3);

    // Two loops wanted, room for one: the first stays (traced and apart).
    const Poly u = {{0, 0}, {0, 10}, {3, 10}, {3, 3}, {7, 3}, {7, 10}, {10, 10}, {10, 0}, {0, 0}};
    const Poly bar = rect_cw(-1, 5, 11, 8);
    const Loops both = zxc501_of(0, u, bar);
    ASSERT_EQ(both.status, 0);
    ASSERT_EQ(both.loops.size(), 2u);
    const Loops one = zxc501_of(0, u, bar, 1);
    EXPECT_EQ(one.status, 1);
    ASSERT_EQ(one.loops.size(), 1u);
    EXPECT_TRUE(SameLoop(one.loops[0], both.loops[0]));
    const Loops apart = zxc501_of(1, rect_cw(0, 0, 10, 10), rect_cw(20, 0, 30, 10), 1);
    EXPECT_EQ(apart.status, 1);
    ASSERT_EQ(apart.loops.size(), 1u);
    EXPECT_TRUE(SameLoop(apart.loops[0], rect_cw(0, 0, 10, 10)));

    // Point room: the union needs 9.
    EXPECT_EQ(zxc501_of(1, rect_cw(0, 0, 10, 10), rect_cw(5, 5, 15, 15), 10, 8).status, 2);
    const Loops tight = zxc501_of(1, rect_cw(0, 0, 10, 10), rect_cw(20, 0, 30, 10), 10, 7);
    EXPECT_EQ(tight.status, 2);
    EXPECT_EQ(tight.loops.size(), 1u);
}

// ------------------------------------------------------------ difference --

TEST(ZxPolygonDifference2d, Cases)
{
    const Poly a = rect_cw(0, 0, 10, 10);
    struct Case {
        const char* name;
        Poly b;
        int status;
        std::vector<Poly> want;
    };
    const Case cases[] = {
        {"overlapping", rect_cw(5, 5, 15, 15), 0,
         {{{0, 0}, {0, 10}, {5, 10}, {5, 5}, {10, 5}, {10, 0}, {0, 0}}}},
        {"apart", rect_cw(20, 20, 30, 30), -1, {a}},
        {"covered", rect_cw(-5, -5, 15, 15), -2, {}},
        {"strictly inside", rect_cw(3, 3, 6, 6), 4, {}},
        {"cut in two", rect_cw(4, -5, 6, 15), 0,
         {{{0, 0}, {0, 10}, {4, 10}, {4, 0}, {0, 0}}, {{6, 10}, {10, 10}, {10, 0}, {6, 0}, {6, 10}}}},
    };
    for (const auto& c : cases) {
        const Loops r = difference_of(a, c.b);
        EXPECT_EQ(r.status, c.status) << c.name;
        ASSERT_EQ(r.loops.size(), c.want.size()) << c.name;
        for (size_t i = 0; i < c.want.size(); ++i) {
            EXPECT_TRUE(SameLoop(r.loops[i], c.want[i])) << c.name << " loop " << i;
        }
    }
}

TEST(ZxPolygonDifference2d, Capacities)
{
    const Poly a = rect_cw(0, 0, 10, 10);
    // The apart result is checked against the room too.
    EXPECT_EQ(difference_of(a, rect_cw(20, 20, 30, 30), 0).status, 1);
    EXPECT_EQ(difference_of(a, rect_cw(20, 20, 30, 30), 10, 4).status, 2);
    // Two loops, room for one.
    const Loops one = difference_of(a, rect_cw(4, -5, 6, 15), 1);
    EXPECT_EQ(one.status, 1);
    EXPECT_EQ(one.loops.size(), 1u);
    // A loop of 7 points (closing point included) in room for 6.
    EXPECT_EQ(difference_of(a, rect_cw(5, 5, 15, 15), 10, 6).status, 2);
}

// ------------------------------------------------------- the plate form ---

TEST(GeoPolygonBoolean2d, Cases)
{
    const Poly a = rect_cw(0, 0, 10, 10);
    struct Case {
        const char* name;
        int mode;
        Poly b;
        std::vector<Poly> want;
    };
    const Case cases[] = {
        {"identical, union", 1, a, {a}},
        {"identical, intersection", 0, a, {a}},
        {"nearly identical gives a", 0, {{0.05, 0}, {0, 10.05}, {10, 10}, {10, 0}, {0.05, 0}}, {a}},
        {"apart, union", 1, rect_cw(20, 0, 30, 10), {a, rect_cw(20, 0, 30, 10)}},
        {"apart, intersection", 0, rect_cw(20, 0, 30, 10), {}},
        {"overlapping, union", 1, rect_cw(5, 5, 15, 15),
         {{{0, 0}, {0, 10}, {5, 10}, {5, 15}, {15, 15}, {15, 5}, {10, 5}, {10, 0}, {0, 0}}}},
        {"overlapping, intersection", 0, rect_cw(5, 5, 15, 15),
         {{{5, 10}, {10, 10}, {10, 5}, {5, 5}, {5, 10}}}},
        // The corners where the edges ran on are cleaned away.
        {"sharing an edge, union", 1, rect_cw(10, 0, 20, 10),
         {{{0, 0}, {0, 10}, {20, 10}, {20, 0}, {0, 0}}}},
        // b's edge 0.05 inside a's is moved onto it: the overlap is empty
        // and the union one rectangle.
        {"snapped onto the edge, union", 1, rect_cw(9.95, 0, 20, 10),
         {{{0, 0}, {0, 10}, {20, 10}, {20, 0}, {0, 0}}}},
        {"snapped onto the edge, intersection", 0, rect_cw(9.95, 0, 20, 10), {}},
    };
    for (const auto& c : cases) {
        const Loops r = boolean_of(c.mode, a, c.b);
        EXPECT_EQ(r.status, 0) << c.name;
        ASSERT_EQ(r.loops.size(), c.want.size()) << c.name;
        for (size_t i = 0; i < c.want.size(); ++i) {
            EXPECT_TRUE(SameLoop(r.loops[i], c.want[i])) << c.name << " loop " << i;
        }
    }
}

TEST(GeoPolygonBoolean2d, Capacities)
{
    const Poly a = rect_cw(0, 0, 10, 10);
    const Loops one = boolean_of(1, a, rect_cw(20, 0, 30, 10), 0.1, 1);
    EXPECT_EQ(one.status, 1);
    ASSERT_EQ(one.loops.size(), 1u);
    EXPECT_TRUE(SameLoop(one.loops[0], a));
    // The same-outline answer needs its loop too.
    EXPECT_EQ(boolean_of(1, a, a, 0.1, 0).status, 1);

    int loops = 2, starts[2], counts[2], status = -1;
    ZxPoint2d out[64];
    geo_polygon_boolean_2d(1, 5, a.data(), 5, rect_cw(5, 5, 15, 15).data(), &loops, starts, counts,
                           out, 64, 0.1, 0, &status);
    EXPECT_EQ(status, 3);
    EXPECT_EQ(loops, 0);
    loops = 2;
    geo_polygon_boolean_2d(1, 5, a.data(), 5, a.data(), &loops, starts, counts, out, 4, 0.1, 10,
                           &status);
    EXPECT_EQ(status, 2);
}
