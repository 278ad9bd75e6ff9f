#include "mox/MoxGePointArray.h"

#include "tests/geometry/zx_expect.h"
#include "tests/support/ge_builders.h"
#include "tests/support/test_support.h"

#include <cmath>
#include <vector>

using qortest::fill;
using qortest::points_of;
using qortest::SamePoints;

namespace {

using Pts = std::vector<ZxPoint2d>;

}  // namespace

TEST(CMoxGePoint2dArray, DuplicateRule)
{
    CMoxGePoint2dArray barred(false), allowed(true);
    for (CMoxGePoint2dArray* a : {&barred, &allowed}) a->AddXY(1.05, 1, 0.1);
    EXPECT_FALSE(barred.AddXY(1, 1, 0.1));
    EXPECT_EQ(barred.GetCount(), 1);
    EXPECT_TRUE(allowed.AddXY(1, 1, 0.1));
    EXPECT_EQ(allowed.GetCount(), 2);

    // SetPoints adds with 0.0001 and the list's rule.
    const ZxPoint2d src[] = {{0, 0}, {1, 0}, {0.00005, 0}, {2, 0}};
    barred.SetPoints(4, src);
    EXPECT_TRUE(SamePoints(points_of(barred), {{0, 0}, {1, 0}, {2, 0}}));
    allowed.SetPoints(4, src);
    EXPECT_EQ(allowed.GetCount(), 4);

    // Init re-arms the rule and empties the list.
    barred.Init(true);
    EXPECT_EQ(barred.GetCount(), 0);
    barred.AddXY(1, 1, 0.1);
    EXPECT_TRUE(barred.AddXY(1, 1, 0.1));

    const double p[2] = {1, 0};
    EXPECT_TRUE(allowed.RemoveArr(p, 0.0001));
    EXPECT_FALSE(allowed.RemoveXY(7, 7, 0.0001));
    EXPECT_EQ(allowed.GetCount(), 3);
}

TEST(CMoxGePoint2dArray, GridMatchesByCellNotTolerance)
{
    CMoxGePoint2dArray a(true);
    a.m_nGridScale = 1;
    a.AddXY(0.4, 0.4, 0.001);
    EXPECT_EQ(a.Find(-0.4, 0.9, 0.001), 0);   // the cells on either side of an axis share cell 0
    EXPECT_EQ(a.Find(1.0001, 0.4, 1), -1);    // within tol, but the next cell

    CMoxGePoint2dArray barred(false);
    barred.m_nGridScale = 1;
    EXPECT_TRUE(barred.AddXY(2.2, 3.7, 0.0001));
    EXPECT_FALSE(barred.AddXY(2.9, 3.1, 0.0001));  // same cell (2, 3)
    EXPECT_TRUE(barred.AddXY(-2.9, 3.1, 0.0001));  // cell (-2, 3): the sign of x keeps it apart
    EXPECT_EQ(barred.Find(-2.2, 3.9, 0), 1);

    // A fine grid; coordinates beyond the integer range make a key without overflow.
    CMoxGePoint2dArray fine(true);
    fine.m_nGridScale = 1000;
    fine.AddXY(0.0004, 0, 0);
    fine.AddXY(0.0014, 0, 0);
    EXPECT_EQ(fine.Find(0.0019, 0.0009, 0), 1);
    EXPECT_TRUE(fine.AddXY(1e30, -1e30, 0));
    EXPECT_EQ(fine.Find(1e30, -1e30, 0), 2);
}

// The grid map always describes the points the list holds, so a removed
// point is neither found nor keeps its cell from a new point.
TEST(CMoxGePoint2dArray, GridFollowsRemovalsAndMoves)
{
    CMoxGePoint2dArray a(false);
    a.m_nGridScale = 1;
    fill(a, {{0.5, 0.5}, {5.5, 5.5}, {9.5, 9.5}});
    EXPECT_TRUE(a.RemoveAt(0));
    EXPECT_EQ(a.Find(0.5, 0.5, 0), -1);
    EXPECT_EQ(a.Find(5.2, 5.2, 0), 0);   // moved down with the list
    EXPECT_EQ(a.Find(9.2, 9.2, 0), 1);
    EXPECT_TRUE(a.AddXY(0.7, 0.7, 0));   // its cell is free again

    EXPECT_TRUE(a.RemoveLast());
    EXPECT_EQ(a.Find(0.7, 0.7, 0), -1);
    const double moved[2] = {20.5, 20.5};
    EXPECT_TRUE(a.SetAtArr(0, moved));
    EXPECT_EQ(a.Find(5.5, 5.5, 0), -1);
    EXPECT_EQ(a.Find(20.1, 20.9, 0), 0);

    const CMoxGePoint2dArray copy(a);    // copies the map with the points
    EXPECT_EQ(copy.Find(20.1, 20.9, 0), 0);

    a.RemoveAll();
    EXPECT_EQ(a.Find(20.5, 20.5, 0), -1);
    EXPECT_EQ(a.m_nGridScale, 1);
}

