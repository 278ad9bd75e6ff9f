// The common member relations: columns on beams, end faces, panel zones and
// their diaphragm details, beam end checks and joint axis flags.
#include "dadc/dad_ComAll.h"
#include "libc/ntb/qor_ntb_column.h"
#include "libc/ntb/qor_ntb_dia.h"
#include "platform/cp932.h"
#include "tests/dadc/dad_relations_support.h"

namespace {

using reltest::beam;
using reltest::column;
using reltest::node;

class ComAll : public reltest::RelationTest {};

TEST_F(ComAll, AStudOnABeamAlongItsSecondAxisTakesFace2Or0ByTheSign)
{
    for (double sign : {1.0, -1.0}) {
        T_kj_hashirah st = column(0, 1000, '2');
        st.etorif[0] = 3;
        st.etorif[1] = 0;
        st.nodeflg[1] = 1;
        st.sesk[1] = 0;
        fill(kj_hashirah, KJ_HASHIRAH_MEMNO, {st});
        double cen[3], u[3], v[3], w[3];
        qor_colmcenter(0, cen, u, v, w);
        T_kj_harih h = beam(0, 1000);
        for (int k = 0; k < 3; ++k) h.buzaiz[0][0][k] = sign * v[k];
        fill(kj_harih, KJ_HARIH_MEMNO, {h});
        fill(kj_setten, KJ_SETTEN_MEMNO, {node(-1, -1)});
        dad_ComAll();
        EXPECT_EQ(kj_harih[0].hcolmp, 0);
        EXPECT_EQ(kj_setten[0].carried, 0);
        EXPECT_EQ(kj_harih[0].colmtpos, sign > 0 ? 2 : 0);
        EXPECT_EQ(kj_harih[0].tpos[1], sign > 0 ? 2 : 0);  // at the stud's end flag
        EXPECT_EQ(kj_harih[0].tpos[0], sign > 0 ? 0 : 2);  // and the opposite
    }
}

TEST_F(ComAll, AReleasedFreeEndHasNoFaceAndNoSetback)
{
    T_kj_harih h = beam(0, 1000);
    h.storif[2] = 1;
    h.face[0][0] = h.face[0][1] = h.face[0][2] = 7;
    h.saktori[0] = 5;
    fill(kj_harih, KJ_HARIH_MEMNO, {h});
    dad_ComAll_SetStep(0, 0, 0);
    EXPECT_EQ(kj_harih[0].face[0][0], 0.0);
    EXPECT_EQ(kj_harih[0].face[0][2], 0.0);
    EXPECT_EQ(static_cast<double>(kj_harih[0].saktori[0]), 0.0);
}

TEST_F(ComAll, ANodeEndOutsideTheNodesIsReportedEveryRunItsWarningOncePerProcess)
{
    job.trace_detail();
    T_kj_harih h = beam(0, 1000);
    h.buzaiflg[0] = 0x80;  // the start lies at a node (the end does not)
    h.storif[0] = h.etorif[0] = 9;
    h.sesk[0] = 1;  // equal to the node count
    h.inpP = 4;
    fill(kj_harih, KJ_HARIH_MEMNO, {h});
    fill(kj_setten, KJ_SETTEN_MEMNO, {node(-1, -1)});
    qortest::CaptureStdout out;
    for (int run = 0; run < 2; ++run) {
        dad_ComAll_SetStep(0, 0, 0);
        dad_ComAll_SetStep(0, 0, 1);
    }
    const std::string log = out.finish();
    EXPECT_EQ(count(log, "kj_settenの範囲(1)外"), 1) << qor::cp932::to_utf8(log);
    EXPECT_EQ(count(log, "節点が無い"), 1) << qor::cp932::to_utf8(log);
    const std::string list = error_list();
    EXPECT_EQ(count(list, "dad_ComAll_SetStep(1532)"), 2);
    EXPECT_EQ(count(list, "dad_ComAll_SetStep(1521)"), 2);
    EXPECT_EQ(count(list, 385), 4);
}

TEST_F(ComAll, AFixedBeamWhoseNodeIsOutsideTheNodesGetsNoColumnFace)
{
    T_kj_harih h = beam(0, 1000);
    h.sttype = 2;  // centre-fix code
    h.buzaiflg[0] = 0xC0;
    h.storif[0] = 9;
    h.sesk[0] = 99;
    h.sesk[1] = -1;
    fill(kj_harih, KJ_HARIH_MEMNO, {h});
    fill(kj_setten, KJ_SETTEN_MEMNO, {node(-1, -1)});
    dad_ComAll();
    EXPECT_EQ(kj_harih[0].tpos[0], -1);
    EXPECT_EQ(count(error_list(), "dad_ComAll_SetStep(1532)"), 1);
}

TEST_F(ComAll, AnOutlineCheckLeftPendingIsReported)
{
    T_kj_harih h = beam(0, 1000);
    h.out_error = 1;
    h.inpP = 3;
    fill(kj_harih, KJ_HARIH_MEMNO, {h});
    dad_ComAll();
    EXPECT_EQ(count(error_list(), "dad_ComAll(486)"), 1);
}

// Panel zones: zone j at node j; columns with list entries.
class PanelZones : public reltest::RelationTest {
protected:
    static T_kj_diadetail detail(int type, double z = 0.0, double t = 0.0, double nz = 1.0)
    {
        T_kj_diadetail d{};
        d.type = static_cast<std::int16_t>(type);
        d.xyz[2] = z;
        d.t = t;
        d.hvec[2] = nz;
        return d;
    }
    static T_kj_panelz zone(int node, int colmtype = 0)
    {
        T_kj_panelz z{};
        z.settenp = node;
        z.colmtype = static_cast<std::int16_t>(colmtype);
        return z;
    }
    static T_kj_hashiralist box(int size)
    {
        T_kj_hashiralist l{};
        l.kcode = 201;
        l.ssize[0] = l.ssize[1] = static_cast<std::int16_t>(size * 10);
        l.ssize[2] = l.ssize[3] = 190;
        return l;
    }
    // A tapered zone 0: lower column 0 (200 square), upper column 1 (150
    // square) offset by `shift` along X.
    void taper(double shift)
    {
        T_kj_hashirah lo = column(0, 3000);
        lo.clistp = 0;
        lo.inphaship = 20;
        T_kj_hashirah up = column(3000, 6000);
        up.zahyo[0][0] = up.zahyo[1][0] = shift;
        up.clistp = 1;
        up.inphaship = 21;
        fill(kj_hashirah, KJ_HASHIRAH_MEMNO, {lo, up});
        fill(kj_hashiralist, KJ_HASHIRALIST_MEMNO, {box(200), box(150)});
        fill(kj_setten, KJ_SETTEN_MEMNO, {node(0, 1)});
        fill(kj_panelz, KJ_PANELZH_MEMNO, {zone(0)});
        qor_dia_details().taper[0].kind = 2;
        fill(kj_diadetail, KJ_DIADETAIL_MEMNO, {});
    }
};

TEST_F(PanelZones, TaperStepsAreCheckedPerFaceAndTheTaperDetailsMustBeLevel)
{
    struct Case {
        double shift;
        double nz;
        int colmtype;
        int error;
    };
    // Steps of 10 and 40 on one direction; flush on one face; even steps but a tilted taper detail.
    for (const Case c : {Case{15, 1.0, 1, 163}, Case{25, 1.0, 4, 0}, Case{0, 0.9985, 1, 164}}) {
        taper(c.shift);
        qor_dia_details().dia[0] = {detail(1, 3000, 0, c.nz)};
        qor_dia_details().taper_details[0] = {0, 0};
        dad_ComAll();
        EXPECT_EQ(kj_panelz[0].colmtype, c.colmtype) << c.shift;
        EXPECT_EQ(kj_hashirah[0].taperr, c.error != 0 ? 1 : 0) << c.shift;
    }
    const std::string list = error_list();
    EXPECT_EQ(count(list, 163), 1);
    EXPECT_EQ(count(list, 164), 1);
    EXPECT_EQ(count(list, "dad_ComAll(901)"), 2);
}

TEST_F(PanelZones, TheDetailLimitIsCheckedBeforeEachDetailIsStored)
{
    for (int limit : {3, 2}) {
        fill(kj_hashirah, KJ_HASHIRAH_MEMNO, {column(0, 3000)});
        fill(kj_setten, KJ_SETTEN_MEMNO, {node(0, -1), node(-1, -1)});
        T_kj_panelz second = zone(1);
        second.gaikikaku = 77;
        fill(kj_panelz, KJ_PANELZH_MEMNO, {zone(0), second});
        fill(kj_diadetail, KJ_DIADETAIL_MEMNO, {}, limit);
        qor_dia_details().dia[0] = {detail(1), detail(2), detail(1)};
        dad_ComAll_PanelZones();
        if (limit == 3) {
            EXPECT_EQ(inp_kanri[KJ_DIADETAIL_MEMNO].yuk, 3);
            EXPECT_EQ(kj_panelz[0].diamai, 3);
            EXPECT_EQ(kj_panelz[1].diafp, 3);
            EXPECT_EQ(kj_panelz[1].gaikikaku, 0);
        } else {
            EXPECT_EQ(inp_kanri[KJ_DIADETAIL_MEMNO].yuk, 0);
            EXPECT_EQ(kj_panelz[1].gaikikaku, 77);  // the pass stopped
            EXPECT_LE(kj_diadetail.size(), 2u);
        }
    }
    const std::string list = error_list();
    EXPECT_EQ(count(list, 3), 1);
    EXPECT_EQ(count(list, "dad_ComAll(1090)"), 1);
}

TEST_F(PanelZones, AZoneOfType3KeepsItsDrumDetailsAndZonesWithoutDetailsAreReported)
{
    fill(kj_hashirah, KJ_HASHIRAH_MEMNO, {column(0, 3000), column(3000, 6000)});
    kj_hashirah[0].inphaship = 40;
    fill(kj_setten, KJ_SETTEN_MEMNO, {node(-1, -1), node(0, 1)});
    fill(kj_panelz, KJ_PANELZH_MEMNO, {zone(0, 3), zone(1)});
    fill(kj_diadetail, KJ_DIADETAIL_MEMNO, {});
    qor_dia_details().taiko[0] = {detail(2), detail(2)};
    qor_dia_details().status[1] = {QorDiaStatus{}, QorDiaStatus{0, {0, 3, 0, 0}}};
    fill(kj_harih, KJ_HARIH_MEMNO, {beam(0, 1000)});
    kj_harih[0].inpP = 8;
    dad_ComAll_PanelZones();
    EXPECT_EQ(kj_panelz[0].diafp, 0);
    EXPECT_EQ(kj_panelz[0].diamai, 2);
    EXPECT_EQ(kj_panelz[1].diafp, 2);
    EXPECT_EQ(kj_panelz[1].diamai, 0);
    const std::string list = error_list();
    EXPECT_EQ(count(list, "dad_ComAll(709)"), 1);  // lower and upper column, no diaphragm
    EXPECT_EQ(count(list, "dad_ComAll(725)"), 1);  // status 3 in position 2
    EXPECT_EQ(count(list, 203), 1);
}

TEST_F(PanelZones, AZoneTakesItsPlatesFromTheLowerColumnAndItsSettingsFromTheSpec)
{
    T_kj_hashirah lo = column(0, 3000);
    lo.clistp = 0;
    fill(kj_hashirah, KJ_HASHIRAH_MEMNO, {lo});
    T_kj_hashiralist l = box(300);
    l.ssize[2] = 220;
    fill(kj_hashiralist, KJ_HASHIRALIST_MEMNO, {l});
    fill(kj_setten, KJ_SETTEN_MEMNO, {node(0, -1)});
    T_kj_panelz z = zone(0);
    z.pzflg = 1;
    fill(kj_panelz, KJ_PANELZH_MEMNO, {z});
    fill(kj_diadetail, KJ_DIADETAIL_MEMNO, {});
    T_kj_comspec cs{};
    cs.pzpair[0] = 11;
    cs.pzpair3[0] = 33;
    cs.pzset = 5;
    cs.gaikikaku = 9;
    fill(kj_comspec, KJ_COMSPEC_MEMNO, {cs});
    qor_dia_details().dia[0] = {detail(3), detail(12, 0, 9.0)};
    qor_dia_details().maker[0] = 42;
    dad_ComAll_PanelZones();
    const T_kj_panelz& r = kj_panelz[0];
    EXPECT_EQ(r.colmtype, 0);  // a lower column only
    EXPECT_EQ(r.kzcode, qor_kouzaiQ(201, 0));
    EXPECT_EQ(r.kzsize[0], 3000);
    EXPECT_EQ(r.kzsize[2], 220);
    EXPECT_EQ(r.kumiplatu, -220);
    EXPECT_EQ(r.kikaku, 42);  // the maker-method standard
    EXPECT_EQ(r.atuflg, 1);   // a type ending in 2 with a thickness
    EXPECT_EQ(r.comset[0], 33);  // a type-3 detail takes the second pair
    EXPECT_EQ(r.pzset, 5);
    EXPECT_EQ(r.gaikikaku, 9);
    EXPECT_EQ(r.diamai, 2);
}

TEST_F(PanelZones, AMainColumnEndingInAZoneTakesItsLastDetailLevel)
{
    struct Case {
        bool details;
        double level;
    };
    for (const Case c : {Case{false, 0.0}, Case{true, 2975.0}}) {
        T_kj_hashirah col = column(0, 3000);
        col.topkind = 2;
        col.etorif[0] = 9;
        col.etorif[1] = 0;
        col.storif[0] = 1;
        col.basegl = col.sitaba = col.uwaba = 55;
        fill(kj_hashirah, KJ_HASHIRAH_MEMNO, {col});
        fill(kj_diadetail, KJ_DIADETAIL_MEMNO, {detail(1, 2000), detail(1, 3000, 25)});
        T_kj_panelz z = zone(0);
        z.diafp = 0;
        z.diamai = c.details ? 2 : 0;
        fill(kj_panelz, KJ_PANELZH_MEMNO, {z});
        EXPECT_EQ(dad_ComAll_ColmTopPZ(0), 0);
        EXPECT_EQ(kj_hashirah[0].basegl, c.level);
        EXPECT_EQ(kj_hashirah[0].uwaba, c.level);
        EXPECT_EQ(kj_hashirah[0].storif[0], 0);
    }
    // A zone whose last detail lies beyond the details is read as having none.
    kj_panelz[0].diamai = 9;
    EXPECT_EQ(dad_ComAll_ColmTopPZ(0), 0);
    EXPECT_EQ(kj_hashirah[0].basegl, 0.0);
}

class BeamEnds : public reltest::RelationTest {};

TEST_F(BeamEnds, PendingDiaphragmChecksPassOnEvenDetailsOnly)
{
    T_kj_diadetail even{}, odd{};
    even.type = 2;
    odd.type = 1;
    fill(kj_diadetail, KJ_DIADETAIL_MEMNO, {even, odd});
    T_kj_harih a = beam(0, 1000);
    a.out_error = 110;
    a.diadtp[0][0] = a.diadtp[1][0] = 0;
    T_kj_harih b = a;
    b.diadtp[0][0] = 1;
    b.inpP = 6;
    fill(kj_harih, KJ_HARIH_MEMNO, {a, b});
    dad_ComAll_BeamEnds();
    EXPECT_EQ(kj_harih[0].out_error, 0);
    EXPECT_EQ(kj_harih[1].out_error, 10);
    const std::string list = error_list();
    EXPECT_EQ(count(list, 354), 1);
    EXPECT_EQ(count(list, "dad_HariCenterOut(1642)"), 1);
}

TEST_F(BeamEnds, ExtensionsComeOffTheSetbackAndTheFaces)
{
    T_kj_harih h = beam(0, 1000);
    h.encho[1] = 30;
    h.saktori[1] = 100;
    h.face[1][0] = 10;
    h.face[1][1] = 20;
    h.face[1][2] = 40;
    fill(kj_harih, KJ_HARIH_MEMNO, {h});
    dad_ComAll_BeamEnds();
    EXPECT_EQ(static_cast<double>(kj_harih[0].saktori[1]), 70.0);
    EXPECT_EQ(kj_harih[0].face[1][0], -20.0);
    EXPECT_EQ(kj_harih[0].face[1][1], -10.0);
    EXPECT_EQ(kj_harih[0].face[1][2], 10.0);
}

TEST_F(BeamEnds, ASeatOnALevelBeamWithAVerticalThirdAxisIsReported)
{
    T_kj_harih h = beam(0, 1000);
    h.storif[0] = 3;
    h.storif[1] = 1;
    h.nosetori[0] = 1;
    h.inpP = 2;
    fill(kj_harih, KJ_HARIH_MEMNO, {h, beam(0, 0)});
    dad_HariNosetori(0, 0);
    EXPECT_EQ(kj_harih[0].nosetori[0], 0);
    EXPECT_EQ(count(error_list(), "dad_HariNosetori(1713)"), 1);
}

TEST_F(BeamEnds, ASplicedEndOnTheWeakAxisOfAnHColumnIsFlagged)
{
    struct Case {
        int tpos;
        int jlist;
        int flag;
    };
    for (const Case c : {Case{2, 0, 0}, Case{1, 0, 1}, Case{2, -1, -1}}) {
        T_kj_hashirah col = column(0, 3000);
        col.clistp = 0;
        fill(kj_hashirah, KJ_HASHIRAH_MEMNO, {col});
        T_kj_hashiralist l{};
        l.kcode = 101;
        fill(kj_hashiralist, KJ_HASHIRALIST_MEMNO, {l});
        T_kj_tugitelist t{};
        t.jtype = 2;
        fill(kj_tugitelist, KJ_TUGITELIST_MEMNO, {t});
        T_kj_harih h = beam(0, 1000);
        h.storif[0] = 1;
        h.storif[1] = 0;
        h.tpos[0] = static_cast<std::int16_t>(c.tpos);
        h.jlist[0] = static_cast<std::int16_t>(c.jlist);
        h.jlist[2] = -1;
        fill(kj_harih, KJ_HARIH_MEMNO, {h});
        dad_ComAll_AxisFlags();
        EXPECT_EQ(kj_harih[0].nAxisflg(0), c.flag) << c.tpos << " " << c.jlist;
        EXPECT_EQ(kj_harih[0].nAxisflg(1), -1);
    }
    const std::string list = error_list();
    EXPECT_EQ(count(list, 364), 1);
    EXPECT_EQ(count(list, "dad_ComAll(1289)"), 1);
}

}  // namespace
