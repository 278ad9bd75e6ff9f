// Beam geometry helpers: roof faces and section turns, end reference
// offsets, joint positions and section values.
#include "libc/ntb/qor_ntb_beam.h"

#include "tests/libc/ntb_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using ntbtest::fill;

class BeamGeom : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::vector<T_kzm_touroku> r = ntbtest::group_registry(10);
        r[0].kindType2 = KZM_KJO_H;
        r[0].groupFlag = 1;  // one piece
        job.load(r);
        ntbtest::empty_tables();
    }
    void beams(const std::vector<T_kj_harih>& b) { fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, b); }
    ntbtest::Masters job;
};

// ---- Roof faces and section turns ------------------------------------------------------

TEST_F(BeamGeom, PointAgainstARoofFace)
{
    // A clockwise square 0..4000, closed.
    T_kj_inpYmen y{};
    const double sq[5][2] = {{0, 0}, {0, 4000}, {4000, 4000}, {4000, 0}, {0, 0}};
    y.tensu = 5;
    for (int i = 0; i < 5; ++i) {
        y.yzahyo[i][0] = sq[i][0];
        y.yzahyo[i][1] = sq[i][1];
        y.yzahyo[i][2] = 3000;
    }
    T_kj_inpYmen damaged = y;
    damaged.tensu = 40;  // more than the record holds: read as its 31 points
    fill(kj_inpYmen, inp_kanri, KJ_INPYMEN_MEMNO, {y, damaged});
    struct Row {
        double x, y;
        int code;
    };
    const Row rows[] = {{2000, 2000, 2}, {5000, 2000, 1}, {0, 2000, 3}, {0.5, 2000, 3}, {4000, 4000, 4}, {2000, -2, 1}};
    for (const Row& r : rows) {
        const double p[2] = {r.x, r.y};
        EXPECT_EQ(qor_yane_inout(0, p, 1.0), r.code) << r.x << " " << r.y;
    }
    const double p[2] = {2000, 2000};
    EXPECT_EQ(qor_yane_inout(2, p, 1.0), 1);  // no such face
    EXPECT_EQ(qor_yane_inout(-1, p, 1.0), 1);
    const double q[2] = {5000, 2000};
    EXPECT_EQ(qor_yane_inout(1, q, 1.0), 1);
}

// A clockwise square face x0..x0+4000, y0..y0+4000 at level 3000 with the given normal.
T_kj_inpYmen face(double x0, double y0, double ny, double nz)
{
    T_kj_inpYmen y{};
    const double sq[5][2] = {{0, 0}, {0, 4000}, {4000, 4000}, {4000, 0}, {0, 0}};
    y.tensu = 5;
    for (int i = 0; i < 5; ++i) {
        y.yzahyo[i][0] = y.kaizahyo[i][0] = x0 + sq[i][0];
        y.yzahyo[i][1] = y.kaizahyo[i][1] = y0 + sq[i][1];
        y.kaizahyo[i][2] = 3000;
    }
    y.menvec2[1] = ny;
    y.menvec2[2] = nz;
    return y;
}

// A level beam at 3000 along X from (x, y) to (x + 2000, y).
T_kj_harih level_beam(double x, double y, int enchoku = 0, bool yoko = false)
{
    T_kj_harih h{};
    h.glist = -1;
    h.zahyo[0][0] = x;
    h.zahyo[1][0] = x + 2000;
    h.zahyo[0][1] = h.zahyo[1][1] = y;
    h.zahmove[0][2] = h.zahmove[1][2] = 3000;
    h.enchoku = static_cast<std::int16_t>(enchoku);
    if (yoko) h.buzaiflg[0] = 0x04;
    return h;
}

