// Beam section outlines at centre points, crossings with curved beams,
// curved-beam outlines, the top face and the Wendal cut of a beam end.
#include "libc/ntb/qor_ntb_beamface.h"

#include "tests/libc/ntb_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using ntbtest::fill;

void expect_pt(const double* p, double x, double y, double z, double tol = 1e-9)
{
    EXPECT_NEAR(p[0], x, tol);
    EXPECT_NEAR(p[1], y, tol);
    EXPECT_NEAR(p[2], z, tol);
}

void set3(double* p, double x, double y, double z)
{
    p[0] = x;
    p[1] = y;
    p[2] = z;
}

// A list entry of kind `type` whose three slots hold steel code `code` with
// depth h[k] and width b[k].
T_kj_harilist list_of(int type, int code, std::vector<double> h, std::vector<double> b)
{
    T_kj_harilist g{};
    g.type = static_cast<std::int16_t>(type);
    for (int k = 0; k < 3; ++k) {
        g.su[k].kcode = static_cast<std::int16_t>(code);
        g.size[k][0] = h[static_cast<std::size_t>(k)];
        g.size[k][1] = b[static_cast<std::size_t>(k)];
        g.size[k][2] = 9;
        g.size[k][3] = 14;
    }
    return g;
}

// A straight beam on list entry glist at level z from (0, 0) to (6000, 0):
// centre points every 2000, both elements u +x, v +y, w +z.
T_kj_harih straight(int glist, double z = 3000)
{
    T_kj_harih h{};
    h.glist = static_cast<std::int16_t>(glist);
    for (int i = 0; i < 4; ++i) set3(h.cntz[i], 2000.0 * i, 0, z);
    for (int e = 0; e < 2; ++e) {
        set3(h.buzaiz[e][0], 1, 0, 0);
        set3(h.buzaiz[e][1], 0, 1, 0);
        set3(h.buzaiz[e][2], 0, 0, 1);
    }
    for (auto& j : h.jlist) j = -1;
    return h;
}

T_kj_tugitelist plate(int tenths)
{
    T_kj_tugitelist t{};
    t.gase[0] = static_cast<std::int16_t>(tenths);
    return t;
}

class BeamFace : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::vector<T_kzm_touroku> r = ntbtest::group_registry(10);
        r[0].kindType2 = KZM_KJO_H;  // group 1: H, one piece
        r[0].groupFlag = 1;
        r[1].kindType2 = KZM_KJO_COLM;  // group 2: box
        r[1].groupFlag = 1;
        r[3].kindType2 = 4;  // group 4: channel, doubled
        r[3].groupFlag = 2;
        job.load(r);
        ntbtest::empty_tables();
        fill(kj_tugitelist, inp_kanri, KJ_TUGITELIST_MEMNO, {plate(90), plate(120)});
    }
    void beams(const std::vector<T_kj_harih>& b) { fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, b); }
    void lists(const std::vector<T_kj_harilist>& l) { fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, l); }
    ntbtest::Masters job;
    double xyz[HARI_LEVEL_POINT_MAX][3];
    int n = -1;
};

// ---- Section outline at a centre point -------------------------------------------------

TEST_F(BeamFace, OutlineAtEachCentrePointSeenFromItsElementsEnd)
{
    // Kind 2: slot 0 at the start, 1 in the centre, 2 at the end.
    lists({list_of(2, 101, {400, 500, 600}, {200, 250, 300})});
    beams({straight(0)});
    struct Row {
        int pos;
        double x, y, z;  // corner 0: (+width / 2, +depth / 2) in the section plane
    };
    const Row rows[] = {
        {0, 0, 100, 3200},      // the start slot
        {1, 2000, 125, 3250},   // the centre slot
        {2, 4000, -125, 3250},  // the centre slot, on the end element: x along -v
        {3, 6000, -150, 3300},  // the end slot
    };
    for (const Row& r : rows) {
        qor_hariglvdan(0, 0, r.pos, &n, xyz);
        ASSERT_EQ(n, 5) << r.pos;
        expect_pt(xyz[0], r.x, r.y, r.z);
        expect_pt(xyz[4], r.x, r.y, r.z);
        EXPECT_NEAR(xyz[2][1], -r.y, 1e-9) << r.pos;  // the opposite corner
        EXPECT_NEAR(xyz[2][2], 6000 - r.z, 1e-9) << r.pos;
    }
    // Another face of the section: the web of the H at the start.
    qor_hariglvdan(1, 0, 0, &n, xyz);
    ASSERT_EQ(n, 5);
    expect_pt(xyz[0], 0, 4.5, 3000 + 186);
    for (int pos : {-1, 4}) {
        qor_hariglvdan(0, 0, pos, &n, xyz);
        EXPECT_EQ(n, 0) << pos;
    }
    qor_hariglvdan(0, 1, 0, &n, xyz);
    EXPECT_EQ(n, 0);
}

