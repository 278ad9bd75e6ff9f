// Basic figures and dimensions of the entity container: marker symbols,
// dimension lines with their marks and texts, pitch labels and chains.
#include "mox/CMoxEntCircle.h"
#include "mox/CMoxEntLine.h"
#include "mox/CMoxEntManager.h"
#include "mox/CMoxEntString.h"
#include "mox/MoxGePointArray.h"

#include <gtest/gtest.h>

namespace {

int count_kind(const CMoxEntManager& m, int kind)
{
    int n = 0;
    for (int i = 0; i < m.GetCount(); ++i)
        if (m.GetEntityKind(i) == kind) ++n;
    return n;
}

void expect_point(const ZxPoint2d& p, double x, double y)
{
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
}

const CMoxEntLine& line_at(const CMoxEntManager& m, int i)
{
    return dynamic_cast<const CMoxEntLine&>(*m.GetEntity(i));
}

const CMoxEntString& text_at(const CMoxEntManager& m, int i)
{
    return dynamic_cast<const CMoxEntString&>(*m.GetEntity(i));
}

}  // namespace

TEST(EntFigures, Markers)
{
    const double sizes[3] = {10, 8, 4};
    CMoxEntManager m;
    EXPECT_EQ(m.AddMarkerPen(3, 52, {0, 0}, sizes, 1, 2, ""), 0);  // kind 2
    EXPECT_EQ(count_kind(m, kMoxEntLine), 4);
    expect_point(line_at(m, 0).m_sxy, -5, 0);
    EXPECT_NEAR(line_at(m, 2).m_sxy.x, -5 * 0.707106781, 1e-9);
    EXPECT_EQ(m.GetEntity(0)->m_Ent.sysatr1, 1);
    EXPECT_EQ(m.AddMarkerPen(3, 22, {0, 0}, sizes, 0, 0, ""), 1);
    EXPECT_EQ(m.GetCount(), 4);

    CMoxEntManager c;
    c.AddMarkerUp(14, {1, 1}, sizes, 1, 2, 1, 0, 0, "");
    ASSERT_EQ(c.GetCount(), 2);
    EXPECT_EQ(c.GetEntity(0)->GetRadius(), 2);
    EXPECT_EQ(c.GetEntity(1)->GetRadius(), 4);
    EXPECT_EQ(c.GetEntity(0)->GetLineType(), 2);

    CMoxEntManager s;
    s.AddMarker(18, {0, 0}, sizes, {1, 0}, 1, 0, 1, 0, 0, "");  // a square of side 8
    ASSERT_EQ(count_kind(s, kMoxEntLine), 6);  // the cross strokes, then four sides
    expect_point(line_at(s, 2).m_sxy, 4, 4);
    expect_point(line_at(s, 2).m_exy, 4, -4);
    CMoxEntManager turned;
    turned.AddMarker(18, {0, 0}, sizes, {0, 1}, 1, 0, 1, 0, 0, "");
    expect_point(line_at(turned, 2).m_sxy, -4, 4);
}

TEST(EntFigures, DimensionLinesMarksAndText)
{
    CMoxEntManager m;
    MoxDimStyle style{1, 1, 1, 1, 1};
    MoxDimSizes sizes{10, 20, 5, 0, 2, 0};
    MoxDimTextPlace place{1, 1, 0};
    MoxNumberFormat format{0, 1, 0, 1};
    MoxDimCounter counter{3100, 7};
    MoxDimResult r{};
    ZxPoint2d pts[6];
    EXPECT_EQ(m.AddDimension(0, 8, 2, {0, 0}, {100, 0}, {}, {}, style, sizes, place, format, 10, 20, 0, 5, counter,
                             "", "", r, pts),
              0);
    expect_point(pts[0], 0, 30);
    expect_point(pts[1], 100, 30);
    expect_point(pts[2], 0, 10);
    expect_point(pts[3], 0, 35);
    EXPECT_EQ(line_at(m, r.slot[0]).m_Ent.sysatr1, 3101);
    EXPECT_EQ(line_at(m, r.slot[2]).m_Ent.sysatr1, 3103);
    EXPECT_EQ(m.GetEntity(r.slot[6])->GetRadius(), 2);
    EXPECT_EQ(r.slot[4], -1);
    EXPECT_EQ(r.slot[5], -1);
    const CMoxEntString& t = text_at(m, r.slot[10]);
    EXPECT_EQ(t.GetString(), "100");  // trailing zeros cut
    expect_point({t.m_Atr.zah[0], t.m_Atr.zah[1]}, 35, 35);
    EXPECT_EQ(t.m_Ent.sysatr1, 3151);
    EXPECT_EQ(t.m_Ent.sysatr2, 7);
    expect_point(line_at(m, r.slot[12]).m_sxy, 35, 32.5);  // the underline
    EXPECT_EQ(r.slot[11], -1);

    // Right to left: the line on the left of the travel (below), the text
    // reading left to right and on the left of the line's own direction.
    CMoxEntManager rl;
    rl.AddDimension(0, 8, 2, {100, 0}, {0, 0}, {}, {}, style, sizes, place, format, 10, 20, 0, 5, counter, "",
                    "@50", r, pts);
    const CMoxEntString& back = text_at(rl, r.slot[10]);
    expect_point({back.m_Atr.vec[0], back.m_Atr.vec[1]}, 1, 0);
    expect_point({back.m_Atr.zah[0], back.m_Atr.zah[1]}, 35, -55);
    const CMoxEntString& second = text_at(rl, r.slot[11]);
    EXPECT_EQ(second.GetString(), "@50");
    expect_point({second.m_Atr.zah[0], second.m_Atr.zah[1]}, 35, -25);

    // A vertical dimension drawn downwards reads bottom to top.
    CMoxEntManager v;
    v.AddDimension(1, 8, 2, {0, 100}, {0, 0}, {50, 0}, {0, 1}, style, sizes, place, format, 10, 20, 0, 5, counter,
                   "", "", r, pts);
    const CMoxEntString& up = text_at(v, r.slot[10]);
    expect_point({up.m_Atr.vec[0], up.m_Atr.vec[1]}, 0, 1);

    // Nothing to draw: no text either.
    CMoxEntManager none;
    const MoxDimStyle off{0, 0, 0, 0, 0};
    EXPECT_EQ(none.AddDimension(0, 8, 2, {0, 0}, {100, 0}, {}, {}, off, sizes, place, format, 10, 20, 0, 5, counter,
                                "", "", r, pts),
              1);
    EXPECT_EQ(none.GetCount(), 0);
    EXPECT_EQ(none.AddDimension(0, 8, 2, {0, 0}, {0.00005, 0}, {}, {}, style, sizes, place, format, 10, 20, 0, 5,
                                counter, "", "", r, pts),
              1);

    // Arrows: two lines at each end; a half arrow one, on the left.
    CMoxEntManager a;
    const MoxDimStyle arrows{0, 0, 2, 3, 1};
    MoxDimSizes as = sizes;
    as.markSize = 10;
    as.arrowAngle = 90;
    a.AddDimension(0, 8, 2, {0, 0}, {100, 0}, {}, {}, arrows, as, place, format, 10, 20, 0, 5, counter, "", "", r,
                   pts);
    expect_point(line_at(a, r.slot[3]).m_exy, 0, 40);  // start, turned by +90
    expect_point(line_at(a, r.slot[4]).m_exy, 0, 20);
    expect_point(line_at(a, r.slot[6]).m_exy, 100, 40);  // end, -d turned by -90: left of d
    EXPECT_EQ(r.slot[7], -1);
}

