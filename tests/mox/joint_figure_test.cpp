// Pieces of the joint figures: flange and web-bolt measures, member flange
// ends with their weld access holes, flange splice plates and the member end
// faces at the joint gap.
#include "mox/CMoxEntCircle.h"
#include "mox/CMoxEntLine.h"
#include "mox/CMoxEntManager.h"
#include "mox/MoxJointFigure.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Counts {
    int lines = 0, dashed = 0, arcs = 0;
};

Counts count(const CMoxEntManager& m)
{
    Counts c;
    for (int i = 0; i < m.GetCount(); ++i) {
        const int k = m.GetEntityKind(i);
        if (k == kMoxEntLine) {
            ++c.lines;
            if (m.GetEntity(i)->GetLineType() == 1) ++c.dashed;
        }
        if (k == kMoxEntArc) ++c.arcs;
    }
    return c;
}

const CMoxEntLine& line_at(const CMoxEntManager& m, int i)
{
    return dynamic_cast<const CMoxEntLine&>(*m.GetEntity(i));
}

void expect_point(const ZxPoint2d& p, double x, double y)
{
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
}

MoxJointFigureSettings h_section()
{
    MoxJointFigureSettings s;
    s.sectionShape = 1;
    s.section[0] = 300;
    s.section[1] = 150;
    s.section[2] = 6.5;
    s.section[3] = 9;
    return s;
}

}  // namespace

TEST(JointFigure, FlangeThicknessByShape)
{
    CMoxEntManager m;
    MoxJointFigureData d;
    d.outerThickness = 12;
    d.innerThickness = 9;
    MoxJointFigureSettings s = h_section();
    s.section[1] = 2;
    struct {
        int shape;
        double want;
    } cases[] = {{1, 9}, {41, 9}, {5, 6.5}, {30, 6.5}, {6, 2}, {14, 0}};
    for (const auto& c : cases) {
        s.sectionShape = c.shape;
        double outer = 0, inner = 0, flange = -1;
        GetFlangeThickness(m, d, s, outer, inner, flange);
        EXPECT_EQ(flange, c.want) << c.shape;
        EXPECT_EQ(outer, 12);
        EXPECT_EQ(inner, 9);
    }
}

TEST(JointFigure, WebBoltShiftBySide)
{
    CMoxEntManager m;
    MoxJointFigureData d;
    d.webLength = 200;
    d.webBolts1.count = 8;
    d.webBolts1.pitch = 60;
    d.web2Length = 100;
    d.webBolts2.count = 4;
    d.webBolts2.columns = 1;
    d.webBolts2.pitch = 60;
    d.webShift2 = 10;
    MoxJointFigureSettings s = h_section();
    s.sideSelection = 1;
    EXPECT_DOUBLE_EQ(GetWebBoltShift(m, d, s, 0), 60);  // column code 0 counts as 1
    EXPECT_DOUBLE_EQ(GetWebBoltShift(m, d, s, 1), -60);
    EXPECT_DOUBLE_EQ(GetWebBoltShift(m, d, s, 2), 0);
    d.webBolts1.columns = 21;  // staggered, two columns: 4 / 2 + 1 bolts
    EXPECT_DOUBLE_EQ(GetWebBoltShift(m, d, s, 0), 90);
    s.sideSelection = 0;  // side 1 is then the second web group
    EXPECT_DOUBLE_EQ(GetWebBoltShift(m, d, s, 1), -(150 - 50 + (100 - 60) / 2.0 - 10));
    s.sideSelection = -1;
    EXPECT_DOUBLE_EQ(GetWebBoltShift(m, d, s, 0), 0);
}

TEST(JointFigure, FlangeEndsWithWeldAccessHoles)
{
    const double section[4] = {300, 150, 6.5, 9};
    const double scallop[4] = {7, 35, 0, 0};
    const std::int16_t solid[4] = {0, 1, 0, 0};
    CMoxEntManager m;
    const int codes[2] = {1, 3};
    ZxPoint2d out{};
    AddFlangeEndWithScallop(m, 0, {0, 5}, section, scallop, 100, {0, 1}, codes, 1, solid, 0, 0, out);
    Counts c = count(m);
    EXPECT_EQ(c.lines, 3);
    EXPECT_EQ(c.arcs, 1);
    expect_point(line_at(m, 0).m_sxy, -150, 19);
    expect_point(line_at(m, 0).m_exy, -150, 119);
    expect_point(line_at(m, 1).m_sxy, -141, 12);
    expect_point(line_at(m, 1).m_exy, -141, 119);
    expect_point(out, -106, 5);
    const auto& arc = dynamic_cast<const CMoxEntArc&>(*m.GetEntity(3));
    expect_point(arc.m_cxy, -141, 5);
    EXPECT_NEAR(arc.GetRadius(), 35, 1e-9);

    // Code 3: the outer line only, on the other side; the point is the foot on the inner line.
    CMoxEntManager n;
    AddFlangeEndWithScallop(n, 1, {0, 0}, section, scallop, 100, {0, -1}, codes, 1, solid, 0, 0, out);
    EXPECT_EQ(n.GetCount(), 1);
    expect_point(line_at(n, 0).m_sxy, 150, 0);
    expect_point(line_at(n, 0).m_exy, 150, -100);
    expect_point(out, 141, 0);

    // Both flanges of a member end; a side with code 0 is left out.
    CMoxEntManager both;
    const int welded[2] = {2, 0};
    ZxPoint2d pts[2] = {{7, 7}, {7, 7}};
    both.AddBeamEndFlanges(section, scallop, 50, {1, 0}, welded, 1, solid, 0, 0, pts);
    EXPECT_EQ(count(both).lines, 3);
    EXPECT_EQ(count(both).arcs, 0);
    expect_point(pts[0], 0, 141);
    expect_point(pts[1], 7, 7);
}

