#include "mox/MoxGePoint.h"

#include "platform/numeric.h"

#include "tests/geometry/zx_expect.h"
#include "tests/support/ge_builders.h"
#include "tests/support/test_support.h"

#include <cmath>

using qortest::P2;
using qortest::P3;

namespace {

constexpr double kPi = 3.141592653589793;

CMoxGeVector3d V3(double x, double y, double z)
{
    CMoxGeVector3d v;
    v.SetXYZ(x, y, z, 0.0);
    return v;
}

}  // namespace

TEST(CMoxGeVector2d, SettersNormaliseAndRefuseZero)
{
    CMoxGeVector2d v;
    EXPECT_TRUE(v.SetXY(3, 4, 1e-6));
    EXPECT_TRUE(Near2(v.Rec(), {0.6, 0.8}));
    // Both components within the tolerance of 0 (inclusive): refused, old value kept.
    EXPECT_FALSE(v.SetXY(0.0000005, -0.0000005, 1e-6));
    EXPECT_FALSE(v.SetXY(0.5, 0.0, 0.5));
    EXPECT_TRUE(Near2(v.Rec(), {0.6, 0.8}));
    EXPECT_TRUE(v.SetFromXY(1, 1, 1, -4, 1e-6));
    EXPECT_TRUE(Near2(v.Rec(), {0, -1}));
    EXPECT_TRUE(v.SetFromPts(P2(2, 2), P2(5, 6), 1e-6));
    EXPECT_TRUE(Near2(v.Rec(), {0.6, 0.8}));

    EXPECT_TRUE(Near2(CMoxGeVector2d(0, 0).Rec(), {0, 0}));
    EXPECT_TRUE(Near2(CMoxGeVector2d(0, -2).Rec(), {0, -1}));
    const double arr[2] = {-5, 0};
    EXPECT_TRUE(Near2(CMoxGeVector2d(arr).Rec(), {-1, 0}));
}

TEST(CMoxGeVector2d, DerivedVectorsAreNewUnitVectors)
{
    const CMoxGeVector2d v(3, 4);
    CMoxGeVector2d out(1, 0);
    v.GetPerpVector(out);
    EXPECT_TRUE(Near2(out.Rec(), {-0.8, 0.6}));
    v.GetReverse(out);
    EXPECT_TRUE(Near2(out.Rec(), {-0.6, -0.8}));
    CMoxGeVector2d(1, 0).GetRotated(out, kPi / 2, 1e-6);
    EXPECT_TRUE(Near2(out.Rec(), {0, 1}, 1e-12));
    // A zero vector gives a zero result, not the out vector's old value.
    CMoxGeVector2d().GetPerpVector(out);
    EXPECT_TRUE(Near2(out.Rec(), {0, 0}));

    EXPECT_DOUBLE_EQ(v.Dot(1, 1), 1.4);
    EXPECT_DOUBLE_EQ(v.CrossVec(CMoxGeVector2d(1, 0)), -0.8);
}

TEST(CMoxGeVector2d, AnglesSignedAndCounterClockwise)
{
    struct Case { double x, y, signedAngle, ccw; };
    const Case cases[] = {
        {0, 1, kPi / 2, kPi / 2},
        {0, -1, -kPi / 2, 3 * kPi / 2},
        {-1, 0, kPi, kPi},
        {1, 0, 0, 0},
    };
    const CMoxGeVector2d v(1, 0);
    for (const auto& c : cases) {
        EXPECT_NEAR(v.AngleTo(c.x, c.y), c.signedAngle, 1e-12) << c.x << "," << c.y;
        EXPECT_NEAR(v.AngleTo2Pi(c.x, c.y), c.ccw, 1e-12) << c.x << "," << c.y;
    }
    // A cross product between -1e-6 and 0: the signed angle stays positive,
    // the counter-clockwise one comes out close to 2 pi.
    EXPECT_GT(v.AngleTo(1, -5e-7), 0.0);
    EXPECT_NEAR(v.AngleTo2Pi(1, -5e-7), 2 * kPi, 1e-6);
    // A zero vector has no angle: 0, never NaN.
    EXPECT_EQ(CMoxGeVector2d().AngleTo(1, 0), 0.0);
    EXPECT_EQ(v.AngleTo(0, 0), 0.0);
}

