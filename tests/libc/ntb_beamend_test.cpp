// Beam end rules: rigidity, haunches, input diaphragms against haunches,
// joint kinds of tube ends, panel-zone taper, the end at a node, cut angles,
// the rectangle test, shortened haunches and the midpoint searches.
#include "libc/ntb/qor_ntb_joints.h"

#include "tests/libc/ntb_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using ntbtest::fill;

std::vector<T_kzm_touroku> registry()
{
    std::vector<T_kzm_touroku> r = ntbtest::group_registry(40);
    r[0].kindType2 = KZM_KJO_H;
    r[1].kindType2 = KZM_KJO_COLM;
    r[5].kindType2 = 6;
    r[5].groupFlag = -2;
    return r;
}

T_kj_harilist list_of(int type, int type2 = 0, int kcode = 101)
{
    T_kj_harilist g{};
    g.type = static_cast<std::int16_t>(type);
    g.type2 = static_cast<std::int16_t>(type2);
    for (auto& s : g.su) s.kcode = static_cast<std::int16_t>(kcode);
    return g;
}

T_kj_harih beam(int glist, int j0 = -1, int j1 = -1)
{
    T_kj_harih h{};
    h.glist = static_cast<std::int16_t>(glist);
    h.jlist[0] = static_cast<std::int16_t>(j0);
    h.jlist[1] = static_cast<std::int16_t>(j1);
    h.jlist[2] = -1;
    return h;
}

T_kj_tugitelist joint(int jtype)
{
    T_kj_tugitelist j{};
    j.jtype = static_cast<std::int16_t>(jtype);
    return j;
}

class BeamEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        job.load(registry());
        ntbtest::empty_tables();
        fill(kj_tugitelist, inp_kanri, KJ_TUGITELIST_MEMNO, {joint(2), joint(3), joint(9), joint(7), joint(1)});
    }
    ntbtest::Masters job;
};

TEST_F(BeamEnd, RigidityByDetailedType)
{
    // List kind 5 puts the start on joint slot 0 and the end on slot 1.
    std::vector<T_kj_harilist> lists;
    for (int t2 : {11, 17, 44, 57, 127, 12}) lists.push_back(list_of(5, t2));
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, lists);
    std::vector<T_kj_harih> beams;
    for (int i = 0; i < 6; ++i) beams.push_back(beam(i));
    beams.push_back(beam(-1));
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, beams);
    const int expect[6][2] = {{1, 1}, {3, 3}, {1, 0}, {3, 0}, {3, 1}, {0, 0}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(qor_fixorpin(i, 0), expect[i][0]) << i;
        EXPECT_EQ(qor_fixorpin(i, 1), expect[i][1]) << i;
    }
    EXPECT_EQ(qor_fixorpin(-1, 0), -1);
    EXPECT_EQ(qor_fixorpin(6, 0), -2);  // no list entry
    EXPECT_EQ(qor_fixorpin(7, 0), -1);  // beyond the beams
}

TEST_F(BeamEnd, RigidityByTheJointRules)
{
    T_kj_harilist a = list_of(5, 33), b = list_of(5, 77), c = list_of(5, 78);
    T_kj_harilist b2 = b, c1 = c;
    b2.sentan = 2;
    c1.sentan = 1;
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {a, b, c, b2, c1});
    T_kj_harih a_joints = beam(0, 0, 1);  // start joint type 2, end type 3
    T_kj_harih a_base = beam(0, 0, 1);
    a_base.tugitype[1] = 2;
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO,
         {a_joints, a_base, beam(0), beam(1, 1, -1), beam(2, -1, 1), beam(2), beam(3, 1, 1), beam(4)});
    struct Row {
        int hari, lr, ir;
    };
    const Row rows[] = {
        {0, 0, 1}, {0, 1, 0}, {1, 1, 4}, {2, 0, 0},  // rule A
        {3, 0, 0}, {3, 1, 2}, {6, 0, 1}, {6, 1, 1},  // rule B: no joint 2; the list's end flag
        {4, 0, -1}, {4, 1, 0}, {5, 1, -1}, {7, 1, 1},  // rule C: only the end
    };
    for (const Row& r : rows) EXPECT_EQ(qor_fixorpin(r.hari, r.lr), r.ir) << r.hari << " " << r.lr;
}

