// Beam helpers measured along a beam: plan lengths, parallel beams, point
// offsets and the position of a point on a beam.
#include "tests/libc/ntb_beamline_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace beamlinetest;
using ntbtest::fill;

// ---- Plan lengths, parallel beams and point offsets -------------------------------------

TEST_F(BeamLine, PlanLengthsAlongOneAxis)
{
    const double a[3] = {100, 200, 0}, b[3] = {3100, 4200, 0};
    T_kj_harih diag = straight(a, b);
    set3(diag.cntz[1], 1600, 2200, 0);
    beams({diag, along_x(5000)});
    double bzl = -1, gsl = -7;
    EXPECT_EQ(qor_harifuseLXY(0, 0, 0, &bzl, &gsl), 0);
    EXPECT_NEAR(bzl, 3000, 1e-9);
    EXPECT_EQ(gsl, -7);  // no gable asked: left as it was
    EXPECT_EQ(qor_harifuseLXY(1, 0, 1, &bzl, &gsl), 0);
    EXPECT_NEAR(bzl, 4000, 1e-9);
    EXPECT_NEAR(gsl, 2000, 1e-9);
    EXPECT_EQ(qor_harifuseLXY(1, 1, 0, &bzl, &gsl), 0);  // along X measured on y
    EXPECT_NEAR(bzl, 0, 1e-9);
    bzl = -1;
    EXPECT_EQ(qor_harifuseLXY(0, -1, 0, &bzl, &gsl), -1);
    EXPECT_EQ(qor_harifuseLXY(0, 9, 0, &bzl, &gsl), -1);
    EXPECT_EQ(bzl, -1);
}

TEST_F(BeamLine, ParallelBeams)
{
    T_kj_harih base = along_x(6000);
    T_kj_harih par = along_x(4000, 0, {}, 1000);  // parallel, 1000 to the side
    T_kj_harih skew = along_x(4000, 0, {}, 1000);
    skew.cntz[1][1] = skew.cntz[3][1] = 1050;  // its far point 50 off the line
    T_kj_harih high = par;
    high.zahmove[0][2] = high.zahmove[1][2] = 3000;  // another storey
    T_kj_harih sits = base;
    sits.nosetori[1] = 1;
    // hari2's last element faces p when its ends are at equal distances:
    // a gable whose first element is skewed but whose last is parallel.
    T_kj_harih g = along_x(4000, 0, {}, 1000);
    g.buzaiflg[0] = 0x08;
    g.zahyo[0][0] = 6000 - 2000;  // both ends 2000 + ... from p = (6000, 0) in x
    g.zahyo[1][0] = 6000 + 2000;
    set3(g.cntz[0], 0, 1000, 0);
    set3(g.cntz[1], 2000, 1500, 0);
    set3(g.cntz[2], 2000, 1000, 0);
    set3(g.cntz[3], 4000, 1000, 0);
    beams({base, par, skew, high, sits, g});
    struct Row {
        int h1, e1, h2;
        double alw;
        int want;
    };
    const Row rows[] = {
        {0, 0, 1, 1.0, 1},  {0, 1, 1, 1.0, 1},                      // both ends of a parallel pair
        {0, 0, 2, 10.0, 0}, {0, 0, 2, 60.0, 1},                     // off by 50: within alw only when alw > 50
        {0, 0, 3, 1.0, 1},  {4, 1, 3, 1.0, 2}, {4, 0, 3, 1.0, 1},  // other level counts where the end sits on it
        {0, 1, 5, 1.0, 1},                                          // equal distances: the last element
        {0, 0, 9, 1.0, 0},  {-1, 0, 1, 1.0, 0},
    };
    for (const Row& r : rows) EXPECT_EQ(qor_hariHeikou(r.h1, r.e1, r.h2, r.alw), r.want) << r.h1 << r.e1 << r.h2;
}

TEST_F(BeamLine, ParallelToTheTangentOfACurvedBeam)
{
    // A half circle from (0, 0) over (1000, 1000) to (2000, 0): at its end it runs along Y.
    const double a[3] = {0, 0, 0}, b[3] = {2000, 0, 0};
    T_kj_harih arc = straight(a, b);
    set3(arc.dzahyo[2], 1000, 1000, 0);
    arc.buzaiflg[2] = 0x02;  // curved
    T_kj_harih chord = straight(a, b);
    const double c[3] = {2100, 500, 0}, d[3] = {2100, 3000, 0};
    beams({arc, chord, straight(c, d)});
    EXPECT_EQ(qor_hariHeikou(0, 1, 2, 1.0), 1);
    EXPECT_EQ(qor_hariHeikou(1, 1, 2, 1.0), 0);
}

