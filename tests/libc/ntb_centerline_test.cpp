// Beam centre lines: end alignment to offsets, roof faces and gable
// partners, and the centre line the pass writes into the beam record.
#include "libc/etc/dad_error.h"

#include "tests/libc/ntb_beamline_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

using namespace beamlinetest;
using ntbtest::fill;

class CentreLine : public BeamLine {
protected:
    void SetUp() override
    {
        BeamLine::SetUp();
        inp_kanri[KJ_DAD_ERRP_MEMNO].limit = 10;
    }
    void inputs(const std::vector<T_kj_inphari>& b) { fill(kj_inphari, inp_kanri, KJ_INPHARI_MEMNO, b); }
};

// An input beam whose end e aims by type `aim`, offsets X, Y and alignment kind `kind`.
T_kj_inphari aimed(int e, int aim, double X, double Y, int kind = 0, int fla = 0)
{
    T_kj_inphari in{};
    in.neraitype[e] = static_cast<std::int16_t>(aim);
    in.neraisub[e] = static_cast<std::int16_t>(kind);
    in.flatype[e] = static_cast<std::int16_t>(fla);
    double* ofs = e == 0 ? in.stidos : in.stidoe;
    ofs[0] = X;
    ofs[1] = Y;
    return in;
}

// ---- Roof and offset alignment -----------------------------------------------------------

TEST_F(CentreLine, AimedEnds)
{
    // A roof face rising 1 in 2 along +x through (0, 0, 3000).
    const double s5 = std::sqrt(5.0);
    T_kj_inpYmen roof{};
    set3(roof.menvec2, -1 / s5, 0, 2 / s5);
    set3(roof.hvec2ten, 0, 0, 3000);
    fill(kj_inpYmen, inp_kanri, KJ_INPYMEN_MEMNO, {roof});
    inputs({aimed(1, 2, 100, 50), aimed(1, 1, 100, 50), aimed(1, 2, 100, 50, 0), aimed(1, 2, 100, 50, 3),
            aimed(0, 2, 100, 50, 2)});
    std::vector<T_kj_harih> b(6, along_x(6000));
    for (int i = 0; i < 5; ++i) b[static_cast<std::size_t>(i)].inpP = i;
    b[2].yanep[2] = b[3].yanep[3] = 0;  // the end's roof face (third and fourth entries)
    b[4].yanep[0] = 0;                   // kind 2: the face is not used
    b[5].inpP = -1;
    beams(b);
    struct Row {
        int hari, seflg, ret, ntype;
        double x, y, z;
    };
    const double s = 50 / s5;
    const Row rows[] = {
        {0, 1, 0, 2, 5900, 0, 50},                              // no roof face: along, then up
        {1, 1, 1, 1, 6000, 0, 0},                               // not aimed: left
        {2, 1, 0, 2, 5900, 0, 3000 + 5900 / 2.0 + 50},          // onto the face, then up
        {3, 1, 0, 2, 5900 - s, 0, 3000 + 5900 / 2.0 + 2 * s},  // up along the face's normal
        {4, 0, 0, 2, 100, 0, 50},                               // the start
        {5, 1, 1, 0, 6000, 0, 0},                               // no input beam
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.hari);
        double cs[3] = {0, 0, 0}, ce[3] = {6000, 0, 0};
        int ntype = -1;
        EXPECT_EQ(qor_haricenter_tawase(r.seflg, r.hari, &ntype, cs, ce), r.ret) << r.hari;
        EXPECT_EQ(ntype, r.ntype) << r.hari;
        const double* moved = r.seflg == 0 ? cs : ce;
        const double* other = r.seflg == 0 ? ce : cs;
        expect_vec(moved, r.x, r.y, r.z, "aimed end");
        EXPECT_EQ(other[0], r.seflg == 0 ? 6000 : 0) << r.hari;
    }
}

// ---- Alignment on a gable partner ---------------------------------------------------------