TEST_F(BeamEnd, GirderOrSmallBeamByMode)
{
    T_kj_harilist set0 = list_of(1), set2 = list_of(1), kind4 = list_of(4);
    set2.OKhari = 2;
    kind4.OKhari = 0;
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {set0, set2, kind4});
    T_kj_harih small = beam(-1);
    small.buzaiflg[1] = '4';
    T_kj_harih on0 = beam(0), on2 = beam(1), on4 = beam(2);
    on0.buzaiflg[1] = '4';
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, {beam(-1), small, on0, on2, on4});
    const int rows[][3] = {
        // mode, hari, type
        {0, 0, 3}, {0, 1, 4}, {1, 1, 4}, {0, 2, 4}, {1, 2, 3}, {1, 3, 4},
        {2, 3, 5}, {3, 4, 4}, {1, 4, 3}, {1, -1, 3},
    };
    for (const auto& r : rows) EXPECT_EQ(qor_hari_OKtype(r[0], r[1]), r[2]) << r[0] << " " << r[1];
}

class Haunch : public BeamEnd {
protected:
    void SetUp() override
    {
        BeamEnd::SetUp();
        // List kind 2: start, centre and end sections in slots 0, 1 and 2.
        T_kj_harilist g = list_of(2);
        const double sz[3][2] = {{600, 200}, {400, 200}, {400, 250}};
        for (int s = 0; s < 3; ++s) {
            g.size[s][0] = sz[s][0];
            g.size[s][1] = sz[s][1];
        }
        std::vector<T_kj_harilist> lists;
        for (int c : {3, 23, 0}) {
            g.htype = static_cast<std::int16_t>(c);
            lists.push_back(g);
        }
        fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, lists);
    }
};

TEST_F(Haunch, DepthAndWidthChangesAtTheEnds)
{
    T_kj_harih own = beam(0);
    own.osametype = 1;  // the piece's own haunch at the start
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, {beam(0), beam(1), own, beam(2)});
    int ud = -1;
    EXPECT_EQ(qor_hunchari(0, 0, &ud), 10);
    EXPECT_EQ(ud, 0);
    EXPECT_EQ(qor_hunchari(0, 1, &ud), 1);
    EXPECT_EQ(qor_hunchari(0, 2, &ud), 0);  // the centre
    EXPECT_EQ(ud, 0);
    // Type 23 with no own setting: the lower flange at the end only.
    qor_hunchari(1, 0, &ud);
    EXPECT_EQ(ud, 0);
    qor_hunchari(1, 1, &ud);
    EXPECT_EQ(ud, 1);
    EXPECT_EQ(qor_hunchari(2, 0, &ud), -10);  // covered by its own setting
    EXPECT_EQ(qor_hunchari(3, 0, &ud), 0);    // no haunch in the list
    EXPECT_EQ(qor_hunchari(-1, 0, &ud), 0);
}

TEST_F(Haunch, InputDiaphragmGivesWayToTheHaunch)
{
    T_kj_inphari both{}, upper{};
    for (int s = 0; s < 2; ++s) both.dia[0][s][0] = 5;
    both.dia[1][1][0] = 5;
    upper.dia[0][0][0] = 5;
    upper.dia[0][1][0] = 3;
    fill(kj_inphari, inp_kanri, KJ_INPHARI_MEMNO, {both, upper});
    T_kj_harilist l1 = list_of(2), l0 = list_of(2), l23 = list_of(2), l13 = list_of(2);
    l1.htype = 1;
    l23.htype = 23;
    l13.htype = 13;
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {l1, l0, l23, l13});
    struct Row {
        int inph, se, ud, listp, ret, dtype;
    };
    const Row rows[] = {
        {0, 0, 0, 0, -1, 0},  {0, 0, 0, 1, -2, 0}, {0, 0, 1, 1, 0, 5},   // the start, type 1 and none
        {0, 0, 0, 2, -1, 0},  {0, 1, 1, 2, -1, 0},                      // type 23: upper start, lower end
        {0, 0, 0, 3, 0, 5},   {0, 0, 1, 3, -1, 0},                      // type 13: the lower flange only
        {0, 0, 0, -1, -2, 0}, {1, 0, 0, 1, 0, 5},  {1, 0, 1, 1, 0, 3},  // no list; lower not kind 5
        {0, 2, 0, 0, 0, 0},   {-1, 0, 0, 0, 0, 0}, {0, 0, 2, 0, 0, 0},
    };
    for (const Row& r : rows) {
        int dtype = -1;
        EXPECT_EQ(qor_hunchhantei(r.inph, r.se, r.ud, r.listp, &dtype), r.ret) << r.inph << r.se << r.ud << r.listp;
        EXPECT_EQ(dtype, r.dtype) << r.inph << r.se << r.ud << r.listp;
    }
}