TEST_F(BeamLine, PointOffsets)
{
    T_kj_harih s = along_x(5000);
    set3(s.zahmove[0], 1, 2, 3);
    set3(s.zahmove[1], 4, 5, 6);
    set3(s.zahmove[2], 7, 8, 9);
    T_kj_harih g = s;
    g.buzaiflg[0] = 0x08;
    beams({s, g});
    double v[3][3];
    EXPECT_EQ(qor_hari_ZahMoveAll(0, v), 0);
    EXPECT_EQ(v[1][2], 6);
    EXPECT_EQ(v[2][0], 0);  // a straight beam has no middle offset
    EXPECT_EQ(qor_hari_ZahMoveAll(1, v), 0);
    EXPECT_EQ(v[2][2], 9);
    EXPECT_EQ(qor_hari_ZahMoveAll(-1, v), 1);
    EXPECT_EQ(v[0][0], 0);
    double one[3] = {-5, -5, -5};
    EXPECT_EQ(qor_hari_ZahMoveSec(-1, 0, one), 1);
    EXPECT_EQ(qor_hari_ZahMoveSec(0, 3, one), 1);
    EXPECT_EQ(one[0], -5);
    T_kj_inphari in{};
    set3(in.xzahyo[2], 10, 20, 30);
    set3(in.xofs[2], 1, -2, 3);
    set3(in.xofs[0], 5, 0, 0);
    double moved[3][3];
    EXPECT_EQ(qor_hari_ZahMove(in, moved), 0);
    expect_vec(moved[2], 11, 18, 33, "middle moved");
    expect_vec(moved[0], 5, 0, 0, "start moved");
    double len = -1;
    EXPECT_EQ(qor_hari_ToriaiArea(0, &len), 0);
    EXPECT_EQ(len, 0);  // no common settings
    T_kj_comspec spec{};
    spec.area_len[0] = 3005;
    fill(kj_comspec, inp_kanri, KJ_COMSPEC_MEMNO, {spec});
    qor_hari_ToriaiArea(-4, &len);
    EXPECT_NEAR(len, 300.5, 1e-9);
}

TEST_F(BeamLine, MidpointOfAGableIsPerElement)
{
    T_kj_harih g = gable(4000, 10000);
    beams({along_x(3000, 0, {}, 5000), g});
    int hon = -1;
    const double second[3] = {7000, 0, 250};
    const double whole[3] = {5000, 0, 0};
    EXPECT_EQ(qor_hari_FindMidPntX(1, second, &hon), 1);
    EXPECT_EQ(hon, 1);
    EXPECT_EQ(qor_hari_FindMidPntX(1, whole, &hon), -1);
    EXPECT_EQ(qor_hari_JudgeMidPntX(g, whole, &hon, 0), 1);
}

TEST_F(BeamLine, MidpointOfAColumnIsBetweenFootAndHead)
{
    T_kj_hashirah other{}, c{};
    set3(other.endp[1], 0, 0, 3000);
    set3(c.endp[0], 1000, 0, 0);
    set3(c.endp[1], 1000, 0, 4000);
    set3(c.zahyo[1], 1000, 0, 8000);  // the plan position's points are not its axis
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {other, c});
    const double mid[3] = {1000.1, 0, 2000}, off[3] = {1000, 0, 4000};
    EXPECT_EQ(qor_colm_FindMidPntX(1, mid), 1);
    EXPECT_EQ(qor_colm_FindMidPntX(1, off), -1);
    EXPECT_EQ(qor_colm_JudgeMidPntX(c, mid), 0);
}

// ---- Position of a point on a beam ------------------------------------------------------