// A purlin along X ending at (6000, 0) on a partner along Y through x = 6000
// (H 400, B 200 on list entry 0); hari 0 is the partner.
class OnPartner : public CentreLine {
protected:
    void SetUp() override
    {
        CentreLine::SetUp();
        fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {hlist(400, 400, 400)});
    }
    T_kj_harih partner() const
    {
        const double a[3] = {6000, -3000, 0}, b[3] = {6000, 3000, 0};
        T_kj_harih t = straight(a, b, 3);
        t.glist = 0;
        for (int e = 0; e < 2; ++e) {
            set3(t.buzaiz[e][1], -1, 0, 0);
            set3(t.buzaiz[e][2], 0, 0, 1);
        }
        return t;
    }
    T_kj_harih purlin(int inp) const
    {
        T_kj_harih h = along_x(6000);
        h.inpP = inp;
        return h;
    }
};

TEST_F(OnPartner, FaceAlignment)
{
    inputs({aimed(1, 4, 10, 0), aimed(1, 1, 10, 0), aimed(1, 3, 10, 0), aimed(1, 4, 10, 30, 1),
            aimed(1, 4, 10, 30, 2), aimed(1, 2, 10, 0), aimed(0, 4, 10, 0)});
    T_kj_harih side = partner();
    side.buzaiflg[0] = 0x04;  // the partner laid sideways: its width is the level offset
    std::vector<T_kj_harih> b{partner(), side};
    for (int i = 0; i < 7; ++i) b.push_back(purlin(i));
    beams(b);
    struct Row {
        int hari, seflg, tori, ret, ntype;
        double x, z;
    };
    const Row rows[] = {
        {2, 1, 0, 0, 4, 5890, 200},  // B/2 + X toward the beam, on the partner's top face
        {3, 1, 0, 0, 1, 6090, 200},  // B/2 - X on the far side
        {4, 1, 0, 0, 3, 5990, 200},  // the partner's centre
        {5, 1, 0, 0, 4, 5890, 30},   // kind 1: the input level + Y
        {6, 1, 0, 0, 4, 5890, 30},   // kind 2: Y itself
        {7, 1, 0, 1, 2, 6000, 0},    // aim type 2 is not a partner alignment
        {2, 1, 1, 0, 4, 5900, 210},  // sideways partner: H/2 + X up, B/2 across
        {2, 1, -1, 1, 4, 6000, 0},   // no partner
    };
    for (const Row& r : rows) {
        double cs[3] = {0, 0, 0}, ce[3] = {6000, 0, 0};
        int ntype = -1, ret = -1;
        qor_haricenter_hawase(r.seflg, r.hari, r.tori, cs, ce, &ntype, &ret);
        EXPECT_EQ(ret, r.ret) << r.hari << " " << r.tori;
        EXPECT_EQ(ntype, r.ntype) << r.hari << " " << r.tori;
        expect_vec(ce, r.x, 0, r.z, "aligned end");
        expect_vec(cs, 0, 0, 0, "other end");
    }
    // The start of a beam running the other way: the offset still turns toward the beam.
    double cs[3] = {6000, 0, 0}, ce[3] = {12000, 0, 0};
    int ntype = 0, ret = -1;
    qor_haricenter_hawase(0, 8, 0, cs, ce, &ntype, &ret);
    EXPECT_EQ(ret, 0);
    expect_vec(cs, 6110, 0, 200, "start on the partner");
}

