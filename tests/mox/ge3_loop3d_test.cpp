#include "mox/MoxGeLoop3d.h"

#include "geometry/zx_plane3d.h"
#include "tests/geometry/zx_expect.h"
#include "tests/support/ge_builders.h"
#include "tests/support/test_support.h"

#include <algorithm>
#include <cmath>
#include <vector>

using qortest::loop3d_of;
using qortest::points_of;
using qortest::SamePoints;

namespace {

constexpr double kTol = 0.0001;
using Pts = std::vector<ZxPoint3d>;

// The corners of a closed loop as a set (closing point dropped), so that a
// union can be checked whatever corner it starts at.
::testing::AssertionResult SameCorners(const Pts& got, Pts want, double eps = 1e-6)
{
    if (got.size() < 2 || !Near3(got.front(), got.back(), eps)) {
        return ::testing::AssertionFailure() << "not closed";
    }
    Pts corners(got.begin(), got.end() - 1);
    if (corners.size() != want.size()) {
        auto r = ::testing::AssertionFailure() << corners.size() << " corners, want " << want.size() << ":";
        for (const auto& p : corners) r << " " << p;
        return r;
    }
    for (const auto& p : corners) {
        auto it = std::find_if(want.begin(), want.end(), [&](const ZxPoint3d& w) { return Near3(p, w, eps); });
        if (it == want.end()) return ::testing::AssertionFailure() << "unexpected corner " << p;
        want.erase(it);
    }
    return ::testing::AssertionSuccess();
}

// Twice the signed plan area (positive counter-clockwise).
double plan_area2(const Pts& p)
{
    double s = 0;
    for (std::size_t i = 0; i + 1 < p.size(); ++i) s += p[i].x * p[i + 1].y - p[i + 1].x * p[i].y;
    return s;
}

// Counter-clockwise seen from above, closed.
const Pts kSquare = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}};

}  // namespace

TEST(CMoxGeLoop3d, NormalOfClosedPolygons)
{
    struct Case {
        const char* name;
        Pts pts;
        ZxVector3d want;
    } cases[] = {
        {"square", kSquare, {0, 0, 1}},
        {"clockwise square", {{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}, {0, 0, 0}}, {0, 0, -1}},
        {"wall", {{0, 0, 0}, {10, 0, 0}, {10, 0, 5}, {0, 0, 5}, {0, 0, 0}}, {0, -1, 0}},
        // The first corner runs straight on: the next turning corner gives it.
        {"straight first corner", {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}}, {0, 0, 1}},
        {"repeated first point", {{0, 0, 0}, {0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}}, {0, 0, 1}},
        // A reflex first corner would reverse the normal of the first three points.
        {"L turning at a reflex corner first",
         {{1, 10, 0}, {1, 1, 0}, {10, 1, 0}, {10, 0, 0}, {0, 0, 0}, {0, 10, 0}, {1, 10, 0}}, {0, 0, -1}},
        {"dart turning at a reflex corner first", {{0, 10, 0}, {3, 5, 0}, {0, 0, 0}, {10, 5, 0}, {0, 10, 0}}, {0, 0, 1}},
    };
    for (const auto& c : cases) {
        ZxVector3d n{9, 9, 9};
        EXPECT_TRUE(loop3d_of(c.pts).GetNormal(n, true)) << c.name;
        EXPECT_TRUE(Near3(n, c.want)) << c.name;
        EXPECT_TRUE(loop3d_of(c.pts).GetNormal(n, false)) << c.name;
        EXPECT_TRUE(Near3(n, {-c.want.x, -c.want.y, -c.want.z})) << c.name;
    }
    // Too few points, or no corner that turns: false and a zero normal.
    for (const Pts& pts : {Pts{{0, 0, 0}, {10, 0, 0}, {0, 0, 0}},
                           Pts{{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {0, 0, 0}},
                           Pts{{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}}}) {
        ZxVector3d n{9, 9, 9};
        EXPECT_FALSE(loop3d_of(pts).GetNormal(n, true));
        EXPECT_TRUE(Near3(n, {0, 0, 0}));
    }
}

TEST(CMoxGeLoop3d, CloseAppendsTheFirstPointOnce)
{
    CMoxGeLoop3d open = loop3d_of({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
    open.Close(kTol);
    EXPECT_TRUE(SamePoints(points_of(open), {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 0, 0}}));
    open.Close(kTol);
    EXPECT_EQ(open.GetCount(), 4);

    CMoxGeLoop3d nearly = loop3d_of({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 0, 0.00005}});
    nearly.Close(kTol);
    EXPECT_EQ(nearly.GetCount(), 4);

    // A list that bars duplicates still takes the closing point.
    CMoxGeLoop3d barred(false);
    for (const auto& p : Pts{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}) barred.AddXYZ(p.x, p.y, p.z, kTol, false);
    barred.Close(kTol);
    EXPECT_EQ(barred.GetCount(), 4);

    CMoxGeLoop3d empty(true);
    empty.Close(kTol);
    EXPECT_EQ(empty.GetCount(), 0);
}