TEST_F(BeamLine, PositionCodesOfAGirder)
{
    T_kj_harih g1 = along_x(6000, 1, {1000, 5000});
    T_kj_harih g4 = along_x(8000, 1, {1000, 3000, 5000, 7000});
    T_kj_harih small = along_x(6000, 3, {2000, 4000});
    T_kj_harih cant = along_x(6000, 5, {1000, 3000, 5000});
    T_kj_harih six = along_x(6000, 6, {2000});
    beams({g1, g4, small, cant, six});
    struct Row {
        int hari;
        double x;
        int want;
    };
    const Row rows[] = {
        {0, 3000, 20}, {0, 500, 0},    {0, 5500, 10},  {0, 999.95, 20},  // within 0.1 of a joint: centre
        {1, 2000, 20}, {1, 4000, 21},  {1, 6000, 22},  {1, 3000.05, 20},
        {2, 1000, 20}, {2, 3000, 21},  {2, 5000, 22},  {2, 4000, 21},  // small beams: centre pieces only
        {3, 1000.1, 0}, {3, 2000, 20}, {3, 4000, 21},  {3, 5500, 22},
        {4, 1000, 0},  {4, 3000, 10},  {-1, 0, -1},    {9, 0, -1},
    };
    for (const Row& r : rows) {
        const double p[3] = {r.x, 30, 700};  // off the line: projected
        EXPECT_EQ(qor_haripos_zone(r.hari, p), r.want) << r.hari << " " << r.x;
    }
}

TEST_F(BeamLine, PositionCodesOfAGable)
{
    T_kj_harih g = gable(4000, 10000, 1, {1000, 9000});
    g.gplatu[0] = 120;
    T_kj_harih g3 = gable(4000, 10000, 1, {1000, 2500, 9000});
    g3.gplatu[0] = 120;
    T_kj_harih joined = gable(4000, 10000, 3);
    joined.setgo = 1;
    joined.splatu[0] = 160;
    T_kj_harih joined_end = joined;
    joined_end.setgo = 2;
    joined_end.splatu[1] = 160;
    beams({g, g3, joined, joined_end});
    struct Row {
        int hari;
        double x;
        int want;
    };
    const Row rows[] = {
        {0, 4005, 50}, {0, 4100, 40}, {0, 3000, 30}, {0, 3994.0, 30},  // the apex plate is 12 wide
        {1, 2000, 30}, {1, 3000, 31}, {1, 6000, 40},                   // three joints: a second start piece
        {2, 5, 2},     {2, 9, 30},    {2, 9995, 40},                   // the joining plate at the start
        {3, 9995, 12}, {3, 5, 30},
    };
    for (const Row& r : rows) {
        const double p[3] = {r.x, 0, 0};
        EXPECT_EQ(qor_haripos_zone(r.hari, p), r.want) << r.hari << " " << r.x;
    }
}

// A girder with joints at 1000 and 5000, end faces 150 and haunches 300 at
// both ends: the bracket's haunch zone reaches 450 from either grid point.
// With a list level offset of 100 the haunch proper reaches 250.
TEST_F(BeamLine, BracketAndHaunchCodesOfTheEnds)
{
    T_kj_harilist plain = hlist(600, 400, 600), offset = plain, flat = hlist(400, 400, 400);
    plain.htype = offset.htype = 3;  // haunches at both ends
    plain.desnpV[0] = plain.desnpV[1] = 0;
    offset.desnpV[0] = offset.desnpV[1] = 100;
    flat.desnpV[0] = flat.desnpV[1] = 100;
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {plain, offset, flat});
    std::vector<T_kj_harih> b;
    for (int g = 0; g < 3; ++g) {
        T_kj_harih h = along_x(6000, 1, {1000, 5000});
        h.glist = static_cast<std::int16_t>(g);
        for (int e = 0; e < 2; ++e) {
            h.face[e][2] = 150;
            h.hunch[e] = 300;
        }
        b.push_back(h);
    }
    beams(b);
    struct Row {
        int hari;
        double x;
        int want;
    };
    const Row rows[] = {
        {0, 400, 0},  {0, 449.95, 0}, {0, 500, 1},  {0, 200, 0},   {0, 3000, 20},  // no level offset: no haunch code
        {0, 5600, 10}, {0, 5500, 11},
        {1, 200, 3},  {1, 400, 0},    {1, 500, 1},  {1, 5800, 13}, {1, 5600, 10}, {1, 5500, 11},
        {2, 200, 0},  {2, 500, 1},    {2, 5800, 10},  // no haunch in the list
        {-1, 0, -1},
    };
    for (const Row& r : rows) {
        const double p[3] = {r.x, 40, 0};
        EXPECT_EQ(qor_haripos(r.hari, p), r.want) << r.hari << " " << r.x;
    }
}