TEST_F(BeamFace, BracketRunThroughAColumnStandsForTheEndOnly)
{
    // Beam 0 runs on at its end through the column into beam 1, whose start
    // piece has the thicker flange: the end outline is beam 1's start section.
    T_kj_harilist la = list_of(2, 101, {400, 500, 600}, {200, 250, 300});
    T_kj_harilist lb = list_of(2, 101, {700, 700, 700}, {350, 350, 350});
    la.su[2].s[0] = lb.su[0].s[0] = 6000;
    la.su[2].s[3] = 150;
    lb.su[0].s[3] = 190;
    lists({la, lb});
    T_kj_harih a = straight(0), b = straight(1);
    for (int i = 0; i < 4; ++i) b.cntz[i][0] += 6000;
    a.etorif[2] = 3;
    a.etorif[3] = 1;
    a.thrutype[1] = 1;
    a.thrupse[1] = 0;
    beams({a, b});
    qor_hariglvdan(0, 0, 3, &n, xyz);
    ASSERT_EQ(n, 5);
    expect_pt(xyz[0], 6000, -175, 3350);
    qor_hariglvdan(0, 0, 2, &n, xyz);  // an inner point keeps the beam's own centre slot
    ASSERT_EQ(n, 5);
    expect_pt(xyz[0], 4000, -125, 3250);
}

TEST_F(BeamFace, DoubledSectionSpreadByTheThickerEndPlate)
{
    T_kj_harilist ch = list_of(3, 401, {200, 200, 200}, {80, 80, 80});
    T_kj_harilist h = list_of(3, 101, {200, 200, 200}, {80, 80, 80});
    lists({ch, h});
    T_kj_harih both = straight(0), base_end = straight(0), none = straight(0), single = straight(1);
    for (T_kj_harih* b : {&both, &base_end, &single}) {
        b->jlist[0] = 0;  // 9 mm at the start
        b->jlist[1] = 1;  // 12 mm at the end
    }
    base_end.tugitype[1] = 2;  // a base-plate end has no joint plate
    beams({both, base_end, none, single});
    struct Row {
        int hari;
        double half;  // half the outline's width
    };
    const Row rows[] = {{0, (160 + 12) / 2.0}, {1, (160 + 9) / 2.0}, {2, 80}, {3, 40}};
    for (const Row& r : rows) {
        for (int pos : {1, 3}) {
            qor_hariglvdan(0, r.hari, pos, &n, xyz);
            ASSERT_EQ(n, 5) << r.hari;
            EXPECT_NEAR(std::fabs(xyz[0][1] - xyz[2][1]), 2 * r.half, 1e-9) << r.hari << " " << pos;
        }
    }
}

// A curved beam on list entry glist: the quarter arc of radius 5000 about the
// origin at level 0 from (5000, 0) to (0, 5000), v towards the centre.
T_kj_harih curved(int glist)
{
    T_kj_harih h = straight(glist, 0);
    const double c = 5000 * std::sqrt(0.5);
    set3(h.cntz[0], 5000, 0, 0);
    set3(h.cntz[1], c, c, 0);
    set3(h.cntz[2], c, c, 0);
    set3(h.cntz[3], 0, 5000, 0);
    set3(h.buzaiz[0][0], 0, 1, 0);
    set3(h.buzaiz[0][1], -1, 0, 0);
    set3(h.buzaiz[1][0], -1, 0, 0);
    set3(h.buzaiz[1][1], 0, -1, 0);
    h.buzaiflg[2] = 0x02;
    return h;
}