TEST(CMoxGeLoop3d, SetDirectionJudgesThePlan)
{
    const Pts cw = {{0, 0, 1}, {0, 10, 2}, {10, 10, 3}, {10, 0, 4}, {0, 0, 1}};
    CMoxGeLoop3d l = loop3d_of(cw);
    EXPECT_EQ(l.SetDirection(0), 0);
    EXPECT_TRUE(SamePoints(points_of(l), cw));
    EXPECT_EQ(l.SetDirection(1), 1);
    EXPECT_TRUE(SamePoints(points_of(l), {cw[0], cw[3], cw[2], cw[1], cw[0]}));
    EXPECT_EQ(l.SetDirection(7), 0);
    EXPECT_EQ(l.SetDirection(0), 1);
    EXPECT_TRUE(SamePoints(points_of(l), cw));

    // An even number of points: every inner point moves but the middle pair swaps.
    const Pts hex = {{0, 0, 0}, {0, 5, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}, {0, 0, 0}};
    CMoxGeLoop3d h = loop3d_of(hex);
    EXPECT_EQ(h.SetDirection(1), 1);
    EXPECT_TRUE(SamePoints(points_of(h), {hex[0], hex[4], hex[3], hex[2], hex[1], hex[0]}));
}

TEST(CMoxGeLoop3d, ToLoop2dDropsHeightsAndClaimsCounterClockwise)
{
    CMoxGeLoop2d out;
    out.AddXY(99, 99, kTol);
    const CMoxGeLoop3d cw = loop3d_of({{0, 0, 1}, {0, 10, 2}, {10, 10, 3}, {10, 0, 4}});
    EXPECT_EQ(cw.ToLoop2d(out, kTol), 5);
    double p[2];
    out.GetAtArr(2, p);
    EXPECT_TRUE(Near2({p[0], p[1]}, {10, 10}));
    out.GetAtArr(4, p);
    EXPECT_TRUE(Near2({p[0], p[1]}, {0, 0}));
    EXPECT_EQ(out.m_nOrientation, 1);
    EXPECT_TRUE(out.CheckClosed());
    EXPECT_EQ(out.m_nOrientation, 0);

    // A vertical edge collapses in plan: its repeat stays, the loop is not closed twice.
    const CMoxGeLoop3d wall = loop3d_of({{0, 0, 0}, {10, 0, 0}, {10, 0, 5}, {0, 0, 5}, {0, 0, 0}});
    EXPECT_EQ(wall.ToLoop2d(out, kTol), 5);
}

TEST(CMoxGeLoop3d, FindEdgeTestsConsecutivePairsOnly)
{
    const Pts open = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    Pts closed = open;
    closed.push_back(open[0]);
    struct Case {
        ZxPoint3d p;
        int open, closed;
    } cases[] = {
        {{5, 0, 0}, 0, 0},      // inside the first edge
        {{10, 0, 0}, 0, 0},     // a shared corner: the first edge it ends
        {{10, 5, 0}, 1, 1},
        {{0, 5, 0}, -1, 3},     // the closing edge
        {{5, 5, 0}, -1, -1},
        {{15, 0, 0}, -1, -1},   // on a line beyond the edge
        {{5, 0, 0.001}, -1, -1},
    };
    const CMoxGeLoop3d lo = loop3d_of(open), lc = loop3d_of(closed);
    for (const auto& c : cases) {
        const double p[3] = {c.p.x, c.p.y, c.p.z};
        EXPECT_EQ(lo.FindEdge(p, kTol), c.open) << c.p;
        EXPECT_EQ(lc.FindEdge(p, kTol), c.closed) << c.p;
    }
}

