#include "mox/MoxGeLoop2d.h"

#include "tests/geometry/zx_expect.h"
#include "tests/support/ge_builders.h"
#include "tests/support/test_support.h"

#include <cfloat>
#include <cmath>
#include <vector>

using qortest::P2;
using qortest::loop2d_of;
using qortest::points_of;
using qortest::SamePoints;

namespace {

using Pts = std::vector<ZxPoint2d>;

CMoxGeLoop2d rect(double x0, double y0, double x1, double y1, int orientation = 0)
{
    CMoxGeLoop2d l;
    const double a[2] = {x0, y0}, b[2] = {x1, y1};
    l.SetRect(orientation, a, b);
    return l;
}

// Signed area by the shoelace formula (negative for clockwise).
double signed_area(const Pts& p)
{
    double s = 0;
    for (std::size_t i = 0; i + 1 < p.size(); ++i) s += p[i].x * p[i + 1].y - p[i + 1].x * p[i].y;
    return s / 2;
}

}  // namespace

TEST(CMoxGeLoop2d, Rectangles)
{
    EXPECT_TRUE(SamePoints(points_of(rect(10, 5, 0, 0, 0)), {{10, 5}, {10, 0}, {0, 0}, {0, 5}, {10, 5}}));
    EXPECT_TRUE(SamePoints(points_of(rect(10, 5, 0, 0, 1)), {{10, 5}, {0, 5}, {0, 0}, {10, 0}, {10, 5}}));
    EXPECT_EQ(rect(10, 5, 0, 0, 1).m_nOrientation, 1);
    EXPECT_TRUE(SamePoints(points_of(rect(0, 5, 10, 0, 0)), {{10, 5}, {10, 0}, {0, 0}, {0, 5}, {10, 5}}));

    CMoxGeLoop2d l;
    l.SetRectSize(0, 4, 10);
    EXPECT_TRUE(SamePoints(points_of(l), {{5, 2}, {5, -2}, {-5, -2}, {-5, 2}, {5, 2}}));
    // SetRectMinMax appends without clearing.
    const double mn[2] = {0, 0}, mx[2] = {1, 1};
    l.SetRectMinMax(0, mn, mx);
    EXPECT_EQ(l.GetCount(), 10);
}

TEST(CMoxGeLoop2d, ConstructionCopyAndInit)
{
    CMoxGeLoop2d l = rect(0, 0, 10, 10, 1);
    l.m_nGridScale = 1;
    const CMoxGeLoop2d copy(l);
    EXPECT_EQ(copy.m_nOrientation, 1);
    EXPECT_EQ(copy.GetCount(), 5);
    EXPECT_EQ(copy.m_nGridScale, 1);

    // Init through the list's interface reaches the loop's own RemoveAll.
    CMoxGePoint2dArray& list = l;
    list.Init(false);
    EXPECT_EQ(l.GetCount(), 0);
    EXPECT_EQ(l.m_nOrientation, 0);
    // A new loop allows duplicates, so the closing point can repeat the first.
    CMoxGeLoop2d fresh;
    EXPECT_TRUE(fresh.AddXY(1, 1, 0.1));
    EXPECT_TRUE(fresh.AddXY(1, 1, 0.1));
}

TEST(CMoxGeLoop2d, Close)
{
    CMoxGeLoop2d l = loop2d_of({{0, 0}, {1, 0}, {1, 1}});
    l.Close(0.0001);
    EXPECT_TRUE(SamePoints(points_of(l), {{0, 0}, {1, 0}, {1, 1}, {0, 0}}));
    l.Close(0.0001);
    EXPECT_EQ(l.GetCount(), 4);

    CMoxGeLoop2d barred;
    barred.Init(false);
    for (const ZxPoint2d& p : Pts{{0, 0}, {1, 0}, {1, 1}}) barred.AddXY(p.x, p.y, 0.0001);
    barred.Close(0.0001);
    EXPECT_EQ(barred.GetCount(), 3);  // the duplicate rule refuses the closing point

    CMoxGeLoop2d empty;
    empty.Close(0.0001);
    EXPECT_EQ(empty.GetCount(), 0);
}