TEST_F(BeamGeom, RoofAxesOfALevelBeam)
{
    // A slopes up towards +y... its normal (0, -0.6, 0.8); B beyond the ridge y = 4000 the other way; C beside A, as A.
    fill(kj_inpYmen, inp_kanri, KJ_INPYMEN_MEMNO, {face(0, 0, -0.6, 0.8), face(0, 4000, 0.6, 0.8), face(4000, 0, -0.6, 0.8)});
    T_kj_harih sloping = level_beam(1000, 2000);
    sloping.zahmove[1][2] = 3000.2;
    T_kj_harih just_level = level_beam(1000, 2000);
    just_level.zahmove[1][2] = 3000.1;
    T_kj_harih across = level_beam(3000, 2000, 3);  // midpoint at x = 4000, between A and C
    beams({level_beam(1000, 2000), sloping, level_beam(1000, 4000, 0), level_beam(1000, 4000, 2),
           level_beam(1000, 4000, 3), across, level_beam(1000, 2000, 0, true), level_beam(9000, 2000), just_level});
    const double u[3] = {1, 0, 0};
    struct Row {
        int hari, flg, result;
        double v[3], w[3];
    };
    const Row rows[] = {
        {0, 0, 1, {0, 0.8, 0.6}, {0, -0.6, 0.8}},  // inside A
        {1, 0, 0, {9, 9, 9}, {9, 9, 9}},           // not level: axes kept
        {8, 0, 1, {0, 0.8, 0.6}, {0, -0.6, 0.8}},  // 0.1 apart is still level
        {2, 0, 0, {9, 9, 9}, {9, 9, 9}},           // on the ridge, posture 0: no face
        {2, 1, 2, {0, 0.8, 0.6}, {0, -0.6, 0.8}},  // flg 1: the edge counts, A's normal
        {3, 0, 2, {0, 0.8, 0.6}, {0, -0.6, 0.8}},  // posture 2 takes the edge of A
        {4, 0, 0, {9, 9, 9}, {9, 9, 9}},           // posture 3 on a ridge of two slopes: not answered
        {5, 0, 2, {0, 0.8, 0.6}, {0, -0.6, 0.8}},  // posture 3 between parallel faces: A's normal
        {6, 0, 1, {0, -0.6, 0.8}, {0, -0.8, -0.6}},  // sideways: v along the normal
        {7, 0, 0, {9, 9, 9}, {9, 9, 9}},           // outside every face
    };
    for (const Row& r : rows) {
        double v[3] = {9, 9, 9}, w[3] = {9, 9, 9};
        EXPECT_EQ(qor_yane_kobari(r.hari, r.flg, u, v, w), r.result) << r.hari << " " << r.flg;
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(v[k], r.v[k], 1e-12) << r.hari << " v" << k;
            EXPECT_NEAR(w[k], r.w[k], 1e-12) << r.hari << " w" << k;
        }
    }
}

TEST_F(BeamGeom, SectionTurnAboutTheBeamAxis)
{
    T_kj_harih small{}, quarter{}, none{};
    small.rotang = 0.05;
    quarter.rotang = 90;
    beams({small, quarter, none});
    const double u[3] = {1, 0, 0};
    double v[3] = {0, 1, 0}, w[3] = {0, 0, 1};
    EXPECT_EQ(qor_hari_rotate(0, u, v, w), 0);
    EXPECT_EQ(v[1], 1);
    EXPECT_EQ(w[2], 1);
    EXPECT_EQ(qor_hari_rotate(2, u, v, w), 0);
    EXPECT_EQ(qor_hari_rotate(1, u, v, w), 1);
    // The new w is the old v reversed, the new v the old w.
    EXPECT_NEAR(w[0], 0, 1e-12);
    EXPECT_NEAR(w[1], -1, 1e-12);
    EXPECT_NEAR(w[2], 0, 1e-12);
    EXPECT_NEAR(v[0], 0, 1e-12);
    EXPECT_NEAR(v[1], 0, 1e-12);
    EXPECT_NEAR(v[2], 1, 1e-12);
}

