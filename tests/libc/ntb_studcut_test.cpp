// Stud end joints and cuts: joint class and clearance of an end, the end
// section, the clearance in front of a cut plane, the skewed cut under a
// beam face and the shift by an end plate.
#include "libc/ntb/qor_ntb_beamline.h"
#include "libc/ntb/qor_ntb_brace.h"
#include "libc/ntb/qor_ntb_column.h"
#include "libc/ntb/qor_ntb_joints.h"

#include "platform/reset.h"
#include "tests/libc/ntb_support.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using ntbtest::fill;

class StudCut : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::vector<T_kzm_touroku> r = ntbtest::group_registry(45);
        r[0].kindType2 = KZM_KJO_H;
        r[1].kindType2 = KZM_KJO_COLM;
        r[3].kindType2 = 4;
        job.load(r);
        ntbtest::empty_tables();
        spec.gusclear = 5;
        spec.splclear = 7;
        fill(kj_comspec, inp_kanri, KJ_COMSPEC_MEMNO, {spec});
        // An end plate (joint type 3) of given sizes: h 12, length 150,
        // thickness 16, flange 9.
        T_kj_tugitelist ep{};
        ep.jtype = 3;
        ep.epsize[2] = 90;
        ep.epsize[3] = 120;
        ep.epsize[4] = 1500;
        ep.epsize[5] = 160;
        ep.gascls = 3;
        fill(kj_tugitelist, inp_kanri, KJ_TUGITELIST_MEMNO, {ep});
    }
    // A stud list entry with its own end joints (type 2) of group `group`, 100 x 100 x 6.
    void list(int group)
    {
        T_kj_hashiralist l{};
        l.coltype = 2;
        l.kcode = static_cast<std::int16_t>(group * 100 + 1);
        l.jlistp = -1;
        l.size[0][0] = l.size[0][1] = 100;
        l.size[0][2] = 6;
        fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO, {l});
    }
    // An upright stud from the origin to 3000, its end plates by joint-list
    // index (start, finishing end; -1 none), both ends with their own joint.
    void stud(int start_plate, int end_plate)
    {
        T_kj_hashirah c{};
        c.hmflg = '2';
        c.clistp = 0;
        c.zahyo[1][2] = 3000;
        c.buzaiz[0][2] = 1;
        c.buzaiz[1][0] = 1;
        c.buzaiz[2][1] = 1;
        c.jlist[0] = static_cast<std::int16_t>(end_plate);
        c.jlist[1] = static_cast<std::int16_t>(start_plate);
        c.sijijlist = -1;
        c.tugitype[0] = c.tugitype[1] = 1;
        fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {c});
    }
    ntbtest::Masters job;
    T_kj_comspec spec{};
};

TEST_F(StudCut, JointClassAndClearanceOfAnEnd)
{
    list(2);
    stud(0, -1);
    int jflg = -1;
    EXPECT_EQ(qor_joint_colmCT(0, 0, &jflg), 0);
    EXPECT_EQ(jflg, 1);  // the start's end plate
    EXPECT_EQ(qor_joint_colmCT(0, 1, &jflg), 0);
    EXPECT_EQ(jflg, 0);  // no plate at the finishing end
    double clear = -1;
    EXPECT_EQ(qor_colmjnt_clear(0, 1, 0, 0, &clear), 0);
    EXPECT_EQ(clear, 3.0);  // the joint's own gusset clearance
    EXPECT_EQ(qor_colmjnt_clear(0, 1, 0, 1, &clear), 0);
    EXPECT_EQ(clear, 5.0);  // no joint: the common settings'
    kj_hashirah[0].muki[1] = 1;
    kj_hashirah[0].clr[1] = 11;
    EXPECT_EQ(qor_colmjnt_clear(0, 1, 0, 1, &clear), 0);
    EXPECT_EQ(clear, 11.0);  // the column's override
    kj_hashirah[0].tugitype[0] = 0;
    EXPECT_EQ(qor_colmjnt_clear(0, 1, 0, 0, &clear), 2);
    EXPECT_EQ(clear, 0.0);  // an end without its own joint
}