TEST(CMoxGeLoop3d, SectionByPlane)
{
    std::vector<CMoxGeLineSeg3d> segs(3);
    CMoxGePoint3d o;
    o.SetXYZ(5, 0, 0);
    CMoxGeVector3d n;
    n.SetXYZ(1, 0, 0, 1e-6);

    EXPECT_EQ(loop3d_of(kSquare).SectionByPlane(segs, o, n, kTol), 1);
    ASSERT_EQ(segs.size(), 1u);
    const ZxPoint3d a = segs[0].start.Rec(), b = segs[0].end.Rec();
    EXPECT_TRUE((Near3(a, {5, 0, 0}, 1e-6) && Near3(b, {5, 10, 0}, 1e-6)) ||
                (Near3(a, {5, 10, 0}, 1e-6) && Near3(b, {5, 0, 0}, 1e-6)))
        << a << " " << b;

    // A U shape cut across both legs gives two pieces.
    const Pts u = {{0, 0, 0}, {30, 0, 0}, {30, 20, 0}, {20, 20, 0}, {20, 5, 0},
                   {10, 5, 0}, {10, 20, 0}, {0, 20, 0}, {0, 0, 0}};
    o.SetXYZ(0, 10, 0);
    n.SetXYZ(0, 1, 0, 1e-6);
    EXPECT_EQ(loop3d_of(u).SectionByPlane(segs, o, n, kTol), 2);
    double total = 0;
    for (const auto& s : segs) total += s.start.GetDistance(s.end, kTol);
    EXPECT_NEAR(total, 20, 1e-6);

    // A comb cut across its teeth: the cut keeps ten pieces in all, those
    // between the teeth and beyond them included.
    auto comb = [](int teeth) {
        Pts pts = {{0, 0, 0}};
        for (int k = 0; k < teeth; ++k) {
            const double x = 20.0 * k;
            pts.insert(pts.end(), {{x, 20, 0}, {x + 10, 20, 0}, {x + 10, 5, 0}, {x + 20, 5, 0}});
        }
        pts.back().y = 0;
        pts.push_back({0, 0, 0});
        return loop3d_of(pts);
    };
    o.SetXYZ(0, 10, 0);
    EXPECT_EQ(comb(4).SectionByPlane(segs, o, n, kTol), 4);
    EXPECT_EQ(comb(5).SectionByPlane(segs, o, n, kTol), 0);
    EXPECT_TRUE(segs.empty());

    // A plane parallel to the loop does not cut it.
    n.SetXYZ(0, 0, 1, 1e-6);
    EXPECT_EQ(loop3d_of(kSquare).SectionByPlane(segs, o, n, kTol), 0);
    EXPECT_TRUE(segs.empty());

    // 101 points are more than the cut takes: -1 and an empty list.
    CMoxGeLoop3d big(true);
    for (int i = 0; i < 100; ++i) {
        const double t = 6.283185307179586 * i / 100;
        big.AddXYZ(10 * std::cos(t), 10 * std::sin(t), 0, kTol, true);
    }
    big.Close(kTol);
    ASSERT_EQ(big.GetCount(), 101);
    segs.resize(2);
    o.SetXYZ(0, 0, 0);
    n.SetXYZ(1, 0, 0, 1e-6);
    EXPECT_EQ(big.SectionByPlane(segs, o, n, kTol), -1);
    EXPECT_TRUE(segs.empty());
    big.RemoveLast();
    big.RemoveLast();
    big.Close(kTol);
    ASSERT_EQ(big.GetCount(), 100);
    EXPECT_GT(big.SectionByPlane(segs, o, n, kTol), 0);
}

