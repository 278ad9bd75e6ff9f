// Cross-section figures of the steel master set: outlines by shape class,
// the reference modes, double sections and box walls with gaps, drawn into an
// entity container.
#include "mox/CMoxEntCircle.h"
#include "mox/CMoxEntLine.h"
#include "mox/CMoxSteelMasterSet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// One entity of a figure as the tests read it.
struct FigEnt {
    enum Kind { kLine, kCircle, kArc };
    Kind kind = kLine;
    ZxPoint2d p1{};  // line start; circle and arc centre
    ZxPoint2d p2{};  // line end
    double radius = 0;
    int pen = 0;
    int lineType = 0;
    int width = 0;
    int attr1 = 0;
    int attr2 = 0;
    std::string linkText;
};

std::vector<FigEnt> ents(const CMoxEntManager& m)
{
    std::vector<FigEnt> v;
    for (int i = 0; i < m.GetCount(); ++i) {
        const CMoxEntity* e = m.GetEntity(i);
        FigEnt f;
        if (const auto* l = dynamic_cast<const CMoxEntLine*>(e)) {
            f.p1 = l->m_sxy;
            f.p2 = l->m_exy;
        } else if (const auto* c = dynamic_cast<const CMoxEntCircle*>(e)) {
            f.kind = FigEnt::kCircle;
            f.p1 = c->m_cxy;
            f.radius = c->m_r;
        } else if (const auto* a = dynamic_cast<const CMoxEntArc*>(e)) {
            f.kind = FigEnt::kArc;
            f.p1 = a->m_cxy;
            f.radius = a->GetRadius();
        }
        f.pen = e->GetPen();
        f.lineType = e->m_Ent.nInfo[0];
        f.width = e->m_Ent.nInfo[1];
        f.attr1 = e->m_Ent.sysatr1;
        f.attr2 = e->m_Ent.sysatr2;
        f.linkText = e->m_Layer;
        v.push_back(f);
    }
    return v;
}

struct Figure {
    std::unique_ptr<CMoxSteelMasterSet> set = std::make_unique<CMoxSteelMasterSet>();
    CMoxEntManager fig;
    int draw(int cls, std::vector<std::int16_t> s, int refMode = 1, ZxPoint2d ref = {0, 0}, double offset = 0,
             bool flip = false, std::vector<ZxPoint2d> points = {}, double gap = 0)
    {
        std::int16_t sizes[6] = {};
        for (std::size_t k = 0; k < s.size(); ++k) sizes[k] = s[k];
        return set->DrawSectionFigure(offset, refMode, ref, cls, sizes, 3, 11, 12, "link",
                                      static_cast<int>(points.size()), points.data(), gap, fig, flip, 2);
    }
    // The start points of the lines, in order.
    std::vector<ZxPoint2d> starts() const
    {
        std::vector<ZxPoint2d> v;
        for (const FigEnt& e : ents(fig))
            if (e.kind == FigEnt::kLine) v.push_back(e.p1);
        return v;
    }
};

void expect_points(const std::vector<ZxPoint2d>& got, const std::vector<ZxPoint2d>& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 1e-9) << i;
        EXPECT_NEAR(got[i].y, want[i].y, 1e-9) << i;
    }
}

}  // namespace

TEST(SectionFigure, HSectionOutlineAndReferenceModes)
{
    Figure f;
    EXPECT_EQ(f.draw(1, {3000, 1500, 65, 90}), 0);
    expect_points(f.starts(), {{-75, 150}, {75, 150}, {75, 141}, {3.25, 141}, {3.25, -141}, {75, -141},
                               {75, -150}, {-75, -150}, {-75, -141}, {-3.25, -141}, {-3.25, 141}, {-75, 141}});
    // Closed: the last line ends at the first vertex.
    EXPECT_DOUBLE_EQ(ents(f.fig).back().p2.x, -75);
    EXPECT_DOUBLE_EQ(ents(f.fig).back().p2.y, 150);
    const FigEnt e = ents(f.fig)[0];
    EXPECT_EQ(e.pen, 3);
    EXPECT_EQ(e.lineType, 2);
    EXPECT_EQ(e.width, 1);
    EXPECT_EQ(e.attr1, 11);
    EXPECT_EQ(e.attr2, 12);
    EXPECT_EQ(e.linkText, "link");
    // refMode 2: the bottom edge on the reference point's level.
    Figure b;
    b.draw(1, {3000, 1500, 65, 90}, 2, {10, 5});
    double low = 1e9;
    for (const ZxPoint2d& p : b.starts()) low = std::min(low, p.y);
    EXPECT_DOUBLE_EQ(low, 5);
    EXPECT_DOUBLE_EQ(b.starts()[0].x, -65);
}