TEST_F(BeamLine, PositionOfACrossingBeamEnd)
{
    T_kj_harih g = gable(4000, 10000, 3);
    g.gplatu[0] = 120;
    auto beam = [](double x0, double y0, double x1, double y1) {
        const double a[3] = {x0, y0, 0}, b[3] = {x1, y1, 0};
        return straight(a, b, 3);
    };
    beams({g, along_x(6000, 1, {1000, 5000}), beam(4000, -3000, 4000, 0), beam(2000, -2000, 4000, 0),
           beam(6000, -2000, 4000, 0), beam(4000, 0, 4000, 3000), beam(2000, -3000, 2000, 0),
           beam(3000, 3000, 3000, 0)});
    struct Row {
        int hari, kousa, seflg, want;
    };
    const Row rows[] = {
        {0, 2, 1, 50}, {0, 5, 0, 50},  // square to the gable at its apex: the apex plate
        {0, 3, 1, 30}, {0, 4, 1, 40},  // skewed at the apex: the half it comes from
        {0, 6, 1, 30}, {1, 7, 1, 20},  // elsewhere: the code of its end point
        {0, 3, 0, 40},  // its far end: the line still meets the apex, the half turns
        {-1, 2, 1, -1}, {0, 2, 2, -1},
    };
    for (const Row& r : rows) EXPECT_EQ(qor_hari_kpos(r.hari, r.kousa, r.seflg), r.want) << r.kousa << " " << r.seflg;
}

TEST_F(BeamLine, ZoneOnTheGridLine)
{
    beams({along_x(6000, 1, {1000, 5000}), along_x(6000, 4), along_x(6000, 3), along_x(6000, 5, {2000}),
           along_x(6000, 6, {2000})});
    struct Row {
        int hari;
        double x;
        int want;
    };
    const Row rows[] = {
        {0, 999, 0}, {0, 1000, 2}, {0, 5000, 2}, {0, 5001, 1},  // strict: a point on a joint is centre
        {1, 5900, 0}, {2, 100, 2}, {3, 2000, 0}, {3, 2001, 2}, {4, 2000, 0}, {4, 2001, 1},
    };
    for (const Row& r : rows) {
        const double p[3] = {r.x, 0, 0};
        int zone = -1;
        qor_inpharipos(r.hari, p, &zone);
        EXPECT_EQ(zone, r.want) << r.hari << " " << r.x;
    }
    int zone = 7;
    const double p[3] = {0, 0, 0};
    qor_inpharipos(-1, p, &zone);
    EXPECT_EQ(zone, 7);
}

// ---- Beam reference points --------------------------------------------------------------

TEST_F(BeamLine, FlangePointsAtTheEnds)
{
    T_kj_harilist even = hlist(400, 400, 400), covered = even, haunch = hlist(600, 400, 400), lower = haunch;
    covered.cover = 1;
    covered.covert = 45;  // 4.5 mm
    haunch.htype = 1;     // a depth haunch at the start
    lower.htype = 11;     // ... keeping the lower faces flush
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {even, covered, haunch, lower});
    T_kj_harih a = listed(0), upside = listed(0), side = listed(0);
    upside.udflg = 1;
    side.buzaiflg[0] = 0x04;
    beams({a, upside, side, listed(1), listed(2), listed(3)});
    struct Row {
        int hari, udflg, seflg, soto;
        double y, z;
    };
    const Row rows[] = {
        {0, 0, 0, 0, 0, 1188}, {0, 1, 0, 5, 0, 800}, {0, 0, 1, 2, 0, 1194}, {0, 1, 1, 0, 0, 812},
        {1, 0, 0, 0, 0, 812},                            // upside down: the depth axis turns
        {2, 0, 0, 0, -4.5, 1000}, {2, 10, 0, 0, 100, 1000}, {2, 11, 1, 0, -100, 1000},  // sideways
        {3, 0, 0, 0, 0, 1188}, {3, 0, 0, 5, 0, 1204.5}, {3, 1, 0, 1, 0, 795.5},          // cover plates
        {3, 1, 0, 11, 0, 800}, {3, 0, 0, 12, 0, 1194},                                  // ... ignored
        {4, 1, 0, 5, 0, 600},  {4, 0, 0, 5, 0, 1200}, {4, 1, 1, 5, 0, 800},            // upper faces flush
        {5, 1, 0, 5, 0, 800},  {5, 0, 0, 5, 0, 1400},                                  // lower faces flush
    };
    for (const Row& r : rows) {
        double pt[3] = {-1, -1, -1};
        qor_hari_point(r.hari, r.udflg, r.seflg, r.soto, pt);
        EXPECT_NEAR(pt[0], r.seflg == 0 ? 0 : 6000, 1e-9) << r.hari << " " << r.udflg << " " << r.soto;
        EXPECT_NEAR(pt[1], r.y, 1e-9) << r.hari << " " << r.udflg << " " << r.soto;
        EXPECT_NEAR(pt[2], r.z, 1e-6) << r.hari << " " << r.udflg << " " << r.soto;
    }
    double pt[3] = {-1, -1, -1};
    qor_hari_point(-1, 0, 0, 0, pt);
    qor_hari_point(0, 0, 2, 0, pt);
    EXPECT_EQ(pt[0], -1);
}