TEST_F(OnPartner, EndOnAJoiningPlateIsReported)
{
    inputs({aimed(1, 4, 10, 0, 0, 1)});
    T_kj_harih joined = gable(3000, 6000, 3);
    joined.glist = 0;
    joined.setgo = 1;
    joined.splatu[0] = 160;
    T_kj_harih p = purlin(0);
    p.inpP = 0;
    beams({joined, p});
    const int before = dad_ec;
    double cs[3] = {-6000, 5, 0}, ce[3] = {5, 0, 0};  // 5 from the partner's start
    int ntype = 0, ret = -1;
    qor_haricenter_hawase(1, 1, 0, cs, ce, &ntype, &ret);
    EXPECT_EQ(ret, 1);
    expect_vec(ce, 5, 0, 0, "end on the plate");
    qor_haricenter_hawase2(1, 1, 0, cs, ce);
    expect_vec(ce, 5, 0, 0, "end on the plate");
    ASSERT_EQ(dad_ec, before + 2);
    for (int i = before; i < dad_ec; ++i) {
        EXPECT_EQ(dad_errwk[static_cast<std::size_t>(i)].msgno, 328);
        EXPECT_EQ(dad_errwk[static_cast<std::size_t>(i)].syu, 1);
        EXPECT_EQ(dad_errwk[static_cast<std::size_t>(i)].point, 0);
    }
}

TEST_F(OnPartner, FlangeThicknessAlignmentWithoutEffect)
{
    inputs({aimed(1, 4, 10, 0, 0, 0), aimed(1, 4, 10, 0, 0, 1)});
    beams({partner(), purlin(0), purlin(1)});
    const int before = dad_ec;
    for (const int tori : {0, -1}) {
        double cs[3] = {0, 0, 0}, ce[3] = {6000, 0, 0};
        qor_haricenter_hawase2(1, 1, tori, cs, ce);  // flatype 0
        expect_vec(ce, 6000, 0, 0, "flatype 0");
        qor_haricenter_hawase2(1, 2, tori, cs, ce);  // no flange thickness on a beam without a list entry
        expect_vec(ce, 6000, 0, 0, "no flange");
    }
    EXPECT_EQ(dad_ec, before);
}

}  // namespace

namespace {

// ---- Centre line helpers --------------------------------------------------------------------

TEST_F(CentreLine, EndsThatMove)
{
    T_kj_inphari plan{}, aim2{}, aim1{}, t04{}, t40{}, t30{};
    plan.hidos[1] = 0.02;
    plan.hidoe[0] = -0.01;  // not beyond 0.01
    aim2.neraitype[0] = aim2.neraitype[1] = 2;
    aim2.stidoe[1] = -5;
    aim1.neraitype[0] = aim1.neraitype[1] = 1;
    t04.idotype[1] = 4;
    t40.idotype[0] = 4;
    t30.idotype[0] = 3;
    inputs({plan, aim2, aim1, t04, t40, t30});
    std::vector<T_kj_harih> b(7, along_x(6000));
    for (int i = 0; i < 6; ++i) b[static_cast<std::size_t>(i)].inpP = i;
    b[1].dzahyo[0][2] = 20;  // the design level differs from the grid level at the start
    b[2].etorif[0] = 3;      // only the end is attached
    b[6].inpP = -1;
    beams(b);
    struct Row {
        int hari, syu, want;
    };
    const Row rows[] = {
        {0, 1, 1}, {0, 2, 0}, {1, 2, 3}, {1, 1, 0}, {2, 2, 2}, {3, 3, 0}, {4, 3, 0}, {5, 3, 1}, {6, 1, 0}, {0, 4, 0},
    };
    for (const Row& r : rows) {
        int imove = -1;
        EXPECT_EQ(qor_hari_moveinp(r.hari, r.syu, &imove), r.want) << r.hari << " " << r.syu;
        EXPECT_EQ(imove, r.want != 0 ? 1 : 0) << r.hari << " " << r.syu;
    }
}

TEST_F(CentreLine, ApexShiftOfAGable)
{
    T_kj_harih mid = gable(5000, 10000), near = gable(2000, 10000), flat = along_x(6000), point = gable(0, 0);
    mid.zure[0] = near.zure[0] = flat.zure[0] = point.zure[0] = 40;
    mid.zure[1] = near.zure[1] = flat.zure[1] = point.zure[1] = 10;
    beams({mid, near, flat, point});
    double z = -1;
    qor_hari_gaszure(0, &z);
    EXPECT_NEAR(z, 25, 1e-12);  // midway: the mean
    qor_hari_gaszure(1, &z);
    EXPECT_NEAR(z, 34, 1e-12);  // a fifth of the way from the start
    qor_hari_gaszure(2, &z);
    EXPECT_EQ(z, 0);
    qor_hari_gaszure(3, &z);
    EXPECT_NEAR(z, 25, 1e-12);
    z = -1;
    qor_hari_gaszure(-1, &z);
    EXPECT_EQ(z, 0);
}

}  // namespace