TEST(JointFigure, FlangeSplicePlates)
{
    MoxJointFigureSettings s = h_section();
    s.lineType[0] = 1;
    MoxJointFigureData d;
    d.outerThickness = 12;
    d.outerLength = 400;
    d.innerThickness = 9;
    d.innerLength = 380;
    d.webWidth = 500;
    CMoxEntManager m;
    ZxPoint2d out{};
    double half = -1;
    AddFlangeSplicePlates(m, 0, {0, 0}, {0, -1}, d, s, out, half);
    Counts c = count(m);
    EXPECT_EQ(c.lines, 10);  // two plates and the web plate's width along both faces
    EXPECT_EQ(c.dashed, 0);
    EXPECT_EQ(half, 0);
    expect_point(out, 150, 200);

    d.webWidth = 300;  // the outer plate is longer: no extra lines
    CMoxEntManager n;
    AddFlangeSplicePlates(n, 1, {0, 0}, {0, -1}, d, s, out, half);
    EXPECT_EQ(n.GetCount(), 8);
    EXPECT_EQ(half, 200);
    expect_point(out, -150, 200);

    d.flangeCode[0] = 1;  // a welded flange has no splice plates
    CMoxEntManager none;
    AddFlangeSplicePlates(none, 0, {0, 0}, {0, -1}, d, s, out, half);
    EXPECT_EQ(none.GetCount(), 0);
}

TEST(JointFigure, MemberEndFacesAtTheGap)
{
    MoxJointFigureData d;
    d.gap = 10;
    MoxJointFigureSettings s = h_section();
    CMoxEntManager m;
    const ZxPoint2d outline[5] = {{-50, 100}, {50, 100}, {50, -100}, {-50, -100}, {-50, 100}};
    EXPECT_EQ(m.AddJointGapLines({0, 0}, {0, -1}, {-100, 7}, {100, 7}, outline, d, s), 0);
    Counts c = count(m);
    EXPECT_EQ(c.lines, 6);  // each face: outside, inside (dashed), outside
    EXPECT_EQ(c.dashed, 2);
    EXPECT_EQ(m.AddJointGapLines({0, 0}, {0, 0}, {-100, 7}, {100, 7}, outline, d, s), 1);

    // The end lines: both flanges welded draws nothing; no points, nothing at all.
    CMoxEntManager e;
    const int welded[2] = {1, 2};
    ZxPoint2d out[2] = {};
    EXPECT_EQ(AddBeamEndLines(e, welded, {0, 0}, {0, -1}, {-150, 0}, {150, 0}, d, s, out), -1);
    EXPECT_EQ(e.GetCount(), 0);
    expect_point(out[0], -150, -5);
    EXPECT_EQ(AddBeamEndLines(e, welded, {0, 0}, {0, -1}, {0, 0}, {0, 0}, d, s, out), 0);

    // Spliced flanges: flange-thick stubs at both ends of both faces, the
    // faces between them cut by the web plate.
    const int spliced[2] = {0, 0};
    d.innerThickness = 9;
    s.refPoints[0] = {-100, 100};
    s.refPoints[1] = {100, 100};
    s.refPoints[2] = {100, -100};
    s.refPoints[3] = {-100, -100};
    CMoxEntManager f;
    EXPECT_EQ(AddBeamEndLines(f, spliced, {0, 0}, {0, -1}, {-150, 0}, {150, 0}, d, s, out), 0);
    c = count(f);
    EXPECT_EQ(c.lines, 4 + 6);
    EXPECT_EQ(c.dashed, 2);
    expect_point(line_at(f, 0).m_exy, -141, -5);
    expect_point(line_at(f, 4).m_sxy, -132, -5);
}