TEST_F(BeamLine, FlangePointsAtAPosition)
{
    T_kj_harilist haunch = hlist(600, 400, 400), lower = haunch;
    haunch.htype = 1;
    lower.htype = 11;
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {haunch, lower});
    beams({listed(0), listed(1)});
    struct Row {
        int hari, udflg, pos, soto, mode;
        double x, z;
    };
    const Row rows[] = {
        {0, 0, 20, 0, 0, 0, 1188},   {0, 1, 20, 1, 0, 0, 800},    // the centre: symmetric
        {0, 1, 0, 1, 0, 0, 600},     {0, 0, 0, 1, 0, 0, 1200},    // the haunched end
        {0, 1, 1, 1, 0, 0, 800},     {0, 1, 1, 0, 0, 0, 812},     // past the haunch: centre depth
        {0, 1, 0, 1, 1, 0, 800},                                  // mode 1: the centre depth
        {0, 1, 10, 1, 0, 6000, 800},                              // the plain end
        {1, 0, 0, 1, 0, 0, 1400},    {1, 0, 1, 1, 0, 0, 1200},   {1, 1, 0, 1, 0, 0, 800},
    };
    for (const Row& r : rows) {
        double pt[3] = {-1, -1, -1}, w[3] = {};
        qor_hari_Fpoint(r.hari, r.udflg, r.pos, r.soto, pt, w, r.mode);
        EXPECT_NEAR(pt[0], r.x, 1e-9) << r.hari << " " << r.udflg << " " << r.pos;
        EXPECT_NEAR(pt[2], r.z, 1e-6) << r.hari << " " << r.udflg << " " << r.pos;
        EXPECT_EQ(w[2], 1);
    }
}

TEST_F(BeamLine, BeyondTheFirstElement)
{
    beams({gable(4000, 10000)});
    const double at[3] = {4000, 300, 0}, past[3] = {4000.01, -300, 0}, before[3] = {-5, 0, 0};
    EXPECT_EQ(qor_hari_toppos(0, at), 0);
    EXPECT_EQ(qor_hari_toppos(0, past), 1);
    EXPECT_EQ(qor_hari_toppos(0, before), 0);
    EXPECT_EQ(qor_hari_toppos(-1, past), 0);
}

// ---- Section axes -------------------------------------------------------------------------