// ---- Section values --------------------------------------------------------------------

T_kj_harilist girder2()
{
    // Kind 2: zone 0 on slot 0, zone 1 on slot 2, the centre on slot 1.
    T_kj_harilist g{};
    g.type = 2;
    const double depth[3] = {600, 400, 500};
    for (int n = 0; n < 3; ++n) {
        g.su[n].kcode = 101;
        g.size[n][0] = depth[n];
        g.size[n][1] = 200;
    }
    return g;
}

TEST_F(BeamGeom, StandardNumbersByZoneColumn)
{
    T_kj_harilist g = girder2(), other = girder2();
    for (int c = 0; c < 3; ++c) {
        g.kikaku[1][c] = static_cast<std::int16_t>(10 + c);
        g.bhwkikaku[0][c] = static_cast<std::int16_t>(20 + c);
        other.kikaku[1][c] = static_cast<std::int16_t>(30 + c);
    }
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {g, other});
    T_kj_harih h{};
    beams({h});
    EXPECT_EQ(qor_hari_kikaku(0, 0, 1, 0, -1), 10);
    EXPECT_EQ(qor_hari_kikaku(0, 2, 1, 0, -1), 11);  // the centre: middle column
    EXPECT_EQ(qor_hari_kikaku(0, 1, 1, 0, -1), 12);  // the end: last column
    EXPECT_EQ(qor_hari_kikaku(0, 1, 0, 1, -1), 22);
    EXPECT_EQ(qor_hari_kikaku(0, 2, 1, 0, 1), 31);   // another list entry
    EXPECT_EQ(qor_hari_kikaku(-1, 0, 1, 0, 1), 0);
    EXPECT_EQ(qor_hari_kikaku(0, 3, 1, 0, -1), 0);
    EXPECT_EQ(qor_hari_kikaku(0, 0, 2, 0, -1), 0);
}

TEST_F(BeamGeom, FlangeSizesOfTheEnds)
{
    T_kj_harilist g = girder2(), small = girder2(), pipe = girder2();
    g.su[0].s[3] = 2000;  // 200 mm
    g.su[2].s[3] = 1500;
    g.su[0].s[0] = 125;   // 12 mm, not 12.5
    g.su[2].s[0] = -125;  // truncated toward zero
    small.type = 3;
    small.su[0].s[3] = 1000;
    small.su[0].s[0] = 90;
    pipe.type = 3;
    pipe.su[0].kcode = 303;  // section type 3: no flange on a secondary beam
    pipe.su[0].s[3] = 1000;
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {g, small, pipe});
    T_kj_harih a{}, side{}, b{}, c{}, none{};
    side.buzaiflg[0] = 0x04;  // bit 5: sideways
    b.glist = 1;
    c.glist = 2;
    none.glist = -1;
    beams({a, side, b, c, none});
    double f[4];
    qor_hari_flnsize(0, f);
    EXPECT_EQ(std::vector<double>(f, f + 4), (std::vector<double>{200, 150, 12, -12}));
    qor_hari_flnsize(1, f);
    EXPECT_EQ(std::vector<double>(f, f + 4), (std::vector<double>{0, 0, 12, -12}));
    qor_hari_flnsize(2, f);
    EXPECT_EQ(std::vector<double>(f, f + 4), (std::vector<double>{100, 100, 9, 9}));
    qor_hari_flnsize(3, f);
    EXPECT_EQ(f[0], 0);
    qor_hari_flnsize(4, f);
    EXPECT_EQ(std::vector<double>(f, f + 4), (std::vector<double>{0, 0, 0, 0}));
}