TEST_F(StudCut, TopCutShiftsIntoTheStudByThePlate)
{
    list(2);
    stud(0, 0);
    struct Case {
        int seflg;
        double z;
    } cases[] = {{0, 12 + 9}, {1, -(12 + 9)}};  // along the axis at the start, against it at the end
    const double v[3] = {0, 0, 1};
    for (const Case& c : cases) {
        double p[3] = {0, 0, 0};
        qor_mabatopcut(0, 0, c.seflg, p, v);
        EXPECT_NEAR(p[2], c.z, 1e-5) << c.seflg;
        EXPECT_EQ(p[0], 0.0);
    }
    // An open section of form 4 keeps the point whatever its plates.
    list(4);
    double p[3] = {1, 2, 3};
    qor_mabatopcut(0, 0, 0, p, v);
    EXPECT_EQ(p[2], 3.0);
    qor_mabatopcut(0, -1, 0, p, v);  // no list entry
    EXPECT_EQ(p[2], 3.0);
}

TEST_F(StudCut, ClearanceInFrontOfACutPlane)
{
    list(2);
    stud(-1, -1);
    // The finishing end under a plane square to the stud at 3000: the
    // common settings' clearance of 5.
    const double p[3] = {0, 0, 3000}, down[3] = {0, 0, -1};
    double clr = -1;
    qor_maba_clear(p, down, 0, 1, 2, 0, &clr);
    EXPECT_NEAR(clr, 5.0, 1e-9);
    // Tilted 45 degrees about y: the lower corner stops 50 short of the centre.
    const double s = std::sqrt(0.5), tilted[3] = {s, 0, -s};
    qor_maba_clear(p, tilted, 0, 1, 2, 0, &clr);
    EXPECT_NEAR(clr, 50.0 + 5.0 / s, 1e-9);
    // With an end plate the plate's rectangle (150 across x when wmen is
    // set) and the joint's clearance of 3.
    stud(-1, 0);
    qor_maba_clear(p, tilted, 0, 1, 2, 1, &clr);
    EXPECT_NEAR(clr, 75.0 + 3.0 / s, 1e-9);
    int nt = 0;
    double tz[KZDAN_POINT_MAX][3], cen[3] = {9, 9, 9};
    qor_colmCTjntdan(0, 1, 1, &nt, tz, cen);
    ASSERT_EQ(nt, 5);
    EXPECT_NEAR(tz[0][0], 75.0, 1e-9);
    EXPECT_NEAR(tz[0][1], 8.0, 1e-9);  // half the plate's 16
    EXPECT_NEAR(cen[0], 0.0, 1e-9);
}

TEST_F(StudCut, SkewedCutUnderABeamFace)
{
    list(2);
    stud(-1, -1);
    // A beam face square to the stud at 3000, facing down onto the finishing end.
    const double hp[3] = {0, 0, 3000}, hv[3] = {0, 0, -1};
    double cutp[3] = {}, cutv[3] = {}, clr = -1;
    qor_mabacut_wendal(2, hp, hv, 0, 1, cutp, cutv, &clr);
    EXPECT_NEAR(cutv[2], -1.0, 1e-12);  // along uu, down the stud
    EXPECT_NEAR(cutp[2], 2995.0, 1e-9);
    EXPECT_NEAR(clr, 5.0, 1e-9);
    // A sloping face (1 in 10 along x): the plane follows it and starts at
    // the lowest corner's clearance point.
    const double n[3] = {0.1 / std::sqrt(1.01), 0, -1 / std::sqrt(1.01)};
    qor_mabacut_wendal(3, hp, n, 0, 1, cutp, cutv, &clr);
    EXPECT_NEAR(cutv[0], n[0], 1e-9);
    EXPECT_NEAR(cutv[2], n[2], 1e-9);
    EXPECT_NEAR(clr, 5 * std::sqrt(1.01), 1e-9);  // measured along the stud axis
    EXPECT_NEAR(cutp[2], 3000 - 5 * std::sqrt(1.01), 1e-9);
    // A face along the stud's axis: the stud's own square cut, clearance 0.
    const double side[3] = {1, 0, 0};
    clr = -1;
    qor_mabacut_wendal(2, hp, side, 0, 1, cutp, cutv, &clr);
    EXPECT_EQ(clr, 0.0);
    EXPECT_EQ(cutp[2], 0.0);
    EXPECT_EQ(cutv[2], -1.0);
}