namespace {

// ---- Centre points and the centre line written into the beam ----------------------------

TEST_F(CentreLine, SegmentCentrePointsTurnOverForSidewaysChannels)
{
    T_kj_harilist single{};
    single.type = 3;
    single.su[0].kcode = 701;  // group 7
    T_kj_harilist h = single;
    h.su[0].kcode = 101;
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {single, h});
    T_kj_harih chan = along_x(6000), hbeam = along_x(6000), flat = along_x(6000);
    chan.glist = 0;
    hbeam.glist = 1;
    chan.buzaiflg[0] = hbeam.buzaiflg[0] = 0x04;  // sideways
    flat.glist = 0;                               // the channel upright
    beams({chan, hbeam, flat});
    const double s[3] = {0, 0, 0}, e[3] = {6000, 0, 0}, u[3] = {1, 0, 0}, v[3] = {0, 0, 1}, w[3] = {0, -1, 0};
    const double nv[3] = {0, 0, -1}, nw[3] = {0, 1, 0};
    struct Case {
        int hari, yoko;
        bool turned;
    };
    for (const Case c : {Case{0, 1, true}, Case{1, 1, false}, Case{2, 0, false}}) {
        SCOPED_TRACE(c.hari);
        double cs[3], ce[3], ws[3], we[3];
        EXPECT_EQ(qor_hari_cntz(c.hari, s, e, u, v, w, 30, 40, 5, 6, cs, ce), 0);
        qor_GetCntz(c.yoko, s, e, u, c.turned ? nv : v, c.turned ? nw : w, 30, 40, 5, 6, ws, we);
        for (int k = 0; k < 3; ++k) {
            EXPECT_DOUBLE_EQ(cs[k], ws[k]) << k;
            EXPECT_DOUBLE_EQ(ce[k], we[k]) << k;
        }
    }
    double cs[3] = {7, 7, 7}, ce[3] = {7, 7, 7};
    EXPECT_EQ(qor_hari_cntz(-1, s, e, u, v, w, 30, 40, 5, 6, cs, ce), 1);
    EXPECT_EQ(cs[0], 7.0);  // nothing written
    EXPECT_EQ(ce[2], 7.0);
}

// The offset of a written centre point from its design point along a written axis.
double along(const T_kj_harih& h, int c, int d, int seg, int axis)
{
    double p[3], q[3], a[3];
    std::memcpy(p, h.cntz[c], sizeof p);
    std::memcpy(q, h.dzahyo[d], sizeof q);
    std::memcpy(a, h.buzaiz[seg][axis], sizeof a);
    return a[0] * (p[0] - q[0]) + a[1] * (p[1] - q[1]) + a[2] * (p[2] - q[2]);
}