TEST_F(BeamGeom, DepthSplitAboutTheLevelLine)
{
    T_kj_harilist plain = girder2(), haunch = girder2();
    haunch.htype = 1;  // a haunch at the start
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {plain, haunch});
    T_kj_harih even{}, dropped{}, h{}, own{};
    dropped.tawase = 1;
    h.glist = own.glist = 1;
    h.bhsei[0] = own.bhsei[0] = 600;
    own.osametype = 1;  // the piece's own haunch covers the start: the code is negated
    beams({even, dropped, h, own});
    struct Row {
        int hari, sec;
        double du, dl;
    };
    const Row rows[] = {
        {0, 0, 300, 300}, {0, 1, 250, 250},  // split evenly
        {1, 0, 200, 400},                    // dropped: the centre depth 400 halves above
        {2, 0, 200, 400},                    // a depth-changing haunch
        {3, 0, 300, 300},                    // negated: the end's own section 600
    };
    for (const Row& r : rows) {
        double du = -1, dl = -1;
        qor_harisei(r.hari, r.sec, &du, &dl);
        EXPECT_DOUBLE_EQ(du, r.du) << r.hari << " " << r.sec;
        EXPECT_DOUBLE_EQ(dl, r.dl) << r.hari << " " << r.sec;
    }
}

TEST_F(BeamGeom, OuterDiaphragmAtAnOddSizeEnd)
{
    T_kj_diadetail outer{}, thin{}, k12{}, inner{};
    outer.type = 2;
    outer.t = 12;
    thin.type = 4;
    thin.t = 0.05;
    k12.type = 12;
    inner.type = 1;
    fill(kj_diadetail, inp_kanri, KJ_DIADETAIL_MEMNO, {outer, thin, k12, inner});
    const int kinds[4][2] = {{1, 1}, {0, 0}, {2, 0}, {0, 0}};
    for (int d = 0; d < 4; ++d) {
        int kind = -1;
        EXPECT_EQ(qor_dia_inout(d, &kind), kinds[d][1]) << d;
        EXPECT_EQ(kind, kinds[d][0]) << d;
    }
    T_kj_harih h{};
    h.ikeide[0][1] = 1;
    h.ikeideD[1][0] = 1;
    h.diadtp[0][0] = 0;
    h.diadtp[1][1] = 1;
    h.diadtp[0][1] = 0;  // no mark on the lower flange at the start
    h.diadtp[1][0] = -1;
    beams({h});
    EXPECT_EQ(qor_hari_ikeidia(0, 0, 0), 1);
    EXPECT_EQ(qor_hari_ikeidia(0, 0, 1), 0);
    EXPECT_EQ(qor_hari_ikeidia(0, 1, 1), 0);  // a thin plate is no outer diaphragm
    EXPECT_EQ(qor_hari_ikeidia(0, 1, 0), 0);
    EXPECT_EQ(qor_hari_ikeidia(0, 2, 0), 0);
    EXPECT_EQ(qor_hari_ikeidia(0, 0, 2), 0);
    EXPECT_EQ(qor_hari_ikeidia(-1, 0, 0), 0);
}

