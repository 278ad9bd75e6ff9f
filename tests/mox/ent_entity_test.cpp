// Drawing entities: attribute rules of the entity record, draw colours,
// equality, the line, circle and arc geometry (extents, hits, moves,
// transforms, matching and splitting), selection by loops and the dump.
#include "mox/CMoxEntCircle.h"
#include "mox/CMoxEntLine.h"
#include "mox/CMoxLogOut.h"
#include "mox/MoxGeLoop2d.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

const std::int16_t kSolid[4] = {0, 1, 0, 0};

CMoxEntLine line(ZxPoint2d a, ZxPoint2d b)
{
    return CMoxEntLine(1, kSolid, 0, 0, 0, "L", a, b);
}

void expect_point(const ZxPoint2d& got, double x, double y)
{
    EXPECT_NEAR(got.x, x, 1e-9);
    EXPECT_NEAR(got.y, y, 1e-9);
}

}  // namespace

TEST(EntityRecord, AttributeSettersReplaceOutOfRangeValues)
{
    CMoxEntLine e = line({0, 0}, {1, 0});
    e.SetPen(9);
    EXPECT_EQ(e.GetPen(), 0);
    e.SetPen(-1);
    EXPECT_EQ(e.GetPen(), 0);
    e.SetPenCode(105);
    EXPECT_EQ(e.GetPen(), 105);
    int colour = 0;
    e.m_ColorOffset = 10;
    EXPECT_EQ(e.GetDrawColor(0, 0, 0, colour), 0);
    EXPECT_EQ(colour, 15);

    e.SetLineType(8);
    EXPECT_EQ(e.GetLineType(), 8);
    for (int bad : {9, -1}) {
        e.SetLineType(bad);
        EXPECT_EQ(e.GetLineType(), 0);
    }
    e.SetLineWidth(-2);
    EXPECT_EQ(e.GetLineWidth(), 0);

    MoxEntAttr a;
    a.kind = 7;
    a.pen = 255;
    e.SetAttributes(a);
    EXPECT_EQ(e.GetKind(), 0);
    EXPECT_EQ(e.GetPen(), 255);
    a.pen = 256;
    e.SetAttributes(a);
    EXPECT_EQ(e.GetPen(), 0);

    EXPECT_FALSE(e.SetDeleteFlag(1));
    EXPECT_EQ(e.GetDeleteFlag(), 0);
    EXPECT_TRUE(e.SetDeleteFlag(-1));
    EXPECT_EQ(e.GetDeleteFlag(), -1);
    EXPECT_TRUE(e.SetDeleteFlag(0));

    EXPECT_FALSE(e.SetExFlag(4, 1));
    EXPECT_TRUE(e.SetExFlag(2, 7));
    EXPECT_EQ(e.GetExFlag(2), 1);
    EXPECT_EQ(e.GetExFlag(-1), 0);
}

TEST(EntityRecord, DrawColourByMode)
{
    CMoxEntLine e = line({0, 0}, {1, 0});
    e.SetPen(3);
    int c = 0;
    e.SetDeleteFlag(-1);
    EXPECT_EQ(e.GetDrawColor(1, 0, 0, c), 0);
    EXPECT_EQ(c, -1);
    EXPECT_EQ(e.GetDrawColor(2, 6, 7, c), 0);
    EXPECT_EQ(c, 6);
    e.m_Link[0] = 0;
    EXPECT_EQ(e.GetDrawColor(3, 6, 7, c), 1);
    EXPECT_EQ(c, 6);
    e.m_Link[0] = 2;
    EXPECT_EQ(e.GetDrawColor(3, 6, 7, c), 1);
    EXPECT_EQ(c, 7);
    e.m_Link[0] = 5;
    EXPECT_EQ(e.GetDrawColor(3, 6, 7, c), 0);
    EXPECT_EQ(c, 3);
}