TEST(CMoxGePoint2dArray, IndexErrorsAndCopies)
{
    CMoxGePoint2dArray a(true);
    fill(a, {{0, 0}, {3, 4}, {6, 8}});
    ZxPoint2d two[2] = {};
    int n = 2;
    EXPECT_FALSE(a.GetPoints(n, two));
    EXPECT_EQ(n, 3);
    EXPECT_TRUE(Near2(two[1], {3, 4}));
    ZxPoint2d five[5] = {};
    n = 5;
    EXPECT_TRUE(a.GetPoints(n, five));
    EXPECT_EQ(n, 3);

    double x = 9, y = 9;
    EXPECT_FALSE(a.GetAtXY(3, x, y));
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, 0.0);
    CMoxGePoint2d p;
    EXPECT_FALSE(a.GetAtPt(-1, p));
    const double q[2] = {1, 1};
    EXPECT_FALSE(a.SetAtArr(3, q));
    EXPECT_FALSE(a.RemoveAt(3));
    EXPECT_FALSE(a.IsValidIndex(-1));

    EXPECT_DOUBLE_EQ(a.GetDistanceBetween(0, 2, 0.0001), 10.0);
    EXPECT_EQ(a.GetDistanceBetween(1, 1, 0.0001), 0.0);
    EXPECT_EQ(a.GetDistanceBetween(0, 7, 0.0001), 0.0);

    std::vector<CMoxGePoint2d> v;
    a.GetPointVector(v);
    ASSERT_EQ(v.size(), 3u);
    v.pop_back();
    a.SetPointVector(v);
    EXPECT_TRUE(SamePoints(points_of(a), {{0, 0}, {3, 4}}));

    CMoxGePoint2dArray empty(false);
    EXPECT_FALSE(empty.RemoveLast());
}

TEST(CMoxGePoint2dArray, Extent)
{
    double mn[2] = {7, 7}, mx[2] = {7, 7};
    EXPECT_FALSE(CMoxGePoint2dArray(false).GetExtent(0.1, mn, mx));
    CMoxGePoint2dArray a(true);
    fill(a, {{0, 0}, {5, -1}, {5.05, 3}});
    EXPECT_TRUE(a.GetExtent(0.1, mn, mx));
    EXPECT_TRUE(Near2({mn[0], mn[1]}, {0, -1}));
    EXPECT_TRUE(Near2({mx[0], mx[1]}, {5, 3}));  // 5.05 does not pass 5 by more than tol
}