TEST_F(BeamLine, BaseAxesAndSectionTurns)
{
    // Kind 3 entries of group 8 (angles) and of group 1.
    T_kj_harilist angle = hlist(400, 400, 400), plain = angle;
    angle.type = plain.type = 3;
    for (auto& su : angle.su) su.kcode = 8;
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {angle, plain});
    T_kj_harih level = along_x(6000), side8 = listed(0), side1 = listed(1), ud8 = listed(0), ud8side = listed(0);
    side8.buzaiflg[0] = side1.buzaiflg[0] = ud8side.buzaiflg[0] = 0x04;
    ud8.udflg = ud8side.udflg = 1;
    beams({level, side8, side1, ud8, ud8side});
    ASSERT_EQ(qor_hari_group(1, -1), 8);
    const double x[3] = {1, 0, 0}, up[3] = {0, 0, 1}, down[3] = {0, 0, -1};
    double v[3], w[3];
    qor_harikoubai(0, -1, 0, up, v, w);
    expect_vec(v, 1, 0, 0, "vertical v");
    expect_vec(w, 0, 1, 0, "vertical w");
    qor_harikoubai(0, -1, 0, down, v, w);
    expect_vec(v, -1, 0, 0, "downward v");
    expect_vec(w, 0, 1, 0, "downward w");
    qor_harikoubai(0, -1, 0, x, v, w);
    expect_vec(v, 0, 1, 0, "level v");
    expect_vec(w, 0, 0, 1, "level w");
    qor_harikoubai(1, -1, 0, x, v, w);  // sideways angle: v = -w, w = v of the base
    expect_vec(v, 0, 0, -1, "side angle v");
    expect_vec(w, 0, 1, 0, "side angle w");
    qor_harikoubai(2, -1, 0, x, v, w);  // sideways, other group: v = w, w = -v
    expect_vec(v, 0, 0, 1, "side v");
    expect_vec(w, 0, -1, 0, "side w");
    qor_harikoubai(3, -1, 0, x, v, w);  // an angle upside down
    expect_vec(v, 0, -1, 0, "upside-down v");
    expect_vec(w, 0, 0, -1, "upside-down w");
    qor_harikoubai(4, -1, 0, x, v, w);  // sideways and upside down: the plain sideways turn
    expect_vec(v, 0, 0, 1, "side upside-down v");
    qor_harikoubai(-1, -1, 0, x, v, w);
    expect_vec(w, 0, 0, 1, "missing beam w");
}

TEST_F(BeamLine, AxesFollowTheGablePartner)
{
    T_kj_harilist angle = hlist(400, 400, 400);
    angle.type = 3;
    for (auto& su : angle.su) su.kcode = 8;
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {angle});
    // A rafter along Y rising 1 in 2 (its depth axis tilted back) carrying a
    // level purlin along X whose end (6000, 0) lies on it.
    const double s5 = std::sqrt(5.0);
    const double a[3] = {6000, -3000, 0}, b[3] = {6000, 3000, 3000};
    T_kj_harih rafter = straight(a, b);
    set3(rafter.buzaiz[0][1], 1, 0, 0);
    set3(rafter.buzaiz[0][2], 0, -1 / s5, 2 / s5);
    T_kj_harih skew = rafter;
    set3(skew.buzaiz[0][2], 0, 0, 1);  // a depth axis not square to the purlin's run
    T_kj_harih turned = rafter;
    turned.glist = 0;
    turned.haritype = 3;
    turned.udflg = 1;  // an angle upside down: its depth axis counts reversed
    T_kj_harih purlin = along_x(6000);
    purlin.etorif[1] = 1;
    T_kj_harih fixed = purlin;
    fixed.enchoku = 1;
    T_kj_harih unforced = purlin;
    unforced.enchoku = 2;  // posture 2 lifts the forced flag
    T_kj_harih on_skew = purlin, on_turned = purlin, off = purlin;
    on_skew.etorif[1] = 2;
    on_turned.etorif[1] = 3;
    set3(off.zahyo[1], 6000, 4000, 0);  // beyond the rafter's ends
    beams({purlin, rafter, skew, turned, fixed, on_skew, on_turned, off, unforced});
    const double x[3] = {1, 0, 0};
    double v[3], w[3];
    qor_harikoubai(0, 1, 0, x, v, w);
    expect_vec(v, 0, 2 / s5, 1 / s5, "tilted v");
    expect_vec(w, 0, -1 / s5, 2 / s5, "tilted w");
    qor_harikoubai(8, 1, 1, x, v, w);
    expect_vec(v, 0, 2 / s5, 1 / s5, "posture 2 v");
    qor_harikoubai(6, 1, 0, x, v, w);
    expect_vec(v, 0, -2 / s5, -1 / s5, "reversed partner v");
    expect_vec(w, 0, 1 / s5, -2 / s5, "reversed partner w");
    struct Row {
        int hari, lr, ifix;
        const char* what;
    };
    const Row plain[] = {
        {0, -1, 0, "no aligned end"}, {0, 1, 1, "forced run"}, {4, 1, 0, "posture 1"},
        {5, 1, 0, "partner not square"}, {7, 1, 0, "end off the partner"},
    };
    for (const Row& r : plain) {
        qor_harikoubai(r.hari, r.lr, r.ifix, x, v, w);
        expect_vec(v, 0, 1, 0, r.what);
        expect_vec(w, 0, 0, 1, r.what);
    }
}

}  // namespace