TEST(EntityRecord, EqualityIgnoresSecondAttributeByteCountAndLink)
{
    CMoxEntLine a = line({0, 0}, {10, 0});
    CMoxEntLine b = line({10, 0}, {0, 0});  // reversed
    b.m_Ent.sysatr2 = 9;
    b.m_Ent.byte = 0;
    b.m_Link[1] = 4;
    EXPECT_TRUE(a.IsEqual(b, nullptr));
    b.m_Ent.iro = 1;
    EXPECT_FALSE(a.IsEqual(b, nullptr));
    b.m_Ent.iro = 0;
    b.m_Layer = "l";
    EXPECT_FALSE(a.IsEqual(b, nullptr));
    CMoxEntCircle c(1, kSolid, 0, 0, 0, "L", {0, 0}, 5);
    EXPECT_FALSE(a.IsEqual(c, nullptr));
}

TEST(EntLine, EndPointsExtentsAndHits)
{
    CMoxEntLine l = line({0, 0}, {10, 0});
    EXPECT_EQ(l.SetEndPoint(1, {0, 0.00005}), 0);
    expect_point(l.m_exy, 10, 0);
    EXPECT_EQ(l.SetEndPoint(1, {12, 0}), 1);
    expect_point(l.m_exy, 12, 0);

    ZxPoint2d mn{}, mx{};
    CMoxEntLine v = line({0, 10}, {0, 0});
    v.GetExtents(mn, mx, 1, false);
    expect_point(mn, -5, 0);
    expect_point(mx, 5, 10);
    CMoxEntLine d = line({0, 0}, {4, 3});
    d.GetExtents(mn, mx, 1, false);
    expect_point(mn, 0, 0);
    expect_point(mx, 4, 3);
    // The cache is used only when asked for and filled.
    d.CacheExtents();
    d.Move(0, {100, 0});
    d.GetExtents(mn, mx, 0, true);
    expect_point(mn, 0, 0);
    d.GetExtents(mn, mx, 0, false);
    expect_point(mn, 100, 0);

    CMoxEntLine h = line({0, 0}, {10, 0});
    EXPECT_EQ(h.HitTest(0, {10.5, 0}, 1), 0);   // near the end point
    EXPECT_EQ(h.HitTest(1, {10.5, 0}, 1), -1);  // its foot lies beyond the end
    EXPECT_EQ(h.HitTest(1, {5, 0.9}, 1), 0);
    EXPECT_EQ(h.HitTest(1, {5, 1.2}, 1), -1);
}