TEST(CMoxGePoint2dArray, SortAndProject)
{
    struct Case { double dx, dy; int mode; Pts want; };
    const double r = std::sqrt(0.5);
    const Case cases[] = {
        {1, 0, 0, {{1, 2}, {5, 0}, {5, 1}}},
        {1, 0, 1, {{1, 0}, {5, 0}}},                   // the projected (5, 0) once
        {-1, 0, 0, {{5, 1}, {5, 0}, {1, 2}}},
        {r, r, 1, {{1.5, 1.5}, {2.5, 2.5}, {3, 3}}},   // along the diagonal
    };
    for (const auto& c : cases) {
        CMoxGePoint2dArray a(true);
        fill(a, {{5, 1}, {1, 2}, {5, 0}});
        const double dir[2] = {c.dx, c.dy};
        EXPECT_TRUE(a.SortAlongDirection(dir, c.mode));
        EXPECT_TRUE(SamePoints(points_of(a), c.want, 1e-12)) << c.dx << "," << c.dy << " mode " << c.mode;
    }

    CMoxGePoint2dArray a(true);
    fill(a, {{5, 1}, {1, 2}, {5, 0}});
    const double zero[2] = {0, 0}, s[2] = {3, 3}, e[2] = {10, 3};
    EXPECT_FALSE(a.SortAlongDirection(zero, 1));  // would put every point at the origin
    EXPECT_FALSE(a.SortAlongPoints(s, s, 1));
    EXPECT_EQ(a.GetCount(), 3);
    EXPECT_TRUE(a.SortAlongPoints(s, e, 0));
    EXPECT_TRUE(SamePoints(points_of(a), {{1, 2}, {5, 0}, {5, 1}}));

    const double p[2] = {0, 0}, dir[2] = {1, 0};
    CMoxGePoint2dArray b(true);
    fill(b, {{0, 5}, {3, 5}, {0, -2}});
    EXPECT_TRUE(b.ProjectOntoLine(p, dir, false));
    EXPECT_TRUE(SamePoints(points_of(b), {{0, 0}, {3, 0}}));
    b.RemoveAll();
    fill(b, {{3, 5}, {0, 5}});
    EXPECT_TRUE(b.ProjectOntoLine(p, dir, true));
    EXPECT_TRUE(SamePoints(points_of(b), {{0, 0}, {3, 0}}));
    b.RemoveAll();
    EXPECT_FALSE(b.ProjectOntoLine(p, dir, true));
}

TEST(CMoxGePoint3dArray, DuplicatesIndexesAndMoves)
{
    CMoxGePoint3dArray a(false);
    EXPECT_TRUE(a.AddXYZ(1, 2, 3, 0.1, false));
    EXPECT_FALSE(a.AddXYZ(1.05, 2, 3, 0.1, false));
    EXPECT_TRUE(a.AddXYZ(1.05, 2, 3, 0.1, true));
    CMoxGePoint3dArray lax(true);
    EXPECT_TRUE(lax.AddXYZ(0, 0, 0, 0.1, false));
    EXPECT_TRUE(lax.AddXYZ(0, 0, 0, 0.1, false));

    // A list added to itself doubles.
    EXPECT_EQ(a.AddArray(a, 0.1, true), 2);
    EXPECT_EQ(a.GetCount(), 4);
    EXPECT_EQ(a.Find(1.05, 2, 3, 0.0001), 1);

    EXPECT_EQ(a.GetCoordsAt(4), nullptr);
    EXPECT_EQ(a.GetCoordsAt(1)[0], 1.05);
    CMoxGePoint3d p;
    p.SetXYZ(9, 9, 9);
    EXPECT_FALSE(a.GetAtPt(-1, p));
    EXPECT_TRUE(Near3(p.Rec(), {0, 0, 0}));
    double x = 9, y = 9, z = 9;
    EXPECT_FALSE(a.GetAtXYZ(4, x, y, z));
    EXPECT_EQ(x + y + z, 0.0);

    CMoxGeVector3d up;
    up.SetXYZ(0, 0, 2, 1e-6);
    EXPECT_TRUE(a.MoveAll(up, 5));
    EXPECT_TRUE(a.GetAtPt(0, p));
    EXPECT_TRUE(Near3(p.Rec(), {1, 2, 13}));
    EXPECT_TRUE(a.RemoveLast());
    a.RemoveAll();
    EXPECT_FALSE(a.MoveAll(up, 5));
    EXPECT_FALSE(a.RemoveLast());
}

TEST(CMoxGeVectorConv, FlatBuffers)
{
    CMoxGePoint2dArray a2(true);
    fill(a2, {{1, 2}, {3, 4}});
    CMoxGePoint3dArray a3(true);
    a3.AddXYZ(1, 2, 3, 0, true);

    CMoxGeVectorConv conv;
    EXPECT_EQ(conv.ConvertPoints2d(a2), 2);
    ASSERT_NE(conv.m_pCoords, nullptr);
    EXPECT_EQ(conv.m_pCoords[3], 4.0);
    // Filling again replaces (and frees) the earlier buffer.
    EXPECT_EQ(conv.ConvertPoints3d(a3), 1);
    EXPECT_EQ(conv.m_pCoords[2], 3.0);
    EXPECT_EQ(conv.ConvertPoints2d(CMoxGePoint2dArray(false)), 0);
    EXPECT_EQ(conv.m_pCoords, nullptr);
    EXPECT_EQ(conv.m_pSpare, nullptr);
}