TEST_F(CentreLine, StraightBeamCentreLineAndItsStoredLevels)
{
    T_kj_harih b = along_x(6000, 0, {}, 0, 1000);
    b.level[0] = b.level[2] = 50;
    b.tenba = 10;
    b.sttype = 0;
    b.stlevel = 5;
    b.zure[0] = b.zure[1] = 20;
    beams({b});
    T_kj_harih& h = kj_harih[0];
    qor_haricenter(0, h.cntz, h.buzaiz, 0);
    // Shifted sideways by 20 along v; a straight beam repeats its two points and axes.
    EXPECT_NEAR(h.cntz[0][0], 0, 1e-9);
    EXPECT_NEAR(h.cntz[0][1], 20, 1e-9);
    EXPECT_NEAR(h.cntz[1][0], 6000, 1e-9);
    EXPECT_NEAR(h.cntz[1][1], 20, 1e-9);
    EXPECT_EQ(std::memcmp(h.cntz[2], h.cntz[0], sizeof h.cntz[0]), 0);
    EXPECT_EQ(std::memcmp(h.cntz[3], h.cntz[1], sizeof h.cntz[1]), 0);
    expect_vec(h.buzaiz[0][0], 1, 0, 0, "u");
    expect_vec(h.buzaiz[0][1], 0, 1, 0, "v");
    expect_vec(h.buzaiz[0][2], 0, 0, 1, "w");
    EXPECT_EQ(std::memcmp(h.buzaiz[0], h.buzaiz[1], sizeof h.buzaiz[0]), 0);
    // The levels become the measured offsets of the written points.
    EXPECT_NEAR(h.level[0], along(h, 0, 0, 0, 2), 1e-9);
    EXPECT_EQ(+h.level[1], +h.level[0]);
    EXPECT_NEAR(h.level[2], along(h, 3, 1, 1, 2), 1e-9);
    EXPECT_EQ(+h.glevel[0], +h.level[0]);
    EXPECT_EQ(+h.glevel[1], +h.level[2]);
    EXPECT_EQ(+h.tenba, 10.0);  // no alignment placed an end
    EXPECT_EQ(h.sttype, 1);
    EXPECT_EQ(+h.stlevel, 5.0);  // the step level that was added
    EXPECT_EQ(h.sttype2, 1);
    EXPECT_EQ(+h.stlevel2, 0.0);
    EXPECT_NE(h.buzaiflg[2] & 0x08, 0);  // bit 4: centre line done
}

TEST_F(CentreLine, StepLevelAsAVerticalShift)
{
    for (const double st : {30.0, -30.0}) {
        SCOPED_TRACE(st);
        T_kj_harih b = along_x(6000, 0, {}, 0, 1000);
        b.sttype = 1;
        b.stlevel = st;
        beams({b});
        T_kj_harih& h = kj_harih[0];
        qor_haricenter(0, h.cntz, h.buzaiz, 0);
        EXPECT_DOUBLE_EQ(h.cntz[0][2], 1000 + st);
        EXPECT_DOUBLE_EQ(h.cntz[3][2], 1000 + st);
        EXPECT_DOUBLE_EQ(h.stlevel, st);  // the distance, signed as stored
        EXPECT_DOUBLE_EQ(h.level[0], st);
    }
}

TEST_F(CentreLine, GableCentreLineByElements)
{
    T_kj_harih g = gable(5000, 10000);
    g.zure[0] = 40;
    g.zure[1] = 10;
    g.sttype2 = 1;  // the second element's step level raises its points
    g.stlevel2 = 7;
    beams({g});
    T_kj_harih& h = kj_harih[0];
    qor_haricenter(0, h.cntz, h.buzaiz, 0);
    expect_vec(h.cntz[0], 0, 40, 0, "start");
    // Both elements meet at the apex with the interpolated shift 25.
    expect_vec(h.cntz[1], 5000, 25, 500, "apex, first element");
    expect_vec(h.cntz[2], 5000, 25, 507, "apex, second element");
    expect_vec(h.cntz[3], 10000, 10, 7, "end");
    const double l1 = std::hypot(5000.0, -15.0, 500.0), l2 = std::hypot(5000.0, -15.0, -500.0);
    expect_vec(h.buzaiz[0][0], 5000 / l1, -15 / l1, 500 / l1, "u of the first element");
    expect_vec(h.buzaiz[1][0], 5000 / l2, -15 / l2, -500 / l2, "u of the second element");
    EXPECT_NEAR(h.glevel[1], along(h, 3, 1, 1, 2), 1e-9);  // the end's measured offset
    EXPECT_EQ(h.sttype2, 1);
    // Kept as the distance of the raised points along the element's depth axis.
    double w1[3];
    std::memcpy(w1, h.buzaiz[1][2], sizeof w1);
    EXPECT_NEAR(h.stlevel2, 7 * w1[2], 1e-9);
    EXPECT_EQ(+h.stlevel, 0.0);
}

