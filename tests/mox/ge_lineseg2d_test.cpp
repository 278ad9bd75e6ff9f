#include "mox/MoxGeLineSeg2d.h"

#include "platform/numeric.h"

#include "tests/geometry/zx_expect.h"
#include "tests/support/ge_builders.h"
#include "tests/support/test_support.h"

using qortest::P2;

namespace {

::testing::AssertionResult SegIs(const CMoxGeLineSeg2d& s, ZxPoint2d a, ZxPoint2d b, double eps = 1e-9)
{
    auto r = Near2(s.start.Rec(), a, eps);
    if (!r) return r << " (start)";
    r = Near2(s.end.Rec(), b, eps);
    if (!r) return r << " (end)";
    return ::testing::AssertionSuccess();
}

const CMoxGeLineSeg2d kX10(0, 0, 10, 0);  // (0, 0)-(10, 0)

}  // namespace

TEST(CMoxGeLineSeg2d, SetPtRefusesCoincidentEndsSetXYStoresThem)
{
    CMoxGeLineSeg2d s(1, 1, 2, 2);
    EXPECT_FALSE(s.SetPt(P2(5, 5), P2(5.00005, 5), 0.0001));
    EXPECT_TRUE(SegIs(s, {1, 1}, {2, 2}));
    EXPECT_FALSE(s.SetXY(5, 5, 5.00005, 5, 0.0001));
    EXPECT_TRUE(SegIs(s, {5, 5}, {5.00005, 5}));
    EXPECT_TRUE(s.SetPt(P2(0, 0), P2(3, 4), 0.0001));
    double len = 0;
    EXPECT_TRUE(s.GetLength(len, 0.0001));
    EXPECT_DOUBLE_EQ(len, 5.0);
}

TEST(CMoxGeLineSeg2d, Direction)
{
    double d[2] = {7, 7};
    EXPECT_FALSE(CMoxGeLineSeg2d(0, 0, 0, 0).GetDirection(d, 0.0001));
    EXPECT_TRUE(Near2({d[0], d[1]}, {0, 0}));
    EXPECT_TRUE(CMoxGeLineSeg2d(0, 0, 0, 5).GetDirection(d, 0.0001));
    EXPECT_TRUE(Near2({d[0], d[1]}, {0, 1}));

    CMoxGeVector2d v(1, 0);
    EXPECT_FALSE(CMoxGeLineSeg2d(3, 3, 3, 3).GetDirectionVec(v, 0.0001));
    EXPECT_TRUE(Near2(v.Rec(), {1, 0}));  // left as it was
    EXPECT_TRUE(CMoxGeLineSeg2d(0, 0, -3, 0).GetDirectionVec(v, 0.0001));
    EXPECT_TRUE(Near2(v.Rec(), {-1, 0}));
}

TEST(CMoxGeLineSeg2d, OffsetsGoRightOfTheDirection)
{
    CMoxGeLineSeg2d out;
    kX10.GetOffset(out, 5, 0.0001);
    EXPECT_TRUE(SegIs(out, {0, -5}, {10, -5}));
    kX10.GetOffset(out, -5, 0.0001);
    EXPECT_TRUE(SegIs(out, {0, 5}, {10, 5}));
    CMoxGeLineSeg2d(0, 0, 3, 4).GetOffset(out, 5, 0.0001);
    EXPECT_TRUE(SegIs(out, {4, -3}, {7, 1}));
    CMoxGeLineSeg2d(2, 2, 2, 2).GetOffset(out, 5, 0.0001);  // degenerate: the unmoved copy
    EXPECT_TRUE(SegIs(out, {2, 2}, {2, 2}));

    CMoxGeLineSeg2d s = kX10;
    EXPECT_FALSE(s.Offset(0.00001, 0.0001));
    EXPECT_TRUE(SegIs(s, {0, 0}, {10, 0}));
    EXPECT_TRUE(s.Offset(-2, 0.0001));
    EXPECT_TRUE(SegIs(s, {0, 2}, {10, 2}));
}