TEST(CMoxGePoint2d, DistanceSidePointsAndOffsets)
{
    double d = -1;
    EXPECT_TRUE(P2(0, 0).GetDistance(d, P2(0.05, 7), 0.1));
    EXPECT_DOUBLE_EQ(d, 7.0);  // axis shortcut: x differs within tol
    EXPECT_FALSE(P2(0, 0).GetDistance(d, P2(0.05, 0.05), 0.1));
    EXPECT_DOUBLE_EQ(d, 0.05);

    CMoxGePoint2d side[2];
    EXPECT_EQ(P2(0, 0).GetSidePoints(side, P2(10, 0), 13, 0.0001), 0);
    EXPECT_TRUE(Near2(side[0].Rec(), {5, 12}));
    EXPECT_TRUE(Near2(side[1].Rec(), {5, -12}));
    side[0].SetXY(-1, -1);
    side[1].SetXY(-2, -2);
    EXPECT_EQ(P2(0, 0).GetSidePoints(side, P2(10, 0), 4, 0.0001), 3);
    EXPECT_TRUE(Near2(side[0].Rec(), {-1, -1}));
    EXPECT_TRUE(Near2(side[1].Rec(), {-2, -2}));

    CMoxGePoint2d out;
    P2(1, 1).GetOffsetPoint(out, CMoxGeVector2d(1, 0), 2, 3);
    EXPECT_TRUE(Near2(out.Rec(), {3, 4}));

    CMoxGeVector2d dir(5, 5);
    P2(1, 1).GetVectorTo(dir, P2(4, 5));
    EXPECT_TRUE(Near2(dir.Rec(), {0.6, 0.8}));
    P2(1, 1).GetVectorTo(dir, P2(1, 1));  // the same point: no direction, no NaN
    EXPECT_TRUE(Near2(dir.Rec(), {0, 0}));

    P2(7, 8).CopyTo(out);
    EXPECT_TRUE(Near2(out.Rec(), {7, 8}));
}

TEST(CMoxGePoint2d, EqualityIsInclusive)
{
    const CMoxGePoint2d p = P2(1.0, 2.0);
    EXPECT_TRUE(p.IsEqualXY(1.5, 2.0, 0.5));
    EXPECT_TRUE(p.IsEqualXY(0.5, 2.5, 0.5));
    EXPECT_FALSE(p.IsEqualXY(1.5000001, 2.0, 0.5));
    EXPECT_FALSE(p.IsEqualPt(P2(1.0, 1.4), 0.5));
}

// Every comparison of the value classes is inclusive: a coordinate exactly tol
// from the other is equal, one ulp further is not. The points lie at 0, so the
// bounds w - tol and w + tol are exact.
TEST(CMoxGePoint, EqualityExactlyAtTheTolerance)
{
    for (const double t : {qor::kTolPoint, qor::kTolBatch}) {
        struct Case { double d; bool equal; };
        const Case cases[] = {
            {t, true}, {UlpAbove(t), false}, {UlpBelow(t), true}, {-t, true}, {-UlpAbove(t), false},
        };
        for (const auto& c : cases) {
            const CMoxGePoint2d p2 = P2(0, 0);
            const CMoxGePoint3d p3 = P3(0, 0, 0);
            EXPECT_EQ(p2.IsEqualXY(c.d, 0, t), c.equal) << c.d << ", tol " << t;
            EXPECT_EQ(p2.IsEqualPt(P2(0, c.d), t), c.equal) << c.d << ", tol " << t;
            EXPECT_EQ(p3.IsEqualXYZ(c.d, 0, 0, t), c.equal) << c.d << ", tol " << t;
            EXPECT_EQ(p3.IsEqualXYZ(0, c.d, 0, t), c.equal) << c.d << ", tol " << t;
            EXPECT_EQ(p3.IsEqualPt(P3(0, 0, c.d), t), c.equal) << c.d << ", tol " << t;
            // A vector within tol of zero is refused.
            CMoxGeVector2d v2;
            EXPECT_EQ(v2.SetXY(0, c.d, t), !c.equal) << c.d << ", tol " << t;
            CMoxGeVector3d v3;
            EXPECT_EQ(v3.SetXYZ(c.d, 0, 0, t), !c.equal) << c.d << ", tol " << t;
        }
    }
}