TEST(SectionFigure, PipeTaperedChannelAnglesAndPlates)
{
    Figure p;
    EXPECT_EQ(p.draw(6, {2163, 82}), 0);
    ASSERT_EQ(ents(p.fig).size(), 2u);
    EXPECT_EQ(ents(p.fig)[0].kind, FigEnt::kCircle);
    EXPECT_DOUBLE_EQ(ents(p.fig)[0].radius, 108.15);
    EXPECT_NEAR(ents(p.fig)[1].radius, 99.95, 1e-9);

    Figure c;
    EXPECT_EQ(c.draw(7, {2000, 800, 75, 110}), 0);
    const double k = (800 - 75) / 20.0 * 0.087489;
    EXPECT_NEAR(k, 3.1714763, 1e-7);
    EXPECT_NEAR(c.starts()[2].x, 40, 1e-9);
    EXPECT_NEAR(c.starts()[2].y, 100 - (11 - k), 1e-9);

    // Two angles 10 mm apart: the backs at x = -5 and x = 5.
    Figure a;
    EXPECT_EQ(a.draw(9, {650, 650, 60}, 1, {0, 0}, 10), 0);
    ASSERT_EQ(ents(a.fig).size(), 12u);
    EXPECT_DOUBLE_EQ(a.starts()[1].x, 5);
    EXPECT_DOUBLE_EQ(a.starts()[7].x, -5);
    double innerMost = 1e9;
    for (const ZxPoint2d& pt : a.starts()) innerMost = std::min(innerMost, std::fabs(pt.x));
    EXPECT_DOUBLE_EQ(innerMost, 5);
    // A single angle flipped top to bottom.
    Figure l;
    l.draw(8, {650, 650, 60}, 1, {0, 0}, 0, true);
    EXPECT_DOUBLE_EQ(l.starts()[0].y, 32.5);

    Figure pl;
    EXPECT_EQ(pl.draw(15, {90, 1000}), 1);
    EXPECT_TRUE(ents(pl.fig).empty());
}

TEST(SectionFigure, BoxWallsWithCornersAndGaps)
{
    // 100 x 100 x 3.2, corner radius 8: four outer and four inner sides, eight arcs.
    Figure b;
    EXPECT_EQ(b.draw(5, {1000, 1000, 32, 80}), 0);
    int lines = 0, arcs = 0;
    for (const FigEnt& e : ents(b.fig)) (e.kind == FigEnt::kArc ? arcs : lines)++;
    EXPECT_EQ(lines, 8);
    EXPECT_EQ(arcs, 8);
    EXPECT_DOUBLE_EQ(ents(b.fig)[0].p1.x, -42);
    // Square corners: no arcs, full sides.
    Figure s;
    s.draw(5, {1000, 1000, 32, 0});
    EXPECT_EQ(ents(s.fig).size(), 8u);
    EXPECT_DOUBLE_EQ(ents(s.fig)[0].p1.x, -50);
    // A point near the top side opens a 10 mm gap: the top's outer and inner
    // walls split in two and two lines cross the wall.
    Figure g;
    g.draw(5, {1000, 1000, 32, 0}, 1, {0, 0}, 0, false, {{0, 60}}, 10);
    EXPECT_EQ(ents(g.fig).size(), 12u);
    EXPECT_DOUBLE_EQ(ents(g.fig)[0].p2.x, -5);
    EXPECT_DOUBLE_EQ(ents(g.fig)[1].p1.x, 5);
    // A gap wider than the inner side is not opened.
    Figure w;
    w.draw(5, {1000, 1000, 32, 0}, 1, {0, 0}, 0, false, {{0, 60}}, 95);
    EXPECT_EQ(ents(w.fig).size(), 8u);
}

namespace {

T_kzm_touroku group_record(int cls, int position)
{
    T_kzm_touroku k{};
    k.naibu = static_cast<std::int16_t>(cls);
    k.groupFlag = 1;
    k.groupIndex = static_cast<std::int16_t>(position);
    k.sizeFileNo = -1;
    k.sizeCountNo = -1;
    return k;
}

struct Outline {
    std::unique_ptr<CMoxSteelMasterSet> set = std::make_unique<CMoxSteelMasterSet>();
    CMoxEntManager fig;
    Outline()
    {
        const int classes[] = {1, 3, 4, 6, 9, 21, 26, 40, 15};
        for (int i = 0; i < 9; ++i) set->names.kinds.push_back(group_record(classes[i], i));
    }
    int draw(int code, std::vector<std::int16_t> s, int view, int drawMode, ZxPoint2d dir = {1, 0},
             int refMode = 1)
    {
        std::int16_t sizes[6] = {};
        for (std::size_t k = 0; k < s.size(); ++k) sizes[k] = s[k];
        return set->DrawMemberOutline(refMode, {0, 0}, code, sizes, view, dir, 1000, 0, 7, 8, "L", fig, drawMode);
    }
};

double len(const FigEnt& e) { return std::hypot(e.p2.x - e.p1.x, e.p2.y - e.p1.y); }

}  // namespace