// A distance within tol of 0 (inclusive) moves nothing.
TEST(CMoxGeLineSeg2d, OffsetAndTrimExactlyAtTheTolerance)
{
    for (const double t : {qor::kTolPoint, qor::kTolBatch}) {
        struct Case { double d; bool moves; };
        const Case cases[] = {{t, false}, {-t, false}, {UlpAbove(t), true}, {-UlpAbove(t), true}};
        for (const auto& c : cases) {
            CMoxGeLineSeg2d s = kX10;
            EXPECT_EQ(s.Offset(c.d, t), c.moves) << c.d << ", tol " << t;
            EXPECT_EQ(s.start.y != 0, c.moves) << c.d << ", tol " << t;
            s = kX10;
            EXPECT_EQ(s.Trim(1, c.d, t), 0) << c.d << ", tol " << t;
            EXPECT_EQ(s.start.x != 0, c.moves) << c.d << ", tol " << t;
        }
    }
}

TEST(CMoxGeLineSeg2d, IntersectLineAnywhereOnTheLines)
{
    CMoxGePoint2d out = P2(9, 9);
    EXPECT_TRUE(kX10.IntersectLine(P2(20, 5), CMoxGeVector2d(0, 1), 0.0001, out));
    EXPECT_TRUE(Near2(out.Rec(), {20, 0}));
    // Parallel, a segment without direction, a zero direction: false, out (0, 0).
    struct Case { CMoxGeLineSeg2d seg; CMoxGeVector2d dir; };
    const Case cases[] = {
        {kX10, CMoxGeVector2d(-1, 0)},
        {CMoxGeLineSeg2d(4, 4, 4, 4), CMoxGeVector2d(0, 1)},
        {kX10, CMoxGeVector2d()},
    };
    for (const auto& c : cases) {
        out.SetXY(9, 9);
        EXPECT_FALSE(c.seg.IntersectLine(P2(20, 5), c.dir, 0.0001, out));
        EXPECT_TRUE(Near2(out.Rec(), {0, 0}));
    }
}

TEST(CMoxGeLineSeg2d, IntersectSegments)
{
    const CMoxGeLineSeg2d diag(0, 0, 10, 10);
    int code = -1;
    CMoxGePoint2d out;
    EXPECT_TRUE(diag.IntersectSeg(CMoxGeLineSeg2d(0, 10, 10, 0), 0.0001, code, out));
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(Near2(out.Rec(), {5, 5}));
    EXPECT_TRUE(diag.IntersectSeg(CMoxGeLineSeg2d(20, 0, 30, -10), 0.0001, code, out));
    EXPECT_EQ(code, 2);  // only the lines cross
    EXPECT_TRUE(Near2(out.Rec(), {10, 10}));
    EXPECT_TRUE(diag.IntersectSeg(CMoxGeLineSeg2d(0, 1, 10, 11), 0.0001, code, out));
    EXPECT_EQ(code, 3);
    EXPECT_TRUE(Near2(out.Rec(), {0, 0}));
    EXPECT_FALSE(diag.IntersectSeg(CMoxGeLineSeg2d(1, 1, 1, 1), 0.0001, code, out));

    out.SetXY(-1, -1);
    EXPECT_TRUE(diag.IntersectSegPt(CMoxGeLineSeg2d(0, 10, 10, 0), 0.0001, out));
    EXPECT_TRUE(Near2(out.Rec(), {5, 5}));
    out.SetXY(-1, -1);
    EXPECT_FALSE(diag.IntersectSegPt(CMoxGeLineSeg2d(20, 0, 30, -10), 0.0001, out));
    EXPECT_TRUE(Near2(out.Rec(), {-1, -1}));
}

TEST(CMoxGeLineSeg2d, ClassifyPoints)
{
    struct Case { double x, y, tol; int code; };
    const Case cases[] = {
        {5, 0, 0.0001, 2}, {10, 0, 0.0001, 1}, {0, 0, 0.0001, 1}, {5, 1, 0.1, 0}, {12, 0, 0.1, 0},
    };
    for (const auto& c : cases) {
        const double p[2] = {c.x, c.y};
        EXPECT_EQ(kX10.ClassifyArr(p, c.tol), c.code) << c.x << "," << c.y;
        EXPECT_EQ(kX10.ClassifyPt(P2(c.x, c.y), c.tol), c.code);
        EXPECT_EQ(kX10.IsOnArr(p, c.tol), c.code > 0);
    }
    const double p[2] = {1, 1};
    EXPECT_EQ(CMoxGeLineSeg2d(1, 1, 1, 1).ClassifyArr(p, 0.0001), -1);
}