TEST(CMoxGeLoop3d, UnionOfCoplanarLoops)
{
    const Pts right = {{10, 0, 0}, {20, 0, 0}, {20, 10, 0}, {10, 10, 0}, {10, 0, 0}};
    // Sharing an edge: one loop around both, still counter-clockwise.
    CMoxGeLoop3d l = loop3d_of(kSquare);
    EXPECT_EQ(l.Union(loop3d_of(right), 1), 0);
    EXPECT_TRUE(SameCorners(points_of(l), {{0, 0, 0}, {20, 0, 0}, {20, 10, 0}, {0, 10, 0}}));
    EXPECT_GT(plan_area2(points_of(l)), 0);
    ZxVector3d nrm{};
    EXPECT_TRUE(l.GetNormal(nrm, true));
    EXPECT_TRUE(Near3(nrm, {0, 0, 1}));

    // Overlapping squares: the eight corners of the outline.
    l = loop3d_of(kSquare);
    EXPECT_EQ(l.Union(loop3d_of({{5, 5, 0}, {15, 5, 0}, {15, 15, 0}, {5, 15, 0}, {5, 5, 0}}), 1), 0);
    EXPECT_TRUE(SameCorners(points_of(l), {{0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {15, 5, 0}, {15, 15, 0},
                                           {5, 15, 0}, {5, 10, 0}, {0, 10, 0}}));

    // Crossing bars: the outline needs the crossings beyond both corner counts.
    l = loop3d_of({{0, 4, 0}, {20, 4, 0}, {20, 6, 0}, {0, 6, 0}, {0, 4, 0}});
    EXPECT_EQ(l.Union(loop3d_of({{9, 0, 0}, {11, 0, 0}, {11, 10, 0}, {9, 10, 0}, {9, 0, 0}}), 1), 0);
    EXPECT_TRUE(SameCorners(points_of(l), {{0, 4, 0}, {9, 4, 0}, {9, 0, 0}, {11, 0, 0}, {11, 4, 0}, {20, 4, 0},
                                           {20, 6, 0}, {11, 6, 0}, {11, 10, 0}, {9, 10, 0}, {9, 6, 0}, {0, 6, 0}}));
    EXPECT_GT(plan_area2(points_of(l)), 0);

    // Two faces of a sloped roof plane meeting along an edge.
    const double s = 0.6, c = 0.8;  // the plane through the x axis rising along y
    auto roof = [&](double x0, double x1) {
        return loop3d_of({{x0, 0, 0}, {x1, 0, 0}, {x1, 10 * c, 10 * s}, {x0, 10 * c, 10 * s}, {x0, 0, 0}});
    };
    l = roof(0, 10);
    EXPECT_EQ(l.Union(roof(10, 25), 1), 0);
    EXPECT_TRUE(SameCorners(points_of(l), {{0, 0, 0}, {25, 0, 0}, {25, 10 * c, 10 * s}, {0, 10 * c, 10 * s}}));

    // Refused: this loop stays as it was.
    struct Case {
        const char* name;
        Pts other;
    } refused[] = {
        {"apart", {{30, 0, 0}, {40, 0, 0}, {40, 10, 0}, {30, 10, 0}, {30, 0, 0}}},
        {"lifted by 0.001", {{10, 0, 0.001}, {20, 0, 0.001}, {20, 10, 0.001}, {10, 10, 0.001}, {10, 0, 0.001}}},
        {"facing the other way", {{10, 0, 0}, {10, 10, 0}, {20, 10, 0}, {20, 0, 0}, {10, 0, 0}}},
        {"tilted", {{10, 0, 0}, {20, 0, 1}, {20, 10, 1}, {10, 10, 0}, {10, 0, 0}}},
        {"too few points", {{10, 0, 0}, {20, 0, 0}, {10, 0, 0}}},
    };
    for (const auto& r : refused) {
        CMoxGeLoop3d m = loop3d_of(kSquare);
        EXPECT_EQ(m.Union(loop3d_of(r.other), 1), 1) << r.name;
        EXPECT_TRUE(SamePoints(points_of(m), kSquare)) << r.name;
    }
    CMoxGeLoop3d tri = loop3d_of({{0, 0, 0}, {10, 0, 0}, {0, 0, 0}});
    EXPECT_EQ(tri.Union(loop3d_of(right), 1), 1);
}

TEST(ZxPitchPlaneNormal, RisesPerTenAwayFromTheReference)
{
    const double r = std::sqrt(0.5);
    struct Case {
        const char* name;
        ZxPoint3d a, b, ref;
        double pitch;
        ZxVector3d want;
        double length;
    } cases[] = {
        {"flat", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 0, {0, 0, 1}, 0.1},
        {"pitch 10, reference left", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 10, {0, r, r}, std::sqrt(200.0) / std::sqrt(10100.0)},
        {"pitch -10, reference left", {0, 0, 0}, {1, 0, 0}, {3, 1, 0}, -10, {0, -r, r}, std::sqrt(200.0) / std::sqrt(10100.0)},
        {"pitch -10, reference right", {0, 0, 0}, {1, 0, 0}, {0, -1, 0}, -10, {0, r, r}, std::sqrt(200.0) / std::sqrt(10100.0)},
        {"line along y", {5, 0, 2}, {5, 8, 2}, {0, 4, 2}, -10, {r, 0, r}, std::sqrt(200.0) / std::sqrt(10100.0)},
        {"reference on the line", {0, 0, 0}, {1, 0, 0}, {7, 0, 0}, 10, {0, -r, r}, std::sqrt(200.0) / std::sqrt(10100.0)},
        {"no line", {2, 2, 2}, {2, 2, 2}, {0, 1, 0}, 10, {0, 0, 0}, 0},
    };
    for (const auto& c : cases) {
        ZxVector3d out{9, 9, 9};
        EXPECT_NEAR(zx_pitch_plane_normal3d(c.a, c.b, c.ref, c.pitch, &out), c.length, 1e-12) << c.name;
        EXPECT_TRUE(Near3(out, c.want, 1e-12)) << c.name;
    }
}