TEST(CMoxGeLoop2d, Band)
{
    struct Case {
        const char* what;
        ZxPoint2d p1, cut1, p2, cut2;
        Pts want;
    };
    const Case cases[] = {
        {"square ends", {0, 0}, {1, 0}, {10, 0}, {1, 0}, {{10, -1}, {0, -1}, {0, 1}, {10, 1}, {10, -1}}},
        {"skew ends", {0, 0}, {1, 1}, {10, 0}, {1, 0}, {{10, -1}, {1, -1}, {-1, 1}, {10, 1}, {10, -1}}},
    };
    for (const auto& c : cases) {
        CMoxGeLoop2d l;
        const double p1[2] = {c.p1.x, c.p1.y}, cut1[2] = {c.cut1.x, c.cut1.y};
        const double p2[2] = {c.p2.x, c.p2.y}, cut2[2] = {c.cut2.x, c.cut2.y};
        EXPECT_TRUE(l.SetBand(1, p1, cut1, p2, cut2, 0.0001, 0.1)) << c.what;
        EXPECT_TRUE(SamePoints(points_of(l), c.want)) << c.what;
        EXPECT_EQ(l.m_nOrientation, 0);
    }

    // End lines that meet inside the band: the side they meet on gives the
    // single meeting point, and the outline is a clockwise triangle.
    CMoxGeLoop2d tri;
    const double p1[2] = {0, 0}, cut1[2] = {1, -5}, p2[2] = {10, 0}, cut2[2] = {1, 5};
    EXPECT_TRUE(tri.SetBand(2, p1, cut1, p2, cut2, 0.0001, 0.1));
    EXPECT_TRUE(SamePoints(points_of(tri), {{20, -2}, {-10, -2}, {5, 1}, {20, -2}}));
    EXPECT_LT(signed_area(points_of(tri)), 0.0);

    // No axis, no cut direction, or an end line along the sides: refused, empty.
    const double z[2] = {0, 0}, along[2] = {0, 1};
    CMoxGeLoop2d bad = rect(0, 0, 1, 1);
    EXPECT_FALSE(bad.SetBand(1, p1, cut1, p1, cut2, 0.0001, 0.1));
    EXPECT_EQ(bad.GetCount(), 0);
    EXPECT_FALSE(bad.SetBand(1, p1, z, p2, cut2, 0.0001, 0.1));
    EXPECT_FALSE(bad.SetBand(1, p1, along, p2, along, 0.0001, 0.1));
    EXPECT_EQ(bad.GetCount(), 0);
}