TEST(CMoxGePoint3d, CoordinatesOffsetsAndDistance)
{
    CMoxGePoint3d p;
    EXPECT_TRUE(Near3(p.Rec(), {0, 0, 0}));
    p.SetX(1);
    p.SetY(2);
    p.SetZ(3);
    p.SetAt(3, 99);   // outside 0..2: ignored
    p.SetAt(-1, 99);
    EXPECT_TRUE(Near3(p.Rec(), {1, 2, 3}));
    EXPECT_EQ(p.GetAt(3), 0.0);
    EXPECT_EQ(p.GetCoords()[2], 3.0);

    CMoxGePoint3d out;
    P3(1, 1, 1).GetOffsetPoint(out, V3(0, 0, 2), 5);
    EXPECT_TRUE(Near3(out.Rec(), {1, 1, 11}));  // the direction is not normalised

    EXPECT_DOUBLE_EQ(P3(0, 0, 0).GetDistance(P3(2, 3, 6), 0.0001), 7.0);
    p.Move(V3(1, 1, -3));
    EXPECT_TRUE(Near3(p.Rec(), {2, 3, 0}));
    EXPECT_TRUE(p.IsEqualXYZ(2.1, 2.9, 0.1, 0.1));
    EXPECT_FALSE(p.IsEqualPt(P3(2, 3, 0.2), 0.1));

    CMoxGeVector3d v = V3(5, 5, 5);
    P3(0, 0, 0).GetVectorTo(v, P3(3, 4, 0), 0.0001);
    EXPECT_TRUE(Near3(v.Rec(), {0.6, 0.8, 0}));
    P3(1, 1, 1).GetVectorTo(v, P3(1, 1, 1.00001), 0.0001);
    EXPECT_TRUE(Near3(v.Rec(), {0, 0, 0}));
}

TEST(CMoxGeVector3d, SettersKeepOrNormaliseAsDocumented)
{
    CMoxGeVector3d v;
    EXPECT_TRUE(v.SetXYZ(3, 4, 0, 1e-6));
    EXPECT_TRUE(Near3(v.Rec(), {3, 4, 0}));  // stored as given
    const double from[3] = {0, 0, 0};
    const double to[3] = {3, 4, 0};
    EXPECT_TRUE(v.SetFromArr(from, to, 1e-6));
    EXPECT_TRUE(Near3(v.Rec(), {0.6, 0.8, 0}));
    EXPECT_FALSE(v.SetFromArr(from, from, 1e-6));
    EXPECT_TRUE(Near3(v.Rec(), {0.6, 0.8, 0}));

    EXPECT_FALSE(v.SetVec(CMoxGeVector3d()));
    EXPECT_TRUE(Near3(v.Rec(), {0.6, 0.8, 0}));
    EXPECT_TRUE(v.SetVec(V3(0, 0, 7)));
    EXPECT_TRUE(Near3(v.Rec(), {0, 0, 7}));

    EXPECT_DOUBLE_EQ(v.Normalize(), 7.0);
    EXPECT_TRUE(Near3(v.Rec(), {0, 0, 1}));
    CMoxGeVector3d zero;
    EXPECT_EQ(zero.Normalize(), 0.0);  // stays (0, 0, 0), no NaN
    EXPECT_TRUE(Near3(zero.Rec(), {0, 0, 0}));
    v.Negate();
    EXPECT_TRUE(Near3(v.Rec(), {0, 0, -1}));
    EXPECT_EQ(v.GetAt(5), 0.0);
}

TEST(CMoxGeVector3d, CrossRotationAngle)
{
    CMoxGeVector3d out = V3(9, 9, 9);
    EXPECT_FALSE(V3(1, 0, 0).CrossVec(V3(2, 0, 0), out));
    EXPECT_TRUE(Near3(out.Rec(), {9, 9, 9}));
    EXPECT_TRUE(V3(2, 0, 0).CrossVec(V3(0, 3, 0), out));
    EXPECT_TRUE(Near3(out.Rec(), {0, 0, 1}));

    V3(2, 0, 0).GetRotated(V3(0, 0, 1), kPi / 2, out);
    EXPECT_TRUE(Near3(out.Rec(), {0, 2, 0}, 1e-12));  // right-hand rule, length kept

    EXPECT_NEAR(V3(1, 0, 0).AngleTo(V3(0, 5, 0)), kPi / 2, 1e-12);
    EXPECT_NEAR(V3(1, 0, 0).AngleTo(V3(-1, 0, 0)), kPi, 1e-12);
    EXPECT_DOUBLE_EQ(V3(1, 2, 3).DotVec(V3(4, -5, 6)), 12.0);
}