TEST_F(StudCut, StartOnAPanelZoneDiaphragm)
{
    list(2);
    stud(-1, -1);
    kj_hashirah[0].storif[0] = 9;  // the start stands on panel zone 0
    kj_hashirah[0].storif[1] = 0;
    T_kj_panelz pz{};
    pz.diafp = 0;
    fill(kj_panelz, inp_kanri, KJ_PANELZH_MEMNO, {pz});
    T_kj_diadetail d{};
    d.xyz[2] = 50;
    d.hvec[0] = 0.6;
    d.hvec[2] = 0.8;
    fill(kj_diadetail, inp_kanri, KJ_DIADETAIL_MEMNO, {d});
    T_kj_chukyaku b{};
    b.plate[0] = 250;
    fill(kj_chukyaku, inp_kanri, KJ_CHUKYAKU_MEMNO, {b});
    // The stud's start point and axis meet the diaphragm at (0, 0, 50).
    const auto cut = [](int base, double* p, double* v) {
        for (int k = 0; k < 3; ++k) p[k] = v[k] = 0.0;
        v[2] = 1.0;
        qor_mabacutpanel(0, base, 0, p, v);
    };
    double p[3], v[3];
    // A base-plate end: moved along the diaphragm's normal by the plate (250 tenths).
    kj_hashirah[0].tugitype[0] = 2;
    cut(0, p, v);
    const double t = static_cast<double>(250 * 0.1f);
    EXPECT_NEAR(p[0], 0.6 * t, 1e-9);
    EXPECT_NEAR(p[2], 50 + 0.8 * t, 1e-9);
    EXPECT_EQ(v[0], 0.6);
    EXPECT_EQ(v[2], 0.8);
    // An end with its own joint: the clearance in front of the diaphragm.
    kj_hashirah[0].tugitype[0] = 1;
    cut(0, p, v);
    EXPECT_GT(p[2], 50.0);
    EXPECT_EQ(v[0], 0.6);
    // Without a base entry the stud keeps its start and axis, logged once per run.
    job.trace_detail();
    {
        qortest::CaptureStdout out;
        cut(-1, p, v);
        cut(-1, p, v);
        const std::string log = out.finish();
        EXPECT_EQ(log.find("base(-1)"), log.rfind("base(-1)"));
        EXPECT_NE(log.find("base(-1)"), std::string::npos);
    }
    EXPECT_EQ(p[2], 0.0);
    EXPECT_EQ(v[0], 0.0);
    EXPECT_EQ(v[2], 1.0);
    // Not on a panel zone: the plane stays.
    kj_hashirah[0].storif[0] = 3;
    cut(0, p, v);
    EXPECT_EQ(p[2], 0.0);
    qor::reset_all();
    qortest::CaptureStdout out;
    cut(-1, p, v);
    EXPECT_NE(out.finish().find("base(-1)"), std::string::npos);  // a new run logs again
}

TEST_F(StudCut, BasePlaneOnTopOfTheBase)
{
    list(2);
    stud(-1, -1);
    T_kj_chukyaku b{};
    b.type = 5;
    b.plate[0] = 250;
    b.plate[1] = b.plate[2] = 400;
    fill(kj_chukyaku, inp_kanri, KJ_CHUKYAKU_MEMNO, {b});
    T_kj_hashirah& c = kj_hashirah[0];
    c.basegl = -750;
    c.storif[0] = 10;
    c.storif[1] = 0;
    // A leaning stud: the point lies on its axis at the base's top.
    c.buzaiz[0][0] = 0.6;
    c.buzaiz[0][2] = 0.8;
    const double top = -750 + 250 * static_cast<double>(0.1f);  // tenths times the single-precision 0.1
    double p[3] = {9, 9, 9}, v[3] = {9, 9, 9};
    qor_baseplane(0, 0, 0, v, p);
    EXPECT_EQ(v[0], 0.0);
    EXPECT_EQ(v[1], 0.0);
    EXPECT_EQ(v[2], 1.0);
    EXPECT_NEAR(p[2], top, 1e-9);
    EXPECT_NEAR(p[0], 0.75 * top, 1e-9);
    EXPECT_NEAR(p[1], 0.0, 1e-12);
    // Without a base entry the stud's own base level.
    qor_baseplane(0, 0, -1, v, p);
    EXPECT_NEAR(p[2], -750.0, 1e-9);
    // A level stud never reaches the base's top: its start point.
    c.buzaiz[0][0] = 1;
    c.buzaiz[0][2] = 0;
    c.cntz[2] = 40;
    qor_baseplane(0, 0, 0, v, p);
    EXPECT_EQ(p[2], 40.0);
    EXPECT_EQ(v[2], 1.0);
}