TEST(CMoxGeLoop2d, RegionKinds)
{
    struct Case { double x, y; int kind; bool in; };
    const Case cases[] = {
        {5, 5, 0, true},   {5, 5, 1, false},  {5, 5, 2, true},
        {20, 5, 0, false}, {20, 5, 1, true},  {20, 5, 2, false},
        {10, 5, 0, true},  {10, 5, 1, true},  {10, 5, 2, true},   // on the edge
        {10, 10, 1, true},                                        // at a vertex
    };
    const CMoxGeLoop2d cw = rect(0, 0, 10, 10, 0);
    for (const auto& c : cases) {
        const double p[2] = {c.x, c.y};
        EXPECT_EQ(cw.ContainsPoint(c.kind, p, 0.0001), c.in) << c.x << "," << c.y << " kind " << c.kind;
    }

    // A hole: the stored orientation makes its outside the region of kind 2.
    const CMoxGeLoop2d hole = rect(0, 0, 10, 10, 1);
    const double in[2] = {5, 5}, out[2] = {20, 5};
    EXPECT_FALSE(hole.ContainsPoint(2, in, 0.0001));
    EXPECT_TRUE(hole.ContainsPoint(2, out, 0.0001));
    EXPECT_TRUE(hole.ContainsPoint(0, in, 0.0001));

    // Points added counter-clockwise with the orientation never set: inside
    // and outside still answer by the polygon itself.
    const CMoxGeLoop2d ccw = loop2d_of({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
    EXPECT_TRUE(ccw.ContainsPoint(0, in, 0.0001));
    EXPECT_FALSE(ccw.ContainsPoint(1, in, 0.0001));
    EXPECT_TRUE(ccw.ContainsPoint(1, out, 0.0001));

    std::vector<CMoxGePoint2d> pts = {P2(5, 5), P2(20, 5), P2(0, 0), P2(-1, 3)};
    std::vector<int> idx = {42};
    EXPECT_EQ(cw.ClassifyPoints(0, pts, idx, 0.0001), 2);
    EXPECT_EQ(idx, (std::vector<int>{0, 2}));
}

TEST(CMoxGeLoop2d, CircleAndArcTests)
{
    const CMoxGeLoop2d sq = rect(0, 0, 10, 10, 1);  // taken clockwise whatever the flag
    struct Case { double cx, cy, r; int wanted, cross, hit; };
    const Case cases[] = {
        {5, 5, 2, 0, 0, 1},    // inside, asked inside
        {5, 5, 2, 1, 0, 0},    // inside, asked outside
        {30, 5, 2, 1, 0, 1},   // apart, asked outside
        {10, 5, 2, 0, 0, 0},   // crossing, not counted
        {10, 5, 2, 0, 2, 1},   // crossing, counted
    };
    for (const auto& c : cases) {
        const double centre[2] = {c.cx, c.cy};
        EXPECT_EQ(sq.TestCircle(c.wanted, c.cross, centre, c.r), c.hit) << c.cx << " " << c.wanted << " " << c.cross;
    }
    const double centre[2] = {5, 5};
    EXPECT_EQ(sq.TestArc(0, 0, centre, 2, 0, 1.5), 1);
    const double far[2] = {30, 5};
    EXPECT_EQ(sq.TestArc(1, 0, far, 2, 0, 1.5), 1);
}

TEST(CMoxGeLoop2d, OutlineChecks)
{
    struct Dup { Pts pts; int code; };
    const Dup dups[] = {
        {{{0, 0}, {1, 0}, {1, 1}, {0, 0}}, 2},
        {{{0, 0}, {1, 0}, {1, 0}, {1, 1}}, 1},
        {{{0, 0}, {1, 0}, {1, 1}, {0, 0.00005}, {0, 0}}, 1},  // a pair besides first/last wins
        {{{0, 0}, {1, 0}, {1, 1}}, 0},
    };
    for (const auto& d : dups) EXPECT_EQ(loop2d_of(d.pts).CheckDuplicates(0.0001), d.code);

    struct Right { Pts pts; bool ok; };
    const Right rights[] = {
        {{{0, 0}, {10, 0}, {10, 5}, {0, 5}}, true},
        {{{0, 0}, {5, 0}, {10, 0}, {10, 5}, {0, 5}}, false},          // straight continuation
        {{{0, 0}, {10, 0}, {10, 5}, {0, 5}, {0, 0}}, false},          // repeated first point
        {{{0, 0}, {10, 0}, {10, 5}, {10, 0}}, true},                  // a reversal passes
        {{{0, 0}, {10, 0}, {11, 5}, {0, 5}}, false},
    };
    for (const auto& r : rights) EXPECT_EQ(loop2d_of(r.pts).CheckRightAngles(0.1, 0.0001), r.ok);

    EXPECT_FALSE(rect(0, 0, 10, 10).IsSelfIntersecting(0.0001));
    EXPECT_TRUE(loop2d_of({{0, 0}, {10, 10}, {10, 0}, {0, 10}, {0, 0}}).IsSelfIntersecting(0.0001));
}

TEST(CMoxGeLoop2d, CheckedVertexInput)
{
    CMoxGeLoop2d l = loop2d_of({{0, 0}, {10, 0}, {10, 10}});
    struct Step { ZxPoint2d p; bool axisOnly; int rc; int count; };
    const Step steps[] = {
        {{5, 0}, false, -2, 3},     // inside an edge
        {{10, 0}, false, -1, 3},    // repeats a point other than the first
        {{10, 10.00001}, false, -1, 3},
        {{5, -5}, false, -2, 3},    // crosses the first edge
        {{0, 10}, false, 0, 4},
        {{5, 15}, true, -3, 4},     // neither along x nor y
        {{0, 0}, false, 1, 5},      // closes: the first point again
    };
    for (const auto& s : steps) {
        EXPECT_EQ(l.AddPtChecked(P2(s.p.x, s.p.y), 0.0001, 0.0001, s.axisOnly), s.rc) << s.p;
        EXPECT_EQ(l.GetCount(), s.count) << s.p;
    }
    EXPECT_TRUE(SamePoints(points_of(l), {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}));

    CMoxGeLoop2d two = loop2d_of({{0, 0}, {10, 0}});
    const double first[2] = {0, 0};
    EXPECT_EQ(two.AddArrChecked(first, 0.0001, 0.0001, false), -1);  // closing needs 3 points
    CMoxGeLoop2d empty;
    EXPECT_EQ(empty.AddArrChecked(first, 0.0001, 0.0001, true), 0);
}

TEST(CMoxGeLoop2d, NeighboursAndEdges)
{
    const CMoxGeLoop2d sq = loop2d_of({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}});
    CMoxGePoint2d p, prev, next;
    EXPECT_TRUE(sq.GetNeighbours(0, p, prev, next));
    EXPECT_TRUE(Near2(prev.Rec(), {0, 1}));
    EXPECT_TRUE(Near2(next.Rec(), {1, 0}));
    EXPECT_TRUE(sq.GetNeighbours(4, p, prev, next));
    EXPECT_TRUE(Near2(prev.Rec(), {0, 1}));
    EXPECT_TRUE(Near2(next.Rec(), {1, 0}));
    const CMoxGeLoop2d open = loop2d_of({{0, 0}, {1, 0}, {1, 1}});
    EXPECT_TRUE(open.GetNeighbours(0, p, prev, next));
    EXPECT_TRUE(Near2(prev.Rec(), {1, 1}));
    EXPECT_TRUE(open.GetNeighbours(2, p, prev, next));
    EXPECT_TRUE(Near2(next.Rec(), {0, 0}));
    EXPECT_FALSE(open.GetNeighbours(3, p, prev, next));
    EXPECT_TRUE(Near2(p.Rec(), {0, 0}));

    double a[2], b[2];
    open.GetEdge(2, a, b);  // wraps to the first point
    EXPECT_TRUE(Near2({b[0], b[1]}, {0, 0}));
    open.GetEdge(-1, a, b);
    EXPECT_TRUE(Near2({a[0], a[1]}, {1, 1}));
    CMoxGeLoop2d().GetEdge(0, a, b);  // no points: no division by zero
    EXPECT_TRUE(Near2({a[0], a[1]}, {0, 0}));
    CMoxGeLineSeg2d seg;
    EXPECT_FALSE(sq.GetEdgeSeg(4, 0.0001, seg));  // from the repeated point to itself
    EXPECT_TRUE(sq.GetEdgeSeg(1, 0.0001, seg));

    const double on[2] = {1, 0.5}, off[2] = {2, 2};
    EXPECT_EQ(sq.FindEdge(on, 0.0001), 1);
    EXPECT_EQ(sq.FindEdge(off, 0.0001), -1);
    const double s[2] = {0.5, 1}, e[2] = {-3, 1};
    EXPECT_EQ(sq.FindOverlapEdge(s, e, 0.0001), 2);
    EXPECT_EQ(sq.FindOverlapEdgeSeg(CMoxGeLineSeg2d(1, 1, 1, 5), 0.0001), -1);  // touching only
}

TEST(CMoxGeLoop2d, OrientationFromThePoints)
{
    CMoxGeLoop2d l = loop2d_of({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
    EXPECT_TRUE(l.CheckClosed());
    EXPECT_EQ(l.m_nOrientation, 1);
    EXPECT_EQ(l.SetDirection(0), 1);
    EXPECT_TRUE(SamePoints(points_of(l), {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}}));
    EXPECT_EQ(l.m_nOrientation, 0);
    EXPECT_EQ(l.SetDirection(0), 0);
    EXPECT_FALSE(loop2d_of({{0, 0}, {10, 0}, {10, 10}}).CheckClosed());
    EXPECT_FALSE(loop2d_of({{0, 0}, {10, 0}, {0, 0.001}}).CheckClosed());
}

TEST(CMoxGeLoop2d, MeasuresAndMoves)
{
    CMoxGeLoop2d sq = rect(0, 0, 10, 10);
    double c[2];
    sq.GetCentroid(c);
    EXPECT_TRUE(Near2({c[0], c[1]}, {5, 5}));
    double mn[2], mx[2];
    CMoxGeLoop2d().GetBoundingBox(mn, mx, 0.1);
    EXPECT_EQ(mn[0], DBL_MAX);
    EXPECT_EQ(mx[1], -DBL_MAX);
    sq.GetBoundingBox(mn, mx, 0.1);
    EXPECT_TRUE(Near2({mn[0], mn[1]}, {0, 0}));
    EXPECT_TRUE(Near2({mx[0], mx[1]}, {10, 10}));

    sq.Move(1, 2);
    sq.RotateDeg(90, 0.0001, 1, 2);
    EXPECT_TRUE(SamePoints(points_of(sq), {{-9, 12}, {1, 12}, {1, 2}, {-9, 2}, {-9, 12}}));

    std::vector<ZxPoint2d> flat;
    EXPECT_EQ(sq.CopyPoints(flat), 5);
    EXPECT_EQ(flat.size(), 5u);
}

TEST(CMoxGeLoop2d, OffsetAndSimplify)
{
    CMoxGeLoop2d sq = loop2d_of({{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}});
    sq.m_nOrientation = 1;
    EXPECT_TRUE(sq.OffsetLoop(1, 0.0001));
    EXPECT_TRUE(SamePoints(points_of(sq), {{1, 1}, {1, 9}, {9, 9}, {9, 1}, {1, 1}}));
    EXPECT_EQ(sq.m_nOrientation, 1);  // refilling keeps the orientation
    CMoxGeLoop2d two = loop2d_of({{0, 0}, {5, 0}});
    EXPECT_FALSE(two.OffsetLoop(1, 0.0001));
    EXPECT_EQ(two.GetCount(), 2);

    // A straight-through point and a repeat are dropped; the result is closed.
    CMoxGeLoop2d l = loop2d_of({{0, 0}, {5, 0}, {10, 0}, {10, 10}, {10, 10}, {0, 10}, {0, 0}});
    l.Simplify(5, 0.0001);
    EXPECT_TRUE(SamePoints(points_of(l), {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}));
    // Nothing left beyond two points: unchanged.
    CMoxGeLoop2d line = loop2d_of({{0, 0}, {5, 0}, {10, 0}, {0, 0}});
    line.Simplify(5, 0.0001);
    EXPECT_EQ(line.GetCount(), 4);
    // SimplifyPoints always takes what the routine returns.
    CMoxGeLoop2d p = loop2d_of({{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
    p.SimplifyPoints(2, 0.0001);
    EXPECT_TRUE(SamePoints(points_of(p), {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}));
}

TEST(CMoxGeLoop2d, LineCrossingsAndSegments)
{
    const CMoxGeLoop2d sq = rect(0, 0, 10, 10);
    const double p[2] = {5, 5}, dir[2] = {1, 0};
    double first[2] = {-1, -1}, last[2] = {-1, -1};
    EXPECT_TRUE(sq.IntersectLine(p, dir, 0.0001, 1e-6, first, last));
    EXPECT_TRUE(Near2({first[0], first[1]}, {0, 5}));
    EXPECT_TRUE(Near2({last[0], last[1]}, {10, 5}));
    const double away[2] = {5, 50};
    EXPECT_FALSE(sq.IntersectLine(away, dir, 0.0001, 1e-6, first, last));

    struct Case { int kind; bool boundary; ZxPoint2d a, b; int result; };
    const Case cases[] = {
        {0, false, {2, 2}, {8, 8}, 2},
        {0, false, {5, 5}, {15, 5}, 1},
        {0, false, {20, 0}, {30, 0}, 0},
        {1, false, {20, 0}, {30, 0}, 2},
        {0, true, {0, 0}, {10, 0}, 2},    // along the boundary, counted
        {0, false, {0, 0}, {10, 0}, 0},   // along the boundary, not counted
    };
    for (const auto& c : cases) {
        const double a[2] = {c.a.x, c.a.y}, b[2] = {c.b.x, c.b.y};
        EXPECT_EQ(sq.ClassifySegment(c.kind, c.boundary, a, b, 0.0001), c.result) << c.a << c.b << " kind " << c.kind;
    }

    const double a[2] = {-5, 5}, b[2] = {15, 5};
    ZxSeg2d pieces[10];
    int codes[10];
    int count = 10;
    EXPECT_EQ(sq.ClassifySegmentPieces(0, false, a, b, 0.0001, count, pieces, codes), 0);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(codes[0], 3);
    EXPECT_EQ(codes[1], 1);
    EXPECT_EQ(codes[2], 3);
    EXPECT_TRUE(Near2(pieces[1].p1, {0, 5}));
    const double e0[2] = {-5, 0}, e1[2] = {15, 0};
    count = 10;
    EXPECT_EQ(sq.ClassifySegmentPieces(0, true, e0, e1, 0.0001, count, pieces, codes), 0);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(codes[1], 1);  // the piece on the boundary goes inside
    count = 1;               // too little room: reported, the first piece kept
    EXPECT_EQ(sq.ClassifySegmentPieces(0, false, a, b, 0.0001, count, pieces, codes), -1);
    EXPECT_LE(count, 1);
}

TEST(CMoxGeLoop2d, HatchLines)
{
    std::vector<CMoxGeLineSeg2d> segs(3);
    EXPECT_EQ(loop2d_of({{0, 0}, {1, 0}}).GetHatchLines(2, 1, 0, segs), -1);
    EXPECT_TRUE(segs.empty());

    const CMoxGeLoop2d sq = rect(0, 0, 10, 10);
    for (int kind : {0, 1, 2, 3, 4, 5}) {
        const int n = sq.GetHatchLines(kind, 2, 0, segs);
        EXPECT_EQ(n, static_cast<int>(segs.size()));
        EXPECT_GE(n, kind >= 4 ? 8 : 4) << kind;
        for (const auto& s : segs) {
            for (const CMoxGePoint2d& e : {s.start, s.end}) {
                EXPECT_TRUE(e.x >= -1e-6 && e.x <= 10 + 1e-6 && e.y >= -1e-6 && e.y <= 10 + 1e-6) << kind << " " << e.Rec();
            }
        }
    }
    EXPECT_EQ(sq.GetHatchLines(2, 0, 0, segs), 0);  // no pitch, no lines

    // More than 100 corners: hatched as a whole.
    CMoxGeLoop2d round;
    for (int k = 0; k <= 150; ++k) {
        const double t = -2 * 3.141592653589793 * (k % 150) / 150;
        round.AddXY(50 * std::cos(t), 50 * std::sin(t), 0.0001);
    }
    const int n = round.GetHatchLines(3, 5, 0, segs);
    EXPECT_GE(n, 19);
    double sum = 0;
    for (const auto& s : segs) {
        double len = 0;
        s.GetLength(len, 0.0001);
        sum += len * 5;
    }
    EXPECT_NEAR(sum, 3.141592653589793 * 2500, 400);  // the hatch covers the disc
}

TEST(CMoxGeLoop2d, Combine)
{
    const CMoxGeLoop2d a = rect(0, 0, 10, 10), b = rect(5, 5, 15, 15), far = rect(20, 20, 30, 30);
    std::vector<CMoxGeLoop2d> out(2);
    EXPECT_EQ(a.Combine(1, 0.1, far, out), 0);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(a.Combine(0, 0.1, far, out), 0);

    ASSERT_EQ(a.Combine(1, 0.1, b, out), 1);
    ASSERT_EQ(out.size(), 1u);
    Pts u = points_of(out[0]);
    EXPECT_EQ(u.size(), 9u);
    EXPECT_NEAR(std::fabs(signed_area(u)), 175, 1e-9);
    EXPECT_TRUE(Near2(u.front(), u.back()));

    ASSERT_EQ(a.Combine(0, 0.1, b, out), 1);
    Pts i = points_of(out[0]);
    EXPECT_EQ(i.size(), 5u);
    EXPECT_NEAR(std::fabs(signed_area(i)), 25, 1e-9);
}

TEST(CMoxGeLoop2d, SplitByLine)
{
    const CMoxGeLoop2d sq = rect(0, 0, 10, 10);
    std::vector<CMoxGeLoop2d> out;
    const double p[2] = {5, 5}, up[2] = {0, 1};
    ASSERT_EQ(sq.SplitByLine(p, up, out), 0);
    ASSERT_EQ(out.size(), 2u);
    for (const auto& piece : out) EXPECT_NEAR(std::fabs(signed_area(points_of(piece))), 50, 1e-9);

    const double away[2] = {50, 5}, zero[2] = {0, 0};
    EXPECT_EQ(sq.SplitByLine(away, up, out), 1);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(sq.SplitByLine(p, zero, out), 1);
}