TEST_F(BeamEnd, JointKindOfTubeEnds)
{
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {list_of(5, 0, 201), list_of(5, 0, 101), list_of(5, 0, 601)});
    T_kj_harih base = beam(0, 1, 1);
    base.tugitype[0] = 2;
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, {beam(0, 1, 2), beam(0, 3, 4), beam(1, 1, 2), base, beam(2)});
    struct Row {
        int hari, end, jflg, kind;
    };
    const Row rows[] = {
        {0, 0, 0, 1}, {0, 1, 0, 2}, {1, 0, 1, 0}, {1, 1, 0, 0},  // end plate, cut T, type 7, type 1
        {2, 0, 0, 0},                                           // an H section
        {3, 0, 0, 0}, {3, 1, 0, 1},                             // a base-plate end has no joint
        {4, 0, 1, 0},                                           // shape class 6 with -2 pieces
    };
    for (const Row& r : rows) {
        int kind = -1;
        EXPECT_EQ(qor_joint_hariCT(r.hari, r.end, &kind), r.jflg) << r.hari << " " << r.end;
        EXPECT_EQ(kind, r.kind) << r.hari << " " << r.end;
    }
}

TEST_F(BeamEnd, PanelZoneTaperFlag)
{
    std::vector<T_kj_panelz> zones;
    const int rows[][3] = {{1, 101, 1}, {1, 101, 0}, {1, 201, 1}, {1, 201, 2}, {0, 101, 1}};
    for (const auto& r : rows) {
        T_kj_panelz z{};
        z.colmtype = static_cast<std::int16_t>(r[0]);
        z.kzcode = static_cast<std::int16_t>(r[1]);
        z.shibori = static_cast<std::int16_t>(r[2]);
        zones.push_back(z);
    }
    fill(kj_panelz, inp_kanri, KJ_PANELZH_MEMNO, zones);
    const int expect[] = {2, 1, 3, 0, 0};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(qor_GetFlgHShibori(i), expect[i]) << i;
    EXPECT_EQ(qor_GetFlgHShibori(-1), 0);
}

TEST_F(BeamEnd, EndAtANodeMidwayIsTheEnd)
{
    std::vector<T_kj_setten> nodes;
    for (double x : {3000.0, 1000.0, 5000.0}) {
        T_kj_setten n{};
        n.xy2[0] = x;
        n.xy2[1] = 10;
        nodes.push_back(n);
    }
    fill(kj_setten, inp_kanri, KJ_SETTEN_MEMNO, nodes);
    T_kj_harih h = beam(-1);
    h.zahyo[1][0] = 6000;
    h.zahyo[1][2] = 900;  // levels do not count
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, {h});
    const int expect[] = {1, 0, 1};
    for (int i = 0; i < 3; ++i) {
        int seflg = -2;
        qor_node_hariend(i, 0, &seflg);
        EXPECT_EQ(seflg, expect[i]) << i;
    }
    int seflg = -2;
    qor_node_hariend(3, 0, &seflg);
    EXPECT_EQ(seflg, -1);
}