TEST_F(BeamFace, CurvedOutlineRadialToTheSideOfV)
{
    lists({list_of(3, 101, {400, 400, 400}, {200, 200, 200}), list_of(3, 401, {200, 200, 200}, {80, 80, 80})});
    T_kj_harih outward = curved(0);
    set3(outward.buzaiz[0][1], 1, 0, 0);  // v turned away from the centre
    T_kj_harih doubled = curved(1);
    doubled.jlist[0] = 0;
    doubled.jlist[1] = 1;
    beams({curved(0), outward, doubled});
    // Start of beam 0: x towards the centre (-x), y up.
    qor_Rhariglvdan(0, 0, 0, &n, xyz);
    ASSERT_EQ(n, 5);
    expect_pt(xyz[0], 4900, 0, 200);
    expect_pt(xyz[2], 5100, 0, -200);
    // Its end: v is reversed there, so x points outwards along +y.
    qor_Rhariglvdan(0, 0, 1, &n, xyz);
    ASSERT_EQ(n, 5);
    expect_pt(xyz[0], 0, 5100, 200);
    qor_Rhariglvdan(0, 1, 0, &n, xyz);
    expect_pt(xyz[0], 5100, 0, 200);
    // A doubled section takes the start joint's plate only.
    qor_Rhariglvdan(0, 2, 1, &n, xyz);
    ASSERT_EQ(n, 5);
    expect_pt(xyz[0], 0, 5000 + (160 + 9) / 2.0, 100);
    qor_Rhariglvdan(0, 0, 2, &n, xyz);
    EXPECT_EQ(n, 0);
}

// ---- Crossings with a curved beam, curved outlines and the top face ---------------------

// The curved beam 0 (radius 5000, an H 400 x 200: faces at 4900 and 5100),
// beam 1 running along y = 1000 from x = 1000 to its end inside the arc at
// x = 4800, beam 2 along the same line from x = 8000 to its end outside the
// arc at x = 5200, and beam 3 like beam 1 but laid on its side.
class CurvedCross : public BeamFace {
protected:
    void SetUp() override
    {
        BeamFace::SetUp();
        lists({list_of(3, 101, {400, 400, 400}, {200, 200, 200})});
        T_kj_harih arc = curved(0);
        arc.Rradius = 5000;
        T_kj_harih inner = straight(0, 0), outer = straight(0, 0);
        set3(inner.cntz[0], 1000, 1000, 0);
        set3(inner.cntz[3], 4800, 1000, 0);
        set3(outer.cntz[0], 8000, 1000, 0);
        set3(outer.cntz[3], 5200, 1000, 0);
        for (int e = 0; e < 2; ++e) set3(outer.buzaiz[e][0], -1, 0, 0);
        T_kj_harih side = inner;
        side.buzaiflg[0] = 0x04;  // bit 5: laid on its side
        beams({arc, inner, outer, side});
    }
    // An outline of beam 1 from x = 1000 (section 0) to 4800 (section 1),
    // corners at y0 +-hw (corners 0 and 1 at +hw) and z +-200.
    void outline(double y0, double hw = 100)
    {
        const double yz[5][2] = {{hw, 200}, {hw, -200}, {-hw, -200}, {-hw, 200}, {hw, 200}};
        for (int s = 0; s < 2; ++s) {
            for (int j = 0; j < 5; ++j) set3(gtz[s * 5 + j], s == 0 ? 1000 : 4800, y0 + yz[j][0], yz[j][1]);
        }
    }
    static double x_at(double r, double y) { return std::sqrt(r * r - y * y); }
    double gtz[10][3] = {};
    double crz[3][3] = {};
    int corner = -1;
    double dist = -1;
};

TEST_F(CurvedCross, AxisMeetsTheFaceNearestToTheOtherEnd)
{
    // Beam 1 ends inside the arc: the inner face; beam 2 outside: the outer face.
    EXPECT_EQ(qor_Rharicross(1, 1, 1, 0, 0, gtz, 0, crz, &corner, &dist), 0);
    expect_pt(crz[0], x_at(4900, 1000), 1000, 0, 1e-6);
    // The direction there is radial: the normal of the face.
    EXPECT_NEAR(crz[1][0] * crz[0][0] + crz[1][1] * crz[0][1], 4900, 1e-6);
    EXPECT_EQ(qor_Rharicross(1, 2, 1, 0, 0, gtz, 0, crz, &corner, &dist), 1);
    expect_pt(crz[0], x_at(5100, 1000), 1000, 0, 1e-6);
    // Mode 2 through a point beyond the arc's far side: of the two crossings
    // the one nearer to the beam's end.
    set3(gtz[0], -6000, 2000, 0);
    EXPECT_EQ(qor_Rharicross(2, 1, 1, 0, 0, gtz, 0, crz, &corner, &dist), 0);
    expect_pt(crz[0], x_at(4900, 2000), 2000, 0, 1e-6);
    EXPECT_EQ(corner, 0);
    EXPECT_EQ(dist, 0);
    // An axis that meets neither face: face 0, nothing written.
    set3(gtz[0], 0, 9000, 0);
    EXPECT_EQ(qor_Rharicross(2, 1, 1, 0, 0, gtz, 0, crz, &corner, &dist), 0);
    expect_pt(crz[0], 0, 0, 0);
    expect_pt(crz[1], 0, 0, 0);
}