TEST_F(StudCut, DiaphragmLevelOfABeamEnd)
{
    list(2);
    stud(-1, -1);
    T_kj_harilist bracket{};
    bracket.type = 2;
    bracket.type2 = 20;
    bracket.su[0].kcode = 101;
    bracket.su[0].s[0] = 4000;
    bracket.su[0].s[1] = 2000;
    bracket.su[0].s[2] = 90;
    bracket.su[0].s[3] = 160;
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {bracket});
    // A beam from (1000, 0, 600) to the stud at the origin, rising 0.6 rad
    // towards its end; its end meets stud 0 as a column.
    T_kj_harih h{};
    h.glist = 0;
    const double pts[4][3] = {{1000, 0, 600}, {0, 0, 600}, {1000, 0, 600}, {0, 0, 600}};
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 3; ++k) h.cntz[i][k] = pts[i][k];
    h.zahyo[0][0] = 1000;
    h.zahyo[0][2] = h.zahyo[1][2] = 600;
    h.buzaiz[0][0][0] = -1;
    h.buzaiz[1][0][0] = -std::cos(0.6);
    h.buzaiz[1][0][2] = -std::sin(0.6);
    h.buzaiz[0][2][2] = h.buzaiz[1][2][2] = 1;
    h.storif[0] = 0;
    h.storif[1] = -1;
    h.etorif[0] = 1;
    h.etorif[1] = 0;
    h.hunch[1] = 500;
    h.sesk[0] = h.sesk[1] = -1;
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, {h});
    T_kj_hashirah& c = kj_hashirah[0];
    c.buzaiz[0][0] = 0.6;  // a leaning stud
    c.buzaiz[0][2] = 0.8;

    double qq[3] = {};
    qor_hari_point(0, 0, 1, 1, qq);
    double shf = 0, hunc = 0, leng = 0, fe = 0;
    int ecode = 0;
    qor_bracketL(0, 0, 1, 0, nullptr, &shf, &hunc, &leng, &fe, &ecode);
    ASSERT_GT(fe, 10.0);  // the end has a length to the column face
    int ud = 0;
    qor_hunchari(0, 1, &ud);
    if (ud == 1) fe = shf;
    // fix: shf along the beam from its end point, against its end axis.
    double d[3] = {9, 9, 9};
    qor_mabadcut(0, 0, 1, 1, d);
    const double z = qq[2] + std::sin(0.6) * fe;
    EXPECT_NEAR(d[2], z, 1e-9);
    EXPECT_NEAR(d[0], 0.75 * z, 1e-9);
    EXPECT_NEAR(d[1], 0.0, 1e-12);
    // No diaphragm point configured: the beam end point's level.
    qor_mabadcut(0, 0, 1, 0, d);
    EXPECT_NEAR(d[2], qq[2], 1e-9);
    EXPECT_NEAR(d[0], 0.75 * qq[2], 1e-9);
    // A level stud or a missing beam leaves the point.
    c.buzaiz[0][0] = 1;
    c.buzaiz[0][2] = 0;
    d[0] = d[1] = d[2] = 9;
    qor_mabadcut(0, 0, 1, 1, d);
    EXPECT_EQ(d[2], 9.0);
    c.buzaiz[0][2] = 1;
    c.buzaiz[0][0] = 0;
    qor_mabadcut(5, 0, 1, 1, d);
    EXPECT_EQ(d[2], 9.0);
}

}  // namespace