TEST(MemberOutline, RoundBarDrawsOnlyItsEdgesAndFaces)
{
    for (int view = 0; view < 4; ++view) {
        const int want[3] = {3, 2, 4};
        for (int mode = 0; mode < 3; ++mode) {
            Outline o;
            EXPECT_EQ(o.draw(26, {190}, view, mode), 0);
            EXPECT_EQ(static_cast<int>(ents(o.fig).size()), want[mode]) << view << "/" << mode;
            for (const FigEnt& e : ents(o.fig)) {
                EXPECT_EQ(e.lineType, 0);
                EXPECT_EQ(e.pen, 1);
                EXPECT_EQ(e.attr1, 7);
            }
        }
    }
}

TEST(MemberOutline, HSectionSideAndTopViews)
{
    Outline o;
    EXPECT_EQ(o.draw(1, {3000, 1500, 65, 90}, 0, 2), 0);
    ASSERT_EQ(ents(o.fig).size(), 6u);
    // Start line, the two edges at y = +-150, the inner lines at +-141, the end line.
    EXPECT_DOUBLE_EQ(ents(o.fig)[1].p1.y, 150);
    EXPECT_DOUBLE_EQ(ents(o.fig)[1].p2.x, 1000);
    EXPECT_DOUBLE_EQ(ents(o.fig)[3].p1.y, 141);
    EXPECT_DOUBLE_EQ(ents(o.fig)[3].p2.y, 141);
    EXPECT_DOUBLE_EQ(ents(o.fig)[4].p1.y, -141);
    EXPECT_DOUBLE_EQ(ents(o.fig)[5].p1.x, 1000);
    // Top view: width 150 and two hidden web lines at +-3.25.
    Outline t;
    t.draw(1, {3000, 1500, 65, 90}, 2, 0);
    ASSERT_EQ(ents(t.fig).size(), 5u);
    EXPECT_DOUBLE_EQ(ents(t.fig)[1].p1.y, 75);
    EXPECT_EQ(ents(t.fig)[3].lineType, 1);
    EXPECT_DOUBLE_EQ(ents(t.fig)[3].p1.y, 3.25);
    EXPECT_DOUBLE_EQ(ents(t.fig)[4].p2.y, -3.25);
    // A T section has one inner line; a vertical member turns the figure.
    Outline ct;
    ct.draw(3, {1500, 1500, 65, 90}, 0, 1);
    EXPECT_EQ(ents(ct.fig).size(), 3u);
    Outline v;
    v.draw(1, {3000, 1500, 65, 90}, 0, 1, {0, 1});
    EXPECT_DOUBLE_EQ(ents(v.fig)[0].p1.x, -150);
    EXPECT_DOUBLE_EQ(ents(v.fig)[0].p2.y, 1000);
}

TEST(MemberOutline, PipesDoubleAnglesAndClassesWithoutOutline)
{
    Outline p;
    EXPECT_EQ(p.draw(6, {2163, 82}, 0, 0), 0);
    ASSERT_EQ(ents(p.fig).size(), 5u);
    EXPECT_EQ(ents(p.fig)[3].lineType, 1);
    EXPECT_NEAR(ents(p.fig)[3].p1.y, 108.15 - 8.2, 1e-9);
    // Two angles in a side view: one half turned over the far edge, and the
    // start line across both.
    Outline a;
    EXPECT_EQ(a.draw(9, {650, 650, 60}, 0, 0), 0);
    ASSERT_EQ(ents(a.fig).size(), 7u);
    EXPECT_DOUBLE_EQ(len(ents(a.fig).back()), 130);
    // Column bases draw nothing; pieces and plates are refused.
    Outline b;
    const std::int16_t solid[4] = {0, 1, 0, 0};
    b.fig.AddLine(1, solid, {0, 0}, {1, 1}, 0, 0, 0, "", 0, 0);
    EXPECT_EQ(b.draw(21, {100}, 0, 0), 0);
    EXPECT_TRUE(ents(b.fig).empty());
    EXPECT_EQ(b.draw(40, {100}, 0, 0), -1);
    EXPECT_EQ(b.draw(15, {100}, 0, 0), 1);
    EXPECT_EQ(b.draw(4, {4000, 2000, 90, 160}, 0, 0), 0);
    EXPECT_EQ(ents(b.fig).size(), 5u);
}