TEST(EntLine, MovesAndTransformsBySelectedEnd)
{
    CMoxEntLine l = line({0, 0}, {10, 0});
    l.Move(1, {1, 1});
    expect_point(l.m_sxy, 1, 1);
    l.Move(12, {5, 5});
    expect_point(l.m_exy, 5, 5);
    l.Move(7, {9, 9});
    expect_point(l.m_sxy, 1, 1);

    CMoxEntLine t = line({0, 0}, {10, 0});
    t.m_Link[0] = 1;
    t.Transform(0, 0, 5, 0, 0, 0, 0);
    expect_point(t.m_sxy, 5, 0);
    expect_point(t.m_exy, 10, 0);
    t.m_Link[0] = 0;
    t.Transform(0, 0, 0, 0, 0, 0, 90);  // exact quarter turns about the origin
    EXPECT_EQ(t.m_sxy.x, 0);
    EXPECT_EQ(t.m_sxy.y, 5);
    EXPECT_EQ(t.m_exy.y, 10);
    t.Transform(0, 0, 0, 0, 0, 0, 270);
    EXPECT_EQ(t.m_exy.x, 10);
    EXPECT_EQ(t.m_exy.y, 0);

    int kind = 0;
    MoxEntInfo g;
    CMoxEntLine m = line({1, 2}, {3, 4});
    struct Case {
        int code;
        double q0, q1, p0, p1, q2;
        double want[4];
    } cases[] = {
        {10, 0, 0, 1, 2, 2, {1, 2, 5, 6}},
        {12, 2, 3, 0, 0, 0, {2, 6, 6, 12}},
        {20, 0, 0, 0, 0, 0, {-1, 2, -3, 4}},
        {21, 0, 0, 0, 1, 0, {1, 0, 3, -2}},
        {22, 0, 0, 1, 1, 0, {2, 1, 4, 3}},
        {99, 7, 7, 7, 7, 7, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        m.GetTransformed(c.code, 0, c.q0, c.q1, c.p0, c.p1, c.q2, kind, g);
        EXPECT_EQ(kind, 1);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(g.d[i], c.want[i], 1e-9) << c.code << " " << i;
    }
}

TEST(EntLine, MergeSplitAndClip)
{
    CMoxEntLine l = line({0, 0}, {10, 0});
    int kind = 0;
    MoxEntInfo out;
    MoxEntInfo g{{5, 0, 15, 0}};
    EXPECT_TRUE(l.MatchGeometry(0, g, kind, out));
    EXPECT_NEAR(out.d[0], 0, 1e-9);
    EXPECT_NEAR(out.d[2], 15, 1e-9);
    MoxEntInfo apart{{0, 1, 10, 1}};
    EXPECT_FALSE(l.MatchGeometry(0, apart, kind, out));

    std::vector<std::unique_ptr<CMoxEntity>> pieces;
    l.m_Link[0] = 3;
    MoxEntInfo mid{{4, 0, 6, 0}};
    EXPECT_EQ(l.Split(0, mid, pieces), 1);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0]->m_Link[0], 0);  // pieces carry no link
    EXPECT_EQ(pieces[0]->m_Layer, "L");
    pieces.clear();
    MoxEntInfo whole{{-1, 0, 11, 0}};
    EXPECT_EQ(l.Split(0, whole, pieces), 1);
    EXPECT_TRUE(pieces.empty());
    EXPECT_EQ(l.Split(0, apart, pieces), 0);

    const double rect[4] = {2, -1, 5, 1};
    l.ClipToRect(0, rect, pieces);
    ASSERT_EQ(pieces.size(), 1u);
    ZxPoint2d mn{}, mx{};
    pieces[0]->GetExtents(mn, mx, 0, false);
    expect_point(mn, 2, 0);
    expect_point(mx, 5, 0);
}

TEST(EntCircle, HitsMovesAndScaledRadius)
{
    CMoxEntCircle c(1, kSolid, 0, 0, 0, "", {0, 0}, 10);
    EXPECT_EQ(c.HitTest(0, {0, 0}, 1), 0);  // a pick at the centre
    EXPECT_EQ(c.HitTest(0, {10.9, 0}, 1), 0);
    EXPECT_EQ(c.HitTest(0, {5, 0}, 1), -1);
    c.Move(11, {0, 0});
    EXPECT_EQ(c.m_r, 10);
    c.Move(11, {0, 4});
    EXPECT_EQ(c.m_r, 4);

    int kind = 0;
    MoxEntInfo g;
    CMoxEntCircle s(1, kSolid, 0, 0, 0, "", {1, 0}, 2);
    s.GetTransformed(12, 0, 3, 2, 0, 0, 0, kind, g);
    EXPECT_DOUBLE_EQ(g.d[0], 3);
    EXPECT_DOUBLE_EQ(g.d[2], 4);  // |q0| exceeds |q1|: the smaller factor
    s.GetTransformed(12, 0, 2, 3, 0, 0, 0, kind, g);
    EXPECT_DOUBLE_EQ(g.d[2], 4);
    s.GetTransformed(20, 0, 0, 0, 0, 0, 0, kind, g);
    EXPECT_DOUBLE_EQ(g.d[0], -1);
    EXPECT_DOUBLE_EQ(g.d[2], 2);

    std::vector<std::unique_ptr<CMoxEntity>> pieces;
    EXPECT_EQ(c.Split(2, MoxEntInfo{}, pieces), 1);
    EXPECT_TRUE(pieces.empty());
    EXPECT_EQ(c.Split(0, MoxEntInfo{{0, 0, 4, 0, 0, 4}}, pieces), 1);
    ASSERT_EQ(pieces.size(), 1u);
    const auto* arc = dynamic_cast<const CMoxEntArc*>(pieces[0].get());
    ASSERT_NE(arc, nullptr);
    expect_point(arc->m_sxy, 0, 4);  // from the second cut point round to the first
    expect_point(arc->m_exy, 4, 0);
}

