// Pieces of the joint figures: flange and web-bolt measures, member flange
// ends with their weld access holes, flange splice plates and the member end
// faces at the joint gap.
#include "mox/CMoxEntCircle.h"
#include "mox/CMoxEntLine.h"
#include "mox/CMoxEntManager.h"
#include "mox/CMoxEntString.h"
#include "mox/MoxJointFigure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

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

namespace {

// Bolt marks of kind 11 carry a circle of half the first mark size.
std::vector<ZxPoint2d> bolt_centres(const CMoxEntManager& m)
{
    std::vector<ZxPoint2d> v;
    for (int i = 0; i < m.GetCount(); ++i)
        if (m.GetEntityKind(i) == kMoxEntCircle && m.GetEntity(i)->GetRadius() == 12.5) {
            ZxPoint2d c{};
            m.GetEntity(i)->GetCenter(c);
            v.push_back(c);
        }
    return v;
}

// The texts that are not dimension values (bolt numbers).
std::vector<std::string> numbers(const CMoxEntManager& m)
{
    std::vector<std::string> v;
    for (int i = 0; i < m.GetCount(); ++i)
        if (const auto* t = dynamic_cast<const CMoxEntString*>(m.GetEntity(i)))
            if (t->m_Ent.sysatr1 != 3151) v.push_back(t->GetString());
    return v;
}

MoxJointFigureSettings plate_settings()
{
    MoxJointFigureSettings s = h_section();
    s.refPoints[0] = {-100, 200};
    s.refPoints[1] = {100, 200};
    s.refPoints[2] = {100, -200};
    s.refPoints[3] = {-100, -200};
    s.dimDir[0] = {1, 0};
    s.dimDir[1] = {0, 1};
    s.dimBase[0] = s.refPoints[0];
    s.dimBase[1] = s.refPoints[3];
    return s;
}

}  // namespace

TEST(JointFigure, FlangeBoltsStaggered)
{
    MoxJointFigureData d;
    MoxJointBoltGroup& g = d.flangeBolts;
    g.markKind = 11;
    g.count = 28;  // 7 per quarter
    g.columns = 22;
    g.gauge1 = 60;
    g.gauge2 = 50;
    g.staggerPitch = 30;
    g.edge = 40;
    MoxJointFigureSettings s = plate_settings();
    CMoxEntManager m;
    AddFlangeBoltPattern(m, d, s);
    const std::vector<ZxPoint2d> c = bolt_centres(m);
    ASSERT_EQ(c.size(), 28u);
    // First flange, column 0 on the right of the centre (x = 0 - 30): four
    // bolts from the edge, 60 apart; column 1 three bolts, one stagger pitch in.
    expect_point(c[0], -30, 160);
    expect_point(c[3], -30, 160 - 180);
    expect_point(c[8], -80, 130);
    EXPECT_EQ(std::count_if(c.begin(), c.end(), [](const ZxPoint2d& p) { return p.x == -80 && p.y > 0; }), 3);
    EXPECT_GT(m.GetCount(), 28 * 3);  // the dimension chains follow

    MoxJointFigureData plain = d;
    plain.flangeBolts.columns = 0;  // counts as one column
    plain.flangeBolts.count = 8;
    plain.flangeBolts.pitch = 70;
    CMoxEntManager p;
    AddFlangeBoltPattern(p, plain, s);
    EXPECT_EQ(bolt_centres(p).size(), 8u);
}

TEST(JointFigure, WebBoltsNumberedAndListed)
{
    MoxJointFigureData d;
    MoxJointBoltGroup& g = d.webBolts1;
    g.markKind = 11;
    g.count = 8;
    g.columns = 1;
    g.pitch = 60;
    g.edge = 40;
    d.listed = {2};
    MoxJointFigureSettings s = plate_settings();
    s.sideSelection = 1;
    s.boltNumbering = 2;
    CMoxEntManager m;
    AddWebBoltPattern(m, d, s, 0);
    EXPECT_EQ(bolt_centres(m).size(), 6u);  // bolt 2 left out on both passes
    std::vector<std::string> n = numbers(m);
    std::sort(n.begin(), n.end());
    EXPECT_EQ(n, (std::vector<std::string>{"1", "3", "4"}));

    s.boltNumbering = 1;  // listed bolts get the dotted special mark
    CMoxEntManager special;
    AddWebBoltPattern(special, d, s, 0);
    EXPECT_EQ(bolt_centres(special).size(), 8u);
    int dotted = 0;
    for (int i = 0; i < special.GetCount(); ++i)
        if (special.GetEntityKind(i) == kMoxEntCircle && special.GetEntity(i)->GetRadius() == 12.5 &&
            special.GetEntity(i)->GetLineType() == 2)
            ++dotted;
    EXPECT_EQ(dotted, 2);
    EXPECT_EQ(numbers(special).size(), 4u);
}

TEST(JointFigure, NumberedBoltRowsAndColumns)
{
    MoxJointPlateData d;
    d.markKind = 11;
    d.count = 3;
    d.rowFlag = 1;
    d.pitch = 60;
    d.edge[0] = 40;
    d.edge[1] = 30;
    d.listed = {2};
    MoxJointFigureSettings s = plate_settings();
    s.boltNumbering = 3;
    CMoxEntManager row;
    AddNumberedBoltRows(row, 3, d, s);
    const std::vector<ZxPoint2d> r = bolt_centres(row);
    ASSERT_EQ(r.size(), 2u);  // the listed bolt is left out
    expect_point(r[0], -60, 170);
    expect_point(r[1], 60, 170);

    d.rowFlag = 0;
    d.count = 5;
    d.columns = 21;  // two columns, the odd one shifted
    d.gauge = 50;
    d.edge[2] = 25;
    d.listed.clear();
    CMoxEntManager col;
    AddNumberedBoltRows(col, 8, d, s);
    const std::vector<ZxPoint2d> c = bolt_centres(col);
    ASSERT_EQ(c.size(), 5u);
    expect_point(c[0], 75, 160);   // column 0: three bolts from edge 1, doubled pitch
    expect_point(c[2], 75, 160 - 240);
    expect_point(c[3], 25, 100);   // column 1: two bolts, half the doubled pitch further in
    EXPECT_EQ(numbers(col), (std::vector<std::string>{"3", "4", "5", "1", "2"}));
}