TEST(EntFigures, PitchLabelsAndChains)
{
    CMoxGePoint2dArray pts(true);
    for (int i = 0; i < 7; ++i) pts.AddXY(i * 100.0, 0, 0.0001);
    std::vector<std::string> labels;
    const MoxNumberFormat format{0, 1, 0, 0};
    CMoxGePoint2dArray a = pts;
    CMoxEntManager::MakePitchLabels(format, "@", 0.0001, a, labels, 0);
    ASSERT_EQ(a.GetCount(), 4);
    EXPECT_EQ(labels, (std::vector<std::string>{"", "@100", "", ""}));
    double x = 0, y = 0;
    a.GetAtXY(2, x, y);
    EXPECT_EQ(x, 500);

    CMoxGePoint2dArray four(true);
    for (int i = 0; i < 4; ++i) four.AddXY(i * 100.0, 0, 0.0001);
    CMoxEntManager::MakePitchLabels(format, "@", 0.0001, four, labels, 0);
    EXPECT_EQ(four.GetCount(), 4);
    EXPECT_EQ(labels, (std::vector<std::string>{"", "", "", ""}));

    CMoxEntManager m;
    MoxDimCounter counter{3100, 0};
    CMoxGePoint2dArray chain = pts;
    EXPECT_FALSE(m.AddChainDimension(1, 8, 2, {0, 50}, {1, 0}, MoxDimStyle{1, 1, 1, 1, 1},
                                     MoxDimSizes{10, 20, 5, 0, 2, 0}, MoxDimTextPlace{1, 1, 0}, format, 0, 10, 20, 0, 5,
                                     counter, chain, "@", 0.0001, 0));
    EXPECT_EQ(counter.serial, 3);
    EXPECT_EQ(count_kind(m, kMoxEntString), 4);  // three values and one pitch label
    CMoxGePoint2dArray one(true);
    one.AddXY(0, 0, 0.0001);
    EXPECT_TRUE(m.AddChainDimension(1, 8, 2, {0, 50}, {1, 0}, MoxDimStyle{}, MoxDimSizes{}, MoxDimTextPlace{}, format,
                                    0, 10, 20, 0, 5, counter, one, "@", 0.0001, 0));
}

TEST(EntFigures, SteppedMemberEnds)
{
    const ZxPoint2d ends[2] = {{0, 0}, {1000, 0}};
    const double sizes[4] = {100, 40, 20, 30};
    CMoxEntManager m;
    EXPECT_EQ(m.AddSteppedEnd(1, 1, 0, sizes, 60, ends, {}, 0.1, 0.0001, 2, 1), 1);
    ASSERT_EQ(m.GetCount(), 7);  // the open outline, then the rectangle
    expect_point(line_at(m, 0).m_sxy, 1030, 20);
    expect_point(line_at(m, 0).m_exy, 1100, 20);
    expect_point(line_at(m, 3).m_sxy, 1000, 20);
    CMoxEntManager s;
    EXPECT_EQ(s.AddSteppedEnd(0, 0, 1, sizes, 60, ends, {}, 0.1, 0.0001, 2, 1), 1);
    ASSERT_EQ(s.GetCount(), 9);  // eight edges and the step line
    expect_point(line_at(s, 2).m_exy, -100, -10);  // the far end lies away from the other member end
    const ZxPoint2d same[2] = {{5, 5}, {5, 5}};
    EXPECT_EQ(s.AddSteppedEnd(0, 0, 0, sizes, 0, same, {}, 0.1, 0.0001, 2, 1), -1);
}