TEST_F(CurvedCross, CornerLinesChooseTheShortestDistance)
{
    struct Row {
        double y0, hw;
        int pair, c, face, corner;
        double dist;
        double x[3], y[3];  // the three crossings
    };
    const double a = x_at(4900, 1100), b = x_at(4900, 900), m = x_at(4900, 1000);
    const double f1 = x_at(5100, 5050), f2 = x_at(5100, 4950), fm = x_at(5100, 5000);
    const Row rows[] = {
        // Measured from section 1 (x = 4800): corner 3's line is the nearer.
        {1000, 100, 0, 0, 0, 1, b - 4800, {a, b, m}, {1100, 900, 1000}},
        // Measured from section 0 (x = 1000): corner 0's line.
        {1000, 100, 0, 1, 0, 0, a - 1000, {a, b, m}, {1100, 900, 1000}},
        // Lines beyond the inner face meet the outer face only.
        {5000, 50, 0, 0, 1, 1, 4800 - f2, {f1, f2, fm}, {5050, 4950, 5000}},
        // Equally near: line 0.
        {0, 100, 1, 0, 0, 0, 4800 - x_at(4900, 100), {x_at(4900, 100), x_at(4900, 100), 4900}, {100, -100, 0}},
    };
    for (const Row& r : rows) {
        outline(r.y0, r.hw);
        EXPECT_EQ(qor_Rharicross(0, 1, 1, r.pair, r.c, gtz, 0, crz, &corner, &dist), r.face) << r.y0 << " " << r.c;
        EXPECT_EQ(corner, r.corner) << r.y0 << " " << r.c;
        EXPECT_NEAR(dist, std::fabs(r.dist), 1e-6) << r.y0 << " " << r.c;
        for (int j = 0; j < 3; ++j) {
            EXPECT_NEAR(crz[j][0], r.x[j], 1e-6) << r.y0 << " " << j;
            EXPECT_NEAR(crz[j][1], r.y[j], 1e-6) << r.y0 << " " << j;
        }
    }
    // Lines clear of both faces: face 0, everything cleared.
    outline(6000);
    EXPECT_EQ(qor_Rharicross(0, 1, 1, 0, 0, gtz, 0, crz, &corner, &dist), 0);
    EXPECT_EQ(corner, 0);
    EXPECT_EQ(dist, 0);
    expect_pt(crz[2], 0, 0, 0);
    // No curved beam: the same.
    EXPECT_EQ(qor_Rharicross(1, 1, 1, 0, 0, gtz, 7, crz, &corner, &dist), 0);
    expect_pt(crz[0], 0, 0, 0);
}

