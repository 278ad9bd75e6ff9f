// Steel section figures of the entity container: cross-sections by type,
// tubes with radiused corners, pairs of members, and side views.
#include "mox/CMoxEntCircle.h"
#include "mox/CMoxEntLine.h"
#include "mox/CMoxEntManager.h"

#include <gtest/gtest.h>

namespace {

int count_kind(const CMoxEntManager& m, int kind)
{
    int n = 0;
    for (int i = 0; i < m.GetCount(); ++i)
        if (m.GetEntityKind(i) == kind) ++n;
    return n;
}

const CMoxEntLine& line_at(const CMoxEntManager& m, int i)
{
    return dynamic_cast<const CMoxEntLine&>(*m.GetEntity(i));
}

}  // namespace

TEST(EntSection, CrossSectionsByType)
{
    const double h[4] = {300, 150, 6.5, 9};
    CMoxEntManager m;
    EXPECT_EQ(m.AddSectionOutline(0, 1, {50, 50}, 1, h, 3, 1, 2, "S", 0, nullptr, 0, false, 0), 0);
    ASSERT_EQ(m.GetCount(), 12);
    EXPECT_EQ(line_at(m, 0).m_sxy.x, -75);  // centred on the origin, not on the anchor
    EXPECT_EQ(line_at(m, 0).m_sxy.y, 150);
    EXPECT_EQ(m.GetEntity(0)->m_Layer, "S");

    const double pipe[4] = {216.3, 8.2, 0, 0};
    CMoxEntManager p;
    p.AddSectionOutline(0, 0, {10, 10}, 6, pipe, 1, 0, 0, "", 0, nullptr, 0, false, 0);
    ZxPoint2d c{};
    p.GetEntity(0)->GetCenter(c);
    EXPECT_DOUBLE_EQ(c.y, 10 + 216.3);  // anchor mode 0: one diameter up

    const double lip[4] = {100, 50, 20, 2.3};
    CMoxEntManager pair;
    pair.AddSectionOutline(10, 1, {}, 11, lip, 1, 0, 0, "", 0, nullptr, 0, false, 0);
    ASSERT_EQ(pair.GetCount(), 24);
    // The left member is the right one turned about the origin.
    EXPECT_EQ(line_at(pair, 12).m_sxy.x, -5);
    EXPECT_EQ(line_at(pair, 12).m_sxy.y, -50);
    CMoxEntManager mirrored;
    mirrored.AddSectionOutlineAt({0, 0}, 10, 11, lip, 1, 0, 0, "", 0, nullptr, 0, false, 0, true);
    EXPECT_EQ(line_at(mirrored, 12).m_sxy.y, 50);

    CMoxEntManager none;
    EXPECT_EQ(none.AddSectionOutline(0, 1, {}, 43, h, 1, 0, 0, "", 0, nullptr, 0, false, 0), 1);
    EXPECT_EQ(none.GetCount(), 0);
}

TEST(EntSection, TubesWithAndWithoutCornerArcs)
{
    const double square[4] = {100, 100, 3.2, 0};
    CMoxEntManager s;
    s.AddSectionOutline(0, 1, {}, 5, square, 1, 0, 0, "", 0, nullptr, 0, false, 0);
    EXPECT_EQ(count_kind(s, kMoxEntLine), 8);
    EXPECT_EQ(count_kind(s, kMoxEntArc), 0);

    const double tight[4] = {100, 100, 6, 2};  // radius below the wall thickness
    CMoxEntManager t;
    t.AddSectionOutline(0, 1, {}, 5, tight, 1, 0, 0, "", 0, nullptr, 0, false, 0);
    EXPECT_EQ(count_kind(t, kMoxEntArc), 8);
    int zero = 0;
    for (int i = 0; i < t.GetCount(); ++i)
        if (t.GetEntityKind(i) == kMoxEntArc && t.GetEntity(i)->GetRadius() == 0) ++zero;
    EXPECT_EQ(zero, 4);

    // A mark near an end of the inner wall opens nothing.
    const ZxPoint2d marks[2] = {{0, 60}, {45, 60}};
    CMoxEntManager g;
    g.AddSectionOutline(0, 1, {}, 5, square, 1, 0, 0, "", 2, marks, 10, false, 0);
    EXPECT_EQ(count_kind(g, kMoxEntLine), 12);
}

TEST(EntSection, SideViews)
{
    const double h[4] = {300, 150, 6.5, 9};
    CMoxEntManager m;
    const std::int16_t solid[4] = {0, 1, 0, 0};
    m.AddLine(1, solid, {0, 0}, {1, 1}, 0, 0, 0, "", 0, 0);
    // Pointing left: the normal still points up.
    EXPECT_EQ(m.AddSectionSideFromPoint(1, {0, 0}, 1, h, 0, {-1, 0}, 1000, 5, 7, 8, "L", false), 0);
    ASSERT_EQ(m.GetCount(), 5);  // emptied first: end line, edges, two flange lines
    EXPECT_EQ(line_at(m, 0).m_sxy.y, 150);
    EXPECT_EQ(line_at(m, 1).m_exy.x, -1000);
    EXPECT_EQ(m.GetEntity(1)->GetPen(), 1);  // side views draw in pen 1
    EXPECT_EQ(line_at(m, 3).m_sxy.y, 141);

    CMoxEntManager t;
    EXPECT_EQ(t.AddSectionSideFromPoint(1, {0, 0}, 41, h, 0, {1, 0}, 1000, 1, 0, 0, "", false), 1);
    EXPECT_EQ(t.AddSectionSideFromPoint(1, {0, 0}, 43, h, 2, {1, 0}, 1000, 1, 0, 0, "", true), 0);
    EXPECT_GT(t.GetCount(), 0);
}