TEST(EntArc, HitsMovesMirrorAndExtents)
{
    CMoxEntArc a(1, kSolid, 0, 0, 0, "", {0, 0}, {10, 0}, {0, 10});
    EXPECT_EQ(a.HitTest(0, {-10, 0}, 1), -1);
    EXPECT_EQ(a.HitTest(1, {10, 0}, 1), 0);
    EXPECT_EQ(a.HitTest(1, {7.0710678, 7.0710678}, 0.5), 0);

    ZxPoint2d mn{}, mx{};
    a.GetExtents(mn, mx, 0, false);
    expect_point(mn, 0, 0);
    expect_point(mx, 10, 10);

    int kind = 0;
    MoxEntInfo g;
    a.GetTransformed(20, 0, 0, 0, 0, 0, 0, kind, g);
    EXPECT_NEAR(g.d[2], 0, 1e-12);
    EXPECT_NEAR(g.d[3], 10, 1e-12);
    EXPECT_NEAR(g.d[4], -10, 1e-12);
    EXPECT_NEAR(g.d[5], 0, 1e-12);

    CMoxEntArc m = a;
    m.Move(10, {3, 4});
    expect_point(m.m_cxy, 3, 4);
    expect_point(m.m_sxy, 3, 4);
    expect_point(m.m_exy, 3, 4);

    CMoxEntArc r = a;
    r.SetData({0, 0}, {0, 10}, {10, 0});  // the same points reversed
    EXPECT_FALSE(a.IsEqual(r, nullptr));
}

TEST(EntArc, MatchJoinsArcsOfOneCircle)
{
    const auto at = [](double deg) {
        return ZxPoint2d{10 * std::cos(deg * M_PI / 180), 10 * std::sin(deg * M_PI / 180)};
    };
    CMoxEntArc a(1, kSolid, 0, 0, 0, "", {0, 0}, at(0), at(90));
    const ZxPoint2d s = at(45), e = at(135);
    int kind = 0;
    MoxEntInfo out;
    EXPECT_TRUE(a.MatchGeometry(3, MoxEntInfo{{0, 0, s.x, s.y, e.x, e.y}}, kind, out));
    EXPECT_EQ(kind, 3);
    expect_point({out.d[2], out.d[3]}, 10, 0);
    expect_point({out.d[4], out.d[5]}, e.x, e.y);

    CMoxEntArc big(1, kSolid, 0, 0, 0, "", {0, 0}, at(0), at(270));
    const ZxPoint2d s2 = at(180), e2 = at(90);
    EXPECT_TRUE(big.MatchGeometry(3, MoxEntInfo{{0, 0, s2.x, s2.y, e2.x, e2.y}}, kind, out));
    EXPECT_EQ(kind, 2);
    EXPECT_NEAR(out.d[2], 10, 1e-9);

    const ZxPoint2d s3 = at(200), e3 = at(250);
    CMoxEntArc small(1, kSolid, 0, 0, 0, "", {0, 0}, at(0), at(90));
    EXPECT_FALSE(small.MatchGeometry(3, MoxEntInfo{{0, 0, s3.x, s3.y, e3.x, e3.y}}, kind, out));
    EXPECT_FALSE(small.MatchGeometry(3, MoxEntInfo{{1, 0, s.x, s.y, e.x, e.y}}, kind, out));
}