TEST_F(CurvedCross, CurvedOutlineAtAPointAndItsWidthFromACrossing)
{
    const double c = std::sqrt(0.5);
    const double p[3] = {5000 * c, 5000 * c, 0};
    int n = -1;
    double cen[2][3];
    // The list's width: x towards the centre, y up, section 1 a metre along the arc's tangent (+y sense of u).
    EXPECT_EQ(qor_Rharigaikei(0, 0, p, gtz, 1, -1, &n, gtz, cen), 0);
    ASSERT_EQ(n, 5);
    expect_pt(gtz[0], p[0] - 100 * c, p[1] - 100 * c, 200);
    expect_pt(gtz[2], p[0] + 100 * c, p[1] + 100 * c, -200);
    expect_pt(gtz[5], gtz[0][0] - 1000 * c, gtz[0][1] + 1000 * c, 200);
    expect_pt(cen[0], p[0], p[1], 0);
    expect_pt(cen[1], p[0] - 1000 * c, p[1] + 1000 * c, 0);
    // At the start, twice the distance from the tangent line x = 5000 to where
    // beam 1's axis meets the inner face: the inner side reaches that crossing.
    const double s[3] = {5000, 0, 0};
    const double at[1][3] = {{4800, 1000, 0}};
    EXPECT_EQ(qor_Rharigaikei(0, 0, s, at, 1, 1, &n, gtz, cen), 0);
    expect_pt(gtz[0], x_at(4900, 1000), 0, 200, 1e-6);
    expect_pt(gtz[2], 10000 - x_at(4900, 1000), 0, -200, 1e-6);
    // An axis that meets neither face keeps the list's width.
    const double far[1][3] = {{0, 9000, 0}};
    EXPECT_EQ(qor_Rharigaikei(0, 0, s, far, 1, 1, &n, gtz, cen), 0);
    expect_pt(gtz[0], 4900, 0, 200);
    EXPECT_EQ(qor_Rharigaikei(9, 0, s, far, 1, -1, &n, gtz, cen), 0);
    EXPECT_EQ(n, 0);
}

TEST_F(CurvedCross, CutOfAStraightEndAtTheCurvedBeam)
{
    // Beams 1 and 2 as straight lines (their inner points at the end point).
    T_kj_harih arc = kj_harih[0], inner = kj_harih[1], outer = kj_harih[2];
    for (T_kj_harih* b : {&inner, &outer})
        for (int i = 1; i < 3; ++i)
            for (int k = 0; k < 3; ++k) b->cntz[i][k] = b->cntz[3][k];
    beams({arc, inner, outer});
    const double at[3] = {3000, 1000, 0};
    double de = 7, cutp[3] = {7, 7, 7}, basep[3] = {7, 7, 7};
    EXPECT_EQ(qor_hari_Rcutde(1, 1, 1, 0, at, &de, cutp, basep), 0);  // mode 1
    EXPECT_EQ(de, 0.0);
    EXPECT_EQ(qor_hari_Rcutde(0, 1, 1, 2, at, &de, cutp, basep), 0);  // a straight tori
    EXPECT_EQ(de, 0.0);
    EXPECT_EQ(cutp[0], 7.0);
    // An H end inside the arc: cut in the plane of its corner crossings on the
    // inner face; the middle line of a corner pair meets that face above or
    // below the axis.
    EXPECT_EQ(qor_hari_Rcutde(0, 1, 1, 0, at, &de, cutp, basep), 1);
    EXPECT_NEAR(basep[0], x_at(4900, 1000), 1e-6);
    EXPECT_NEAR(basep[1], 1000, 1e-6);
    EXPECT_NEAR(std::fabs(basep[2]), 200, 1e-6);
    EXPECT_NEAR(cutp[1], 1000, 1e-6);
    EXPECT_GT(cutp[0], x_at(4900, 1100) - 1e-6);  // between the corner crossings
    EXPECT_LT(cutp[0], x_at(4900, 900) + 1e-6);
    EXPECT_GE(de, 0.0);  // the point's crossing on the inner face
    // The end outside the arc: the outer face, negative.
    const double out[3] = {7000, 1000, 0};
    EXPECT_EQ(qor_hari_Rcutde(0, 2, 1, 0, out, &de, cutp, basep), 1);
    EXPECT_NEAR(basep[0], x_at(5100, 1000), 1e-6);
    EXPECT_LE(de, 0.0);
}

TEST_F(CurvedCross, TopAndBottomFaceAtAnEnd)
{
    double hp[3], hv[3];
    qor_hari_topface(1, 1, hp, hv, 0);
    expect_pt(hp, 4800, 1000, 200);
    expect_pt(hv, 0, 0, 1);
    qor_hari_topface(1, 0, hp, hv, 1);
    expect_pt(hp, 1000, 1000, -200);
    // On its side: half the width along v, against it for the bottom.
    qor_hari_topface(3, 1, hp, hv, 1);
    expect_pt(hp, 4800, 900, 0);
    expect_pt(hv, 0, 1, 0);
    qor_hari_topface(9, 1, hp, hv, 0);
    expect_pt(hp, 0, 0, 0);
    expect_pt(hv, 0, 0, 0);
}

// ---- The Wendal cut --------------------------------------------------------------------

