#include "mox/MoxGeLineSeg3d.h"

#include "tests/geometry/zx_expect.h"
#include "tests/support/ge_builders.h"
#include "tests/support/test_support.h"

#include <cmath>

using qortest::P3;

namespace {

constexpr double kTol = 0.0001;

CMoxGeLineSeg3d Seg(ZxPoint3d a, ZxPoint3d b)
{
    CMoxGeLineSeg3d s;
    s.SetXYZ(a.x, a.y, a.z, b.x, b.y, b.z, kTol);
    return s;
}

::testing::AssertionResult SameSeg(const CMoxGeLineSeg3d& got, ZxPoint3d a, ZxPoint3d b)
{
    auto r = Near3(got.start.Rec(), a);
    if (!r) return r << " (start)";
    r = Near3(got.end.Rec(), b);
    if (!r) return r << " (end)";
    return r;
}

}  // namespace

TEST(CMoxGeLineSeg3d, SettersRefuseOrFlagCoincidentEnds)
{
    CMoxGeLineSeg3d s;
    EXPECT_TRUE(SameSeg(s, {0, 0, 0}, {0, 0, 0}));

    // SetXYZ stores coincident ends and says so.
    EXPECT_FALSE(s.SetXYZ(1, 2, 3, 1.00005, 2, 3, kTol));
    EXPECT_TRUE(SameSeg(s, {1, 2, 3}, {1.00005, 2, 3}));
    const double a[3] = {0, 0, 0}, b[3] = {4, 5, 6};
    EXPECT_TRUE(s.SetArr(a, b, kTol));
    EXPECT_TRUE(SameSeg(s, {0, 0, 0}, {4, 5, 6}));

    // SetPt keeps the old segment for coincident ends.
    EXPECT_FALSE(s.SetPt(P3(7, 7, 7), P3(7, 7, 7.0001), kTol));
    EXPECT_TRUE(SameSeg(s, {0, 0, 0}, {4, 5, 6}));
    EXPECT_TRUE(s.SetPt(P3(7, 7, 7), P3(7, 7, 8), kTol));
    EXPECT_TRUE(SameSeg(s, {7, 7, 7}, {7, 7, 8}));

    // The coordinate addresses name the stored points; a copy is independent.
    s.GetCoords(0)[0] = -1;
    s.GetCoords(5)[2] = 9;
    EXPECT_TRUE(SameSeg(s, {-1, 7, 7}, {7, 7, 9}));
    CMoxGeLineSeg3d copy = s;
    copy.SetStartXYZ(0, 0, 0);
    EXPECT_DOUBLE_EQ(s.GetStartPt().GetX(), -1);

    CMoxGePoint2d ps, pe;
    s.GetPts2d(ps, pe);
    EXPECT_TRUE(Near2(ps.Rec(), {-1, 7}));
    EXPECT_TRUE(Near2(pe.Rec(), {7, 7}));
}

TEST(CMoxGeLineSeg3d, ClassifyPoints)
{
    const CMoxGeLineSeg3d s = Seg({0, 0, 0}, {10, 0, 0});
    struct Case {
        ZxPoint3d q;
        int want;
    } cases[] = {
        {{0, 0, 0}, 1},        {{0.00005, 0, 0}, 1}, {{10, 0, 0}, 2},  {{10, 0.00005, 0}, 2},
        {{5, 0, 0}, 3},        {{15, 0, 0}, 4},      {{-5, 0, 0}, 4},  {{5, 1, 0}, 0},
        {{5, 0, 0.01}, 0},
    };
    for (const auto& c : cases) {
        const double q[3] = {c.q.x, c.q.y, c.q.z};
        EXPECT_EQ(s.ClassifyArr(q, kTol), c.want) << c.q;
        EXPECT_EQ(s.ClassifyPt(P3(c.q.x, c.q.y, c.q.z), kTol), c.want) << c.q;
    }
    const double mid[3] = {0, 0, 0};
    EXPECT_EQ(Seg({1, 1, 1}, {1, 1, 1.00005}).ClassifyArr(mid, kTol), -1);

    // The plan test ignores heights; a vertical segment has no plan extent.
    const CMoxGeLineSeg3d slope = Seg({0, 0, 0}, {10, 0, 5});
    CMoxGePoint2d q;
    q.SetXY(5, 0);
    EXPECT_EQ(slope.ClassifyPt2d(q, kTol), 2);
    q.SetXY(10, 0);
    EXPECT_EQ(slope.ClassifyPt2d(q, kTol), 1);
    q.SetXY(5, 1);
    EXPECT_EQ(slope.ClassifyPt2d(q, kTol), 0);
    EXPECT_EQ(Seg({3, 3, 0}, {3, 3, 9}).ClassifyPt2d(q, kTol), -1);
}