// Two straight beams joined end to end at x = 3000: a runs 0..3000 with the
// joint at its end, b 3000..6000 with the joint at its start.
TEST_F(BeamGeom, CombinedRecordOfAJoinedPair)
{
    T_kj_harih a{}, b{}, odd{}, lone{};
    a.setgo = 2;
    a.etorif[3] = 1;
    a.splatu[0] = 90;
    a.splatu[1] = 120;
    const double ax[4] = {100, 1000, 2000, 2900}, bx[4] = {3100, 4000, 5000, 5900};
    for (int i = 0; i < 4; ++i) {
        a.cntz[i][0] = ax[i];
        b.cntz[i][0] = bx[i];
    }
    a.zahyo[1][0] = 3000;
    a.zahyo[2][0] = 1500;
    b.zahyo[0][0] = 3000;
    b.zahyo[1][0] = 6000;
    b.zahyo[2][0] = 4500;
    for (int e = 0; e < 2; ++e) {
        a.buzaiz[e][0][0] = b.buzaiz[e][0][0] = 1;
        a.buzaiz[e][2][2] = b.buzaiz[e][2][2] = 1;
    }
    a.buzaiz[1][1][1] = 5;  // marks the end's axes
    b.setgo = -1;
    b.storif[3] = 0;
    odd.setgo = 3;
    lone.setgo = 1;
    lone.storif[3] = -1;
    beams({a, b, odd, lone});
    for (int hari : {0, 1}) {
        T_kj_harih r{};
        ASSERT_EQ(qor_hari_StoG(hari, &r), 0);
        EXPECT_EQ(r.setgo, 0);
        EXPECT_EQ(r.gplatu[0], 90);
        EXPECT_EQ(r.gplatu[1], 120);
        EXPECT_EQ(r.cntz[0][0], 2000);
        EXPECT_EQ(r.cntz[1][0], 2900);
        EXPECT_EQ(r.cntz[2][0], 3100);
        EXPECT_EQ(r.cntz[3][0], 4000);
        EXPECT_EQ(r.zahyo[0][0], 1500);
        EXPECT_EQ(r.zahyo[1][0], 6000);
        EXPECT_EQ(r.zahyo[2][0], 3000);
        EXPECT_EQ(r.buzaiz[0][1][1], 5);  // a's end axes start the combined beam
        EXPECT_EQ(r.buzaiz[1][0][0], 1);
    }
    T_kj_harih untouched{};
    untouched.setgo = 7;
    EXPECT_EQ(qor_hari_StoG(2, &untouched), 1);
    EXPECT_EQ(untouched.setgo, 7);
    EXPECT_EQ(qor_hari_StoG(3, &untouched), 1);
    EXPECT_EQ(untouched.setgo, 7);
}

// ---- End reference offsets -------------------------------------------------------------

// A beam from (0, 0) to (3000, 4000) whose centre line stops 100 short of
// each grid point.
T_kj_harih diagonal()
{
    T_kj_harih h{};
    h.glist = -1;
    h.zahyo[1][0] = 3000;
    h.zahyo[1][1] = 4000;
    h.cntz[0][0] = 60;
    h.cntz[0][1] = 80;
    h.cntz[3][0] = 2940;
    h.cntz[3][1] = 3920;
    for (int e = 0; e < 2; ++e) {
        h.buzaiz[e][0][0] = 0.6;
        h.buzaiz[e][0][1] = 0.8;
    }
    return h;
}

TEST_F(BeamGeom, GridPointOffsetAlongAnAxis)
{
    T_kj_harih along_y{};
    along_y.zahyo[1][1] = 5000;
    along_y.cntz[0][1] = 100;
    along_y.cntz[3][1] = 4900;
    along_y.buzaiz[0][0][1] = along_y.buzaiz[1][0][1] = 1;
    beams({diagonal(), along_y});
    double rl = 0;
    qor_harikijun(0, 0, &rl);
    EXPECT_NEAR(rl, -100, 1e-9);
    qor_harikijun(0, 1, &rl);
    EXPECT_NEAR(rl, -100, 1e-9);
    struct Row {
        int cmuki, hari, tanb;
        double rl;
    };
    const Row rows[] = {
        {0, 0, 0, -60}, {1, 0, 0, -80},  // the start along X and along Y
        {0, 0, 1, 60},  {7, 0, 1, 80},   // the end, still in the start-to-end sense
        {1, 1, 0, -100}, {0, 1, 0, 0},   // no extent along X: 0
    };
    for (const Row& r : rows) {
        qor_harikijunXY(r.cmuki, r.hari, r.tanb, &rl);
        EXPECT_NEAR(rl, r.rl, 1e-9) << r.cmuki << " " << r.hari << " " << r.tanb;
    }
}

// ---- Joint positions -------------------------------------------------------------------