// Beam 0 from (0, 0, 0) to (6000, 0, 0), an H 400 x 200 whose end joint
// (entry 2) keeps a gusset clearance of 10; beam 1 the same with a type-11
// joint; beam 2 without a list entry.
class Wendal : public BeamFace {
protected:
    void SetUp() override
    {
        BeamFace::SetUp();
        T_kj_harilist l = list_of(3, 101, {400, 400, 400}, {200, 200, 200});
        l.type2 = 44;  // every joint a gusset joint
        lists({l});
        T_kj_tugitelist gusset = plate(90), eleven = plate(90);
        gusset.gascls = eleven.gascls = 10;
        eleven.jtype = 11;
        fill(kj_tugitelist, inp_kanri, KJ_TUGITELIST_MEMNO, {plate(90), plate(120), gusset, eleven});
        T_kj_harih a = straight(0, 0), b = straight(0, 0), none = straight(0, 0);
        for (T_kj_harih* h : {&a, &b}) set3(h->cntz[3], 6000, 0, 0);
        a.jlist[1] = 2;
        b.jlist[1] = 3;
        none.glist = -1;
        beams({a, b, none});
    }
    double cutp[3] = {}, cutv[3] = {};
    double clr = 77;
};

TEST_F(Wendal, CutThroughTheDeepestCornerCrossingAtEitherEnd)
{
    const double r = std::sqrt(0.5);
    struct Row {
        int cuttype, seflg;
        double hp[3], hv[3];
        double cutp[3], cutv[3], clr;
    };
    const Row rows[] = {
        // A plane tilted about y beyond the end: cut type 2 keeps the edge 0-3
        // (along y) and the crossing line of corners 0 and 1: the plane itself,
        // moved 10 along its normal.
        {2, 1, {6100, 0, 0}, {-r, 0, -r}, {6100 - 10 * std::sqrt(2.0), 0, 0}, {-r, 0, -r}, 10 * std::sqrt(2.0)},
        // Other cut types keep the edge 0-1 (up the section) and the crossing
        // line of corners 0 and 3: square, through the deepest crossing.
        {3, 1, {6100, 0, 0}, {-r, 0, -r}, {6100 - 10 * std::sqrt(2.0) - 200, 0, 0}, {-1, 0, 0},
         200 + 10 * std::sqrt(2.0)},
        // The start, mirrored: again 200 into the beam from the plane.
        {3, 0, {-100, 0, 0}, {r, 0, -r}, {100, 0, 0}, {1, 0, 0}, 200},
        // A square plane: the joint's clearance.
        {3, 1, {6100, 0, 0}, {-1, 0, 0}, {6090, 0, 0}, {-1, 0, 0}, 10},
    };
    for (const Row& w : rows) {
        clr = 77;
        qor_haricut_wendal(w.cuttype, w.hp, w.hv, 0, w.seflg, cutp, cutv, &clr);
        expect_pt(cutp, w.cutp[0], w.cutp[1], w.cutp[2], 1e-9);
        expect_pt(cutv, w.cutv[0], w.cutv[1], w.cutv[2], 1e-12);
        EXPECT_NEAR(clr, w.clr, 1e-9) << w.cuttype << " " << w.seflg;
    }
}

TEST_F(Wendal, TypeElevenAndPlanesAlongTheBeam)
{
    // A type-11 joint moves the plane the other way: the cut lies beyond it.
    const double hp[3] = {6100, 0, 0}, square[3] = {-1, 0, 0};
    qor_haricut_wendal(3, hp, square, 1, 1, cutp, cutv, &clr);
    expect_pt(cutp, 6110, 0, 0);
    EXPECT_NEAR(clr, -10, 1e-9);
    // A plane along the beam, or a beam without a section: the end and the
    // axis into the beam, the clearance untouched.
    const double along[3] = {0, 1, 0};
    for (int hari : {0, 2}) {
        clr = 77;
        qor_haricut_wendal(3, hp, hari == 0 ? along : square, hari, 1, cutp, cutv, &clr);
        expect_pt(cutp, 6000, 0, 0);
        expect_pt(cutv, -1, 0, 0);
        EXPECT_EQ(clr, 77) << hari;
    }
    set3(cutp, 5, 5, 5);
    qor_haricut_wendal(3, hp, square, 9, 1, cutp, cutv, &clr);
    expect_pt(cutp, 5, 5, 5);
}

}  // namespace