TEST_F(CentreLine, BeamOnItsSideShiftsAlongItsDepthAxis)
{
    T_kj_harih b = along_x(6000, 0, {}, 0, 1000);
    b.buzaiflg[0] = 0x04;  // sideways
    b.zure[0] = b.zure[1] = 20;
    beams({b});
    T_kj_harih& h = kj_harih[0];
    qor_haricenter(0, h.cntz, h.buzaiz, 0);
    // The shift runs against w, the level is measured along v.
    EXPECT_NEAR(along(h, 0, 0, 0, 2), -20, 1e-9);
    EXPECT_NEAR(along(h, 3, 1, 1, 2), -20, 1e-9);
    EXPECT_NEAR(h.level[0], along(h, 0, 0, 0, 1), 1e-9);
    EXPECT_NEAR(h.level[2], along(h, 3, 1, 1, 1), 1e-9);
    expect_vec(h.buzaiz[0][0], 1, 0, 0, "u");
}

TEST_F(CentreLine, EndOfAimTypeSixTakesTheOtherEndsLevel)
{
    T_kj_inphari in{};
    in.neraitype[1] = 6;
    inputs({in});
    const double a[3] = {0, 0, 1000}, b[3] = {6000, 0, 1600};
    T_kj_harih sloped = straight(a, b);
    sloped.inpP = 0;
    beams({sloped});
    T_kj_harih& h = kj_harih[0];
    qor_haricenter(0, h.cntz, h.buzaiz, 0);
    expect_vec(h.cntz[0], 0, 0, 1000, "start");
    expect_vec(h.cntz[1], 6000, 0, 1000, "end, at the start's level");
    expect_vec(h.buzaiz[0][0], 1, 0, 0, "u");
    EXPECT_NEAR(h.level[2], -600, 1e-9);  // measured from the end's design point
}

TEST_F(CentreLine, LevelBeamAlignedAtTheStartAloneKeepsItsDirection)
{
    inputs({aimed(0, 2, 100, 50, 2)});  // the start aimed 100 along and 50 up
    T_kj_harih b = along_x(6000);
    b.inpP = 0;
    beams({b});
    T_kj_harih& h = kj_harih[0];
    qor_haricenter(0, h.cntz, h.buzaiz, 0);
    // The end follows parallel; both stay on the planes through the design ends.
    expect_vec(h.cntz[0], 0, 0, 50, "start");
    expect_vec(h.cntz[1], 6000, 0, 50, "end");
    expect_vec(h.buzaiz[0][0], 1, 0, 0, "u");
    EXPECT_NEAR(h.level[0], 50, 1e-9);
    EXPECT_NEAR(h.level[2], 50, 1e-9);
}

TEST_F(CentreLine, CurvedOrMissingBeamLeftAlone)
{
    T_kj_harih b = along_x(6000, 0, {}, 0, 1000);
    b.buzaiflg[2] = 0x02;  // curved
    b.level[0] = 50;
    beams({b});
    const T_kj_harih before = kj_harih[0];
    T_kj_harih& h = kj_harih[0];
    qor_haricenter(0, h.cntz, h.buzaiz, 0);
    qor_haricenter(-1, h.cntz, h.buzaiz, 0);
    EXPECT_EQ(std::memcmp(&before, &kj_harih[0], sizeof before), 0);
}

}  // namespace