// A beam along X from (0, 0) to (6000, 0), centre line from c0 to 6000 - c1,
// with joints (code, distance, pair value).
struct J {
    int code;
    double d;
    int pair;
};
T_kj_harih jointed(std::vector<J> joints, double c0 = 0, double c1 = 0)
{
    T_kj_harih h{};
    h.glist = -1;
    h.zahyo[1][0] = 6000;
    h.zahyo[2][0] = 3000;
    h.cntz[0][0] = c0;
    h.cntz[1][0] = h.cntz[2][0] = 3000;
    h.cntz[3][0] = 6000 - c1;
    h.buzaiz[0][0][0] = h.buzaiz[1][0][0] = 1;
    h.jointc = static_cast<std::int16_t>(joints.size());
    for (std::size_t i = 0; i < joints.size() && i < 4; ++i) {
        h.jtype[i] = static_cast<std::int16_t>(joints[i].code);
        h.joint[i] = joints[i].d;
        h.jntpair[i][0] = static_cast<std::int16_t>(joints[i].pair);
        h.jntpair[i][1] = static_cast<std::int16_t>(-joints[i].pair);
    }
    return h;
}

TEST_F(BeamGeom, JointListsFromTheStoredCodes)
{
    T_kj_harih five = jointed({{12, 100, 1}, {12, 200, 2}, {12, 300, 3}, {12, 400, 4}});
    five.jointc = 5;
    T_kj_harih minus = five;
    minus.jointc = -1;
    // At 60 degrees to X: (0, 0) to (3000, 5196.15...), faces 100 inside each end.
    T_kj_harih slope = jointed({{111, 400, 1}});
    const double c = 0.5, s60 = std::sqrt(3.0) / 2;
    slope.zahyo[1][0] = 6000 * c;
    slope.zahyo[1][1] = 6000 * s60;
    slope.cntz[3][0] = 6000 * c;
    slope.cntz[3][1] = 6000 * s60;
    slope.buzaiz[0][0][0] = slope.buzaiz[1][0][0] = c;
    slope.buzaiz[0][0][1] = slope.buzaiz[1][0][1] = s60;
    slope.face[0][0] = 100;
    T_kj_harih along_y = jointed({{112, 700, 1}});
    along_y.zahyo[1][0] = 0;
    along_y.zahyo[1][1] = 6000;
    along_y.cntz[3][0] = 0;
    along_y.cntz[3][1] = 6000;
    along_y.buzaiz[0][0][0] = along_y.buzaiz[1][0][0] = 0;
    along_y.buzaiz[0][0][1] = along_y.buzaiz[1][0][1] = 1;
    beams({jointed({{22, 500, 1}, {12, 500, 2}, {12, 500, 3}, {11, 200, 4}}), jointed({{12, 500, 1}}, 150, 0), five,
           minus, slope, along_y});
    int nj = -1;
    double len[4];
    int info[4][2];
    int jse[4];
    qor_harijntsort2(0, &nj, len, info);
    ASSERT_EQ(nj, 4);
    // From the end, 500 is 5500; the two at 500 keep their stored order.
    EXPECT_EQ(std::vector<double>(len, len + 4), (std::vector<double>{200, 500, 500, 5500}));
    EXPECT_EQ((std::vector<int>{info[0][0], info[1][0], info[2][0], info[3][0], info[3][1]}),
              (std::vector<int>{4, 2, 3, 1, -1}));
    qor_harijntsort4(0, &nj, len, jse, info);
    EXPECT_EQ(std::vector<int>(jse, jse + 4), (std::vector<int>{0, 0, 0, 1}));
    // A centre line starting 150 inside the grid point.
    qor_harijntsort2(1, &nj, len, info);
    EXPECT_DOUBLE_EQ(len[0], 500);
    qor_harijntsort4(1, &nj, len, jse, info);
    EXPECT_DOUBLE_EQ(len[0], 350);
    for (int b : {2, 3}) {
        qor_harijntsort2(b, &nj, len, info);
        EXPECT_EQ(nj, 0);
        EXPECT_EQ(std::vector<double>(len, len + 4), std::vector<double>(4, 0.0));
        EXPECT_EQ(info[0][0], 0);
        qor_harijntsort4(b, &nj, len, jse, info);
        EXPECT_EQ(nj, 0);
        qor_harijntsort5(0, b, &nj, len, info);
        EXPECT_EQ(nj, 0);
    }
    // Measured along X on a beam at 60 degrees: 400 / cos 60 = 800, then the far face 100.
    qor_harijntsort2(4, &nj, len, info);
    EXPECT_NEAR(len[0], 900, 1e-9);
    qor_harijntsort5(0, 4, &nj, len, info);  // back along X from the start grid point
    EXPECT_NEAR(len[0], 450, 1e-9);
    qor_harijntsort5(1, 4, &nj, len, info);
    EXPECT_NEAR(len[0], 900 * s60, 1e-9);
    // Along X on a beam along Y: unchanged; and across the axis the along-beam distance.
    qor_harijntsort2(5, &nj, len, info);
    EXPECT_DOUBLE_EQ(len[0], 700);
    qor_harijntsort5(0, 5, &nj, len, info);
    EXPECT_DOUBLE_EQ(len[0], 700);
}