TEST(EntLoop, LinesCirclesAndArcsSelectedByALoop)
{
    // A U-shaped (concave) clockwise loop.
    const ZxPoint2d u[] = {{0, 0}, {0, 10}, {3, 10}, {3, 3}, {7, 3}, {7, 10}, {10, 10}, {10, 0}, {0, 0}};
    CMoxGeLoop2d loop;
    loop.SetPoints(9, u);
    int part = -1;
    CMoxEntLine across = line({1, 8}, {9, 8});  // both ends inside, crossing the notch
    EXPECT_EQ(across.TestInLoop(0, 0, loop, part, 0), -1);
    EXPECT_EQ(across.TestInLoop(0, 1, loop, part, 0), 0);
    EXPECT_EQ(part, 0);
    CMoxEntLine half = line({1, 1}, {20, 1});
    EXPECT_EQ(half.TestInLoop(0, 0, loop, part, 0), -1);
    EXPECT_EQ(half.TestInLoop(0, 2, loop, part, 0), 0);
    EXPECT_EQ(part, 1);  // the start lies inside
    EXPECT_EQ(half.TestInLoop(0, 0, loop, part, 1), 0);  // any point inside selects
    CMoxEntLine in = line({1, 1}, {2, 2});
    EXPECT_EQ(in.TestInLoop(0, 0, loop, part, 0), 0);

    CMoxEntCircle c(1, kSolid, 0, 0, 0, "", {5, 1.5}, 1);
    EXPECT_EQ(c.TestInLoop(0, 0, loop, part, 0), 0);
    CMoxEntCircle out(1, kSolid, 0, 0, 0, "", {5, 8}, 1);  // in the notch
    EXPECT_EQ(out.TestInLoop(0, 0, loop, part, 0), -1);
    CMoxEntArc a(1, kSolid, 0, 0, 0, "", {5, 1.5}, {6, 1.5}, {4, 1.5});
    EXPECT_EQ(a.TestInLoop(0, 0, loop, part, 0), 0);

    const double rect[4] = {0, 0, 5, 5};
    EXPECT_TRUE(line({1, 1}, {9, 9}).InRect(rect, 0.0001));
    EXPECT_FALSE(line({6, 6}, {9, 9}).InRect(rect, 0.0001));
}

TEST(EntLog, DumpByKindFilter)
{
    qortest::TempDir dir;
    const std::string path = dir.file("ent.log");
    CMoxLogOut log;
    log.Open(path.c_str(), false);
    CMoxEntLine l = line({1, 2}, {3, 4});
    std::strcpy(l.m_Ent.oldlayer, "old");
    CMoxEntCircle c(2, kSolid, 0, 0, 0, "", {0, 0}, 5);
    l.LogOut(log, 3, nullptr);  // circles only: nothing
    c.LogOut(log, 3, nullptr);
    l.LogOut(log, 0, nullptr);
    log.Close();
    const std::string text = qortest::read_bytes(path);
    const std::size_t lineAt = text.find("CMoxEntLine::LogOut");
    const std::size_t circleAt = text.find("CMoxEntCircle::LogOut");
    ASSERT_NE(circleAt, std::string::npos);
    ASSERT_NE(lineAt, std::string::npos);
    EXPECT_LT(circleAt, lineAt);
    EXPECT_NE(text.find(">>> " "\x8e\x6e\x93\x5f\x8d\xc0\x95\x57" + std::string(50, ' ') +
                        ": m_sxy          (1.000000, 2.000000)"),
              std::string::npos);
    EXPECT_NE(text.find(": m_Ent.oldlayer [old]"), std::string::npos);
    EXPECT_NE(text.find(": m_r            (5.000000)"), std::string::npos);
    EXPECT_NE(text.find("+[" "\x97\x76\x91\x66" "]" + std::string(56, '+')), std::string::npos);
}