TEST(BeamEndGeometry, CutAnglesOfFlangesAndWeb)
{
    const double axes[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    const double deg30 = std::numbers::pi / 6;
    struct Row {
        double cv[3], frad, wrad;
    };
    const Row rows[] = {
        {{1, 0, 0}, 0, 0},
        {{-1, 0, 0}, 0, 0},
        {{std::cos(deg30), std::sin(deg30), 0}, 0, deg30},
        {{-std::cos(deg30), 0, -std::sin(deg30)}, deg30, 0},
    };
    for (const Row& r : rows) {
        double frad = -1, wrad = -1;
        qor_cutangle(axes, r.cv, &frad, &wrad);
        EXPECT_NEAR(frad, r.frad, 1e-12);
        EXPECT_NEAR(wrad, r.wrad, 1e-12);
    }
}

TEST(BeamEndGeometry, RectangleTest)
{
    const double rect[5][2] = {{0, 0}, {100, 0}, {100, 50}, {0, 50}, {0, 0}};
    const double tilted[5][2] = {{0, 0}, {80, 60}, {50, 100}, {-30, 40}, {0, 0}};
    const double skew[5][2] = {{0, 0}, {100, 0}, {110, 50}, {10, 50}, {0, 0}};
    const double twice[5][2] = {{0, 0}, {100, 0}, {100, 0}, {0, 50}, {0, 0}};
    EXPECT_EQ(qor_kukei(5, rect), 1);
    EXPECT_EQ(qor_kukei(5, tilted), 1);
    EXPECT_EQ(qor_kukei(4, rect), 0);
    EXPECT_EQ(qor_kukei(5, skew), 0);
    EXPECT_EQ(qor_kukei(5, twice), 0);  // a repeated corner has no direction
}

TEST(BeamEndGeometry, ShortenedHaunchLength)
{
    const int rows[][6] = {
        // len, dif, maxhaba, fixhaba -> fixdif, fixlen
        {1000, 200, 300, 150, 100, 900},
        {1000, 200, 0, 150, 0, 1000},
        {1000, 0, 300, 150, 0, 1000},
        {1000, -200, 300, 150, -100, 1000},
        {1000, 200, 300, 1, 0, 1000},
    };
    for (const auto& r : rows) {
        int dif = -9, len = -9;
        qor_osameHlen(r[0], r[1], r[2], r[3], &dif, &len);
        EXPECT_EQ(dif, r[4]);
        EXPECT_EQ(len, r[5]);
    }
}

TEST(BeamEndGeometry, MidpointWithinTheTolerance)
{
    const double a[3] = {0, 0, 0}, b[3] = {100, 200, 300};
    const double on[3] = {50.1, 100, 149.9}, off_x[3] = {50.11, 100, 150}, off_z[3] = {50, 100, 150.2};
    EXPECT_EQ(qor_JudgeMidPntX(a, b, on), 0);
    EXPECT_EQ(qor_JudgeMidPntX(a, b, off_x), 1);
    EXPECT_EQ(qor_JudgeMidPntX(a, b, off_z), 1);
}

TEST_F(BeamEnd, MemberByItsMidpoint)
{
    T_kj_hashirah col{};
    col.endp[1][2] = 4000;  // the head; the column runs from its foot endp[0]
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {T_kj_hashirah{}, col});
    T_kj_harih straight = beam(-1), gable = beam(-1);
    straight.xzahyo[1][0] = 6000;
    gable.buzaiflg[0] = 0x08;  // bit 4: a gable beam
    gable.xzahyo[1][0] = 6000;
    gable.xzahyo[2][0] = 3000;
    gable.xzahyo[2][2] = 1000;
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, {straight, gable});
    T_kj_inphari in{};
    in.xzahyo[1][1] = 8000;
    fill(kj_inphari, inp_kanri, KJ_INPHARI_MEMNO, {in});
    T_kj_inphashira inc{};
    inc.xzahyo[0][0] = 500;
    inc.xzahyo[1][0] = 500;
    inc.xzahyo[1][2] = 3000;
    fill(kj_inphashira, inp_kanri, KJ_INPHASHIRA_MEMNO, {inc});
    struct Row {
        int kind, flag;
        double p[3];
        int found, end;
    };
    const Row rows[] = {
        {0, 1, {0, 0, 2000}, 1, 0},   {0, 0, {500, 0, 1500}, 0, 0}, {0, 1, {500, 0, 1500}, -1, 0},
        {1, 1, {3000, 0, 0}, 0, 0},   {1, 1, {4500, 0, 500}, 1, 1}, {1, 1, {1500, 0, 500}, 1, 0},
        {1, 0, {0, 4000, 0}, 0, 0},   {2, 1, {3000, 0, 0}, -1, 0},
    };
    for (const Row& r : rows) {
        int end = -1;
        EXPECT_EQ(qor_JudgeMidPntX_buzai(r.kind, r.flag, r.p, &end), r.found) << r.kind << " " << r.p[0];
        EXPECT_EQ(end, r.end) << r.kind << " " << r.p[0];
    }
}

}  // namespace