TEST_F(BeamGeom, JointClassesAndSlopedLengths)
{
    T_kj_harilist girder{}, cant{}, small{};
    girder.type = 1;
    cant.type = 5;
    small.type = 3;
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {girder, cant, small});
    T_kj_harih three = jointed({{12, 1000, 0}, {12, 3000, 0}, {12, 5000, 0}});
    T_kj_harih four = jointed({{12, 1000, 0}, {12, 2000, 0}, {12, 4000, 0}, {12, 5000, 0}});
    T_kj_harih c4 = four, s2 = jointed({{12, 1000, 0}, {12, 5000, 0}});
    three.glist = four.glist = 0;
    c4.glist = 1;
    s2.glist = 2;
    // A gable whose apex lies at 3000: joints exactly at it and 10 past it.
    T_kj_harih gable = jointed({{12, 3000, 0}, {12, 3010, 0}});
    gable.glist = 0;
    gable.buzaiflg[0] = 0x08;
    // Slope of the end element: 3 in 4.
    gable.buzaiz[1][0][0] = 0.8;
    gable.buzaiz[1][0][2] = -0.6;
    beams({three, four, c4, s2, gable});
    struct Row {
        int hari, gas;
        std::vector<int> jpos;
    };
    const Row rows[] = {
        {0, 0, {0, 1, 10}}, {1, 0, {0, 1, 11, 10}},
        {2, 0, {0, 1, 11, 11}},  // cantilever: from the end exactly after the second
        {3, 0, {1, 11}},         // secondary beam: all centre joints
        {4, 1, {0, 10}},
    };
    for (const Row& r : rows) {
        int nj = 0;
        double jnt[4], sl[4], rl[4];
        int jpos[4];
        qor_harijntpos(r.hari, r.gas, &nj, jnt, jpos, sl, rl);
        ASSERT_EQ(nj, static_cast<int>(r.jpos.size())) << r.hari;
        EXPECT_EQ(std::vector<int>(jpos, jpos + nj), r.jpos) << r.hari;
    }
    int nj = 0;
    double jnt[4], sl[4], rl[4];
    int jpos[4];
    qor_harijntpos(0, 0, &nj, jnt, jpos, sl, rl);
    EXPECT_DOUBLE_EQ(sl[2], 1000);  // from the end node
    EXPECT_DOUBLE_EQ(rl[2], 1000);
    qor_harijntpos(4, 1, &nj, jnt, jpos, sl, rl);
    EXPECT_DOUBLE_EQ(sl[1], 2990);
    EXPECT_NEAR(rl[1], 2990 / 0.8, 1e-9);
}

}  // namespace