TEST(CMoxGeLineSeg3d, RelateCollinearSegments)
{
    const CMoxGeLineSeg3d s = Seg({0, 0, 0}, {30, 0, 0});
    struct Case {
        const char* name;
        ZxPoint3d p1, p2;
        int want;
    } cases[] = {
        {"itself", {0, 0, 0}, {30, 0, 0}, 30},
        {"itself reversed", {30, 0, 0}, {0, 0, 0}, 30},
        {"middle third", {10, 0, 0}, {20, 0, 0}, 21},
        {"sharing the start", {0, 0, 0}, {20, 0, 0}, 21},
        {"longer containing it", {-10, 0, 0}, {40, 0, 0}, 22},
        {"longer sharing an end", {0, 0, 0}, {40, 0, 0}, 22},
        {"partly overlapping", {20, 0, 0}, {40, 0, 0}, 0},
        {"apart on the line", {40, 0, 0}, {50, 0, 0}, 0},
        {"parallel offset", {0, 1, 0}, {30, 1, 0}, -1},
        {"crossing", {15, -5, 0}, {15, 5, 0}, -1},
        {"degenerate", {5, 0, 0}, {5, 0, 0}, -2},
    };
    for (const auto& c : cases) {
        const double p1[3] = {c.p1.x, c.p1.y, c.p1.z}, p2[3] = {c.p2.x, c.p2.y, c.p2.z};
        EXPECT_EQ(s.RelateArr(p1, p2, kTol), c.want) << c.name;
        EXPECT_EQ(s.RelateSeg(Seg(c.p1, c.p2), kTol), c.want) << c.name;
    }
    const double p1[3] = {0, 0, 0}, p2[3] = {1, 0, 0};
    EXPECT_EQ(Seg({2, 2, 2}, {2, 2, 2}).RelateArr(p1, p2, kTol), -2);

    EXPECT_TRUE(s.IsSameSeg(Seg({30, 0, 0}, {0.00005, 0, 0}), kTol));
    EXPECT_FALSE(s.IsSameSeg(Seg({0, 0, 0}, {20, 0, 0}), kTol));
}

TEST(CMoxGeLineSeg3d, VectorAndMove)
{
    CMoxGeLineSeg3d s = Seg({1, 1, 1}, {1, 1, 5});
    EXPECT_TRUE(Near3(s.GetVector().Rec(), {0, 0, 1}));
    EXPECT_TRUE(Near3(Seg({1, 1, 1}, {1, 1, 1}).GetVector().Rec(), {0, 0, 0}));

    CMoxGeVector3d v;
    EXPECT_TRUE(v.SetFromSeg(Seg({0, 0, 0}, {3, 4, 0}), kTol));
    EXPECT_TRUE(Near3(v.Rec(), {0.6, 0.8, 0}));
    EXPECT_FALSE(v.SetFromSeg(Seg({2, 2, 2}, {2, 2, 2.00001}), kTol));
    EXPECT_TRUE(Near3(v.Rec(), {0.6, 0.8, 0}));

    // The direction is used as passed, not normalised.
    CMoxGeVector3d dir;
    dir.SetXYZ(0, 2, 0, 1e-6);
    s.Move(dir, 3);
    EXPECT_TRUE(SameSeg(s, {1, 7, 1}, {1, 7, 5}));
}

TEST(CMoxGeLineSeg3d, IntersectSegments)
{
    struct Case {
        const char* name;
        ZxPoint3d a1, a2, b1, b2;
        int status;
        ZxPoint3d at;
    } cases[] = {
        {"crossing at z 5", {0, 0, 5}, {10, 10, 5}, {0, 10, 5}, {10, 0, 5}, 0, {5, 5, 5}},
        {"T at the other's end", {0, 0, 0}, {10, 0, 0}, {5, 5, 0}, {5, 0, 0}, 0, {5, 0, 0}},
        {"skew", {0, 0, 0}, {10, 0, 0}, {5, -5, 1}, {5, 5, 1}, -3, {9, 9, 9}},
        {"parallel", {0, 0, 0}, {10, 0, 0}, {0, 1, 0}, {10, 1, 0}, -2, {9, 9, 9}},
        {"degenerate", {0, 0, 0}, {0, 0, 0}, {0, 1, 0}, {10, 1, 0}, -1, {9, 9, 9}},
    };
    for (const auto& c : cases) {
        CMoxGePoint3d out = P3(9, 9, 9);
        EXPECT_EQ(Seg(c.a1, c.a2).IntersectSeg(0, Seg(c.b1, c.b2), kTol, out), c.status) << c.name;
        EXPECT_TRUE(Near3(out.Rec(), c.at)) << c.name;
    }
}