TEST(CMoxGeLineSeg2d, OverlapOfCollinearSegments)
{
    struct Case {
        const char* what;
        CMoxGeLineSeg2d other;
        int result;
        ZxPoint2d s, e;
    };
    const Case cases[] = {
        {"partial, reversed", CMoxGeLineSeg2d(15, 0, 5, 0), 3, {5, 0}, {10, 0}},
        {"partial, before", CMoxGeLineSeg2d(-5, 0, 5, 0), 3, {0, 0}, {5, 0}},
        {"touching", CMoxGeLineSeg2d(10, 0, 20, 0), 2, {10, 0}, {0, 0}},
        {"parallel apart", CMoxGeLineSeg2d(0, 5, 10, 5), 1, {0, 0}, {0, 0}},
        {"not parallel", CMoxGeLineSeg2d(0, 0, 10, 10), 0, {0, 0}, {0, 0}},
        {"other inside", CMoxGeLineSeg2d(8, 0, 2, 0), 3, {8, 0}, {2, 0}},
        {"other from an end", CMoxGeLineSeg2d(0, 0, 4, 0), 3, {0, 0}, {4, 0}},
        {"other covers", CMoxGeLineSeg2d(-5, 0, 15, 0), 3, {0, 0}, {10, 0}},
        {"same extent", CMoxGeLineSeg2d(10, 0, 0, 0), 3, {0, 0}, {10, 0}},
        {"degenerate", CMoxGeLineSeg2d(3, 0, 3, 0), -1, {0, 0}, {0, 0}},
    };
    for (const auto& c : cases) {
        CMoxGePoint2d s = P2(99, 99), e = P2(99, 99);
        EXPECT_EQ(kX10.GetOverlap(s, e, c.other, 0.0001, 1e-6), c.result) << c.what;
        EXPECT_TRUE(Near2(s.Rec(), c.s)) << c.what;
        EXPECT_TRUE(Near2(e.Rec(), c.e)) << c.what;
    }

    const double a[2] = {10, 0}, b[2] = {20, 0}, c[2] = {5, 0};
    EXPECT_FALSE(kX10.OverlapSeg(a, b, 0.0001));  // touching only
    EXPECT_TRUE(kX10.OverlapSeg(c, b, 0.0001));
    EXPECT_TRUE(kX10.IsParallel(CMoxGeLineSeg2d(5, 1, -5, 1), 0.0001));
    EXPECT_FALSE(kX10.IsParallel(CMoxGeLineSeg2d(0, 0, 10, 10), 0.0001));
}

TEST(CMoxGeLineSeg2d, TrimMirrorMidpointFoot)
{
    struct Case { int type; double dist; int rc; ZxPoint2d s, e; };
    const Case cases[] = {
        {0, 1, 0, {1, 0}, {9, 0}},
        {1, -2, 0, {-2, 0}, {10, 0}},
        {2, 3, 0, {0, 0}, {7, 0}},
        {0, 0.00001, 0, {0, 0}, {10, 0}},   // within tol of 0: nothing done
        {0, 6, 2, {0, 0}, {10, 0}},         // would cross over: unchanged
    };
    for (const auto& c : cases) {
        CMoxGeLineSeg2d s = kX10;
        EXPECT_EQ(s.Trim(c.type, c.dist, 0.0001), c.rc) << c.type << " " << c.dist;
        EXPECT_TRUE(SegIs(s, c.s, c.e)) << c.type << " " << c.dist;
    }
    CMoxGeLineSeg2d d(2, 2, 2, 2);
    EXPECT_EQ(d.Trim(0, 1, 0.0001), 1);

    CMoxGeLineSeg2d m(1, 2, 3, 5);
    const double p[2] = {0, 0}, dir[2] = {1, 0};
    EXPECT_EQ(m.Mirror(p, dir, 0), 0);
    EXPECT_TRUE(SegIs(m, {1, -2}, {3, -5}));
    CMoxGeLineSeg2d near(1, 0.05, 4, 4);  // an end within 0.1 of the line goes onto it
    near.Mirror(p, dir, 0);
    EXPECT_TRUE(SegIs(near, {1, 0}, {4, -4}));

    CMoxGePoint2d mid;
    CMoxGeLineSeg2d(0, 0, 4, 6).GetMidPt(mid);
    EXPECT_TRUE(Near2(mid.Rec(), {2, 3}));
    double foot[2], dist = 0;
    const double q[2] = {5, 3};
    kX10.GetPerpFoot(foot, dist, q, 0.0001);
    EXPECT_TRUE(Near2({foot[0], foot[1]}, {5, 0}));
    EXPECT_DOUBLE_EQ(dist, 3.0);
}
