// Diaphragm detail records of stud ends: the level and plate records of a
// stud end with and without crossing beams, by joint type, and the list of
// beam ends that a stud-top diaphragm belongs to.
#include "libc/ntb/qor_ntb_beamline.h"
#include "libc/ntb/qor_ntb_column.h"
#include "libc/ntb/qor_ntb_dia.h"
#include "libc/ntb/qor_ntb_joints.h"

#include "tests/libc/ntb_support.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using ntbtest::fill;

// An H stud 200 x 200 (flange 12) from the origin up to level 3000, with an
// end extension of 5 at the foot and 2 at the head; plates 6, 9, 12, 16, 19.
// List 1 is a pipe stud.
class StudTop : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::vector<T_kzm_touroku> r = ntbtest::group_registry(45);
        r[0].kindType2 = KZM_KJO_H;
        r[2].kindType2 = KZM_KJO_PIPE;
        job.load(r);
        ntbtest::empty_tables();
        T_kj_hashiralist h{}, pipe{};
        h.kcode = 101;
        h.coltype = pipe.coltype = 2;
        h.size[0][0] = h.size[0][1] = 200;
        h.size[0][2] = 8;
        h.size[0][3] = 12;
        pipe.kcode = 301;
        pipe.size[0][0] = 200;
        pipe.size[0][1] = 9;
        fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO, {h, pipe});
        T_kj_inphashira in{};
        in.tugiencho[0] = 50;
        in.tugiencho[1] = 20;
        fill(kj_inphashira, inp_kanri, KJ_INPHASHIRA_MEMNO, {in});
        fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {stud(0)});
        const double sizes[] = {6, 9, 12, 16, 19};
        ASSERT_TRUE(plate_size.assign_zero(5));
        for (std::size_t i = 0; i < 5; ++i) plate_size[i] = sizes[i];
        n_plate = 5;
        T_kj_comspec s{};
        s.mabadiaoff = 3;
        s.dydeha_maba = 25;
        s.dydeha = 40;
        fill(kj_comspec, inp_kanri, KJ_COMSPEC_MEMNO, {s});
    }
    static T_kj_hashirah stud(int clistp)
    {
        T_kj_hashirah c{};
        c.clistp = static_cast<std::int16_t>(clistp);
        c.renzk[0] = c.renzk[1] = -1;
        c.jlist[0] = c.jlist[1] = -1;
        c.buzaiz[0][2] = 1;
        c.zahyo[1][2] = 3000;
        c.inphaship = 0;
        c.diade[0] = 10;  // the stud's own overhang on side 0, the job's elsewhere
        c.diadecode[0] = 'A';
        c.diaflg = 7;
        c.hmflg = '2';  // a stud
        return c;
    }
    static const T_kj_diadetail& rec(int i) { return kj_diadetail[static_cast<std::size_t>(i)]; }
    ntbtest::Masters job;
};

TEST_F(StudTop, RecordsOfAStudEndWithoutBeams)
{
    struct Case {
        const char* what;
        int clist, jt, seflg;
        std::vector<std::pair<int, double>> recs;  // type and level of each record appended
        double t0;                                 // thickness of the first
        int flag;                                  // the stud's record flag afterwards
    };
    const Case cases[] = {
        {"joint type 5: nothing", 0, 5, 0, {}, 0, 7},
        {"H, rib joint at the foot: the type-3 record first", 0, 3, 0, {{3, -12.0}, {4, -12.0 - 3 - 12 - 5}}, 12, 1},
        {"H, rib joint at the head", 0, 3, 1, {{4, 3000.0 + 3 + 2}, {3, 3000.0}}, 0, 1},
        {"type 9: the level record alone", 0, 9, 1, {{4, 3000.0 + 3 + 2}}, 0, 7},
        {"H, diaphragm joint: one plate record", 0, 4, 1, {{4, 3002.0}}, 12, 0},
        {"pipe, rib joint: one plate record", 1, 3, 1, {{4, 3002.0}}, 9, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        T_kj_hashirah s = stud(c.clist);
        s.tugitype[c.seflg] = static_cast<std::int16_t>(c.jt);
        fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {s});
        T_kj_diadetail before{};
        before.type = 99;
        fill(kj_diadetail, inp_kanri, KJ_DIADETAIL_MEMNO, {before});
        int ndia = 1;
        qor_mabatopdia(0, c.seflg, &ndia);
        ASSERT_EQ(ndia, 1 + static_cast<int>(c.recs.size()));
        EXPECT_EQ(rec(0).type, 99);  // records before ndia are kept
        for (std::size_t i = 0; i < c.recs.size(); ++i) {
            const T_kj_diadetail& r = rec(static_cast<int>(i) + 1);
            EXPECT_EQ(r.type, c.recs[i].first) << i;
            EXPECT_DOUBLE_EQ(r.xyz[2], c.recs[i].second) << i;
            EXPECT_EQ(+r.hvec[2], c.seflg == 0 ? -1.0 : 1.0);
        }
        if (!c.recs.empty()) {
            EXPECT_EQ(+rec(1).t, c.t0);
            const bool h = c.clist == 0;
            EXPECT_EQ(rec(1).dehaba[0], 10.0);       // the stud's own
            EXPECT_EQ(rec(1).dehacode[0], 'A');
            EXPECT_EQ(rec(1).dehaba[1], h ? 25.0 : 0.0);  // the job's stud default (H studs)
        }
        EXPECT_EQ(kj_hashirah[0].diaflg, c.flag);
    }
}

TEST_F(StudTop, RibOfABeamEndingAtTheHead)
{
    T_kj_hashirah s = stud(0);
    s.tugitype[1] = 3;
    s.xc = 2;
    s.xbuzaip = 0;
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {s});
    // The beam, 400 deep with 16 flanges, rigid, ends at the stud's head.
    T_kj_harilist l{};
    l.type = 5;
    l.type2 = 11;
    for (int k = 0; k < 3; ++k) {
        l.su[k].kcode = 101;
        l.size[k][0] = 400;
        l.size[k][1] = 200;
        l.size[k][2] = 9;
        l.size[k][3] = 16;
    }
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {l});
    T_kj_harih b{};
    b.jlist[0] = b.jlist[1] = b.jlist[2] = -1;
    b.inpP = -1;
    b.diadtp[1][0] = b.diadtp[1][1] = -1;
    const double ends[4][3] = {{-3000, 0, 2800}, {-100, 0, 2800}, {-100, 0, 2800}, {-100, 0, 2800}};
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 3; ++k) b.cntz[i][k] = ends[i][k];
    b.zahyo[0][0] = -3000;
    b.zahyo[0][2] = b.zahyo[1][2] = 3000;
    for (int e = 0; e < 2; ++e) {
        b.buzaiz[e][0][0] = 1;
        b.buzaiz[e][1][1] = 1;
        b.buzaiz[e][2][2] = 1;
    }
    b.tpos[1] = 1;
    b.fawase[1][0] = 9;
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, {b});
    T_kj_kousa far{}, end{};
    far.syu = 3;
    far.kousaflg = 1;  // not a stud-top record
    end.syu = 3;
    end.kousaflg = 2;
    end.selfg = 1;
    fill(kj_kousa, inp_kanri, KJ_KOUSA_MEMNO, {far, end});

    double top[3] = {};
    qor_hari_point(0, 10, 1, 1, top);  // the outer face of the top flange
    int ndia = 0;
    qor_mabatopdia(0, 1, &ndia);
    ASSERT_EQ(ndia, 2);
    EXPECT_EQ(kj_harih[0].fawase[1][0], 0);  // the beam end's side, set for the head
    EXPECT_EQ(rec(0).type, 4);                // the level record on the rib
    EXPECT_DOUBLE_EQ(rec(0).xyz[2], top[2] + 3 + 2);
    EXPECT_EQ(rec(1).type, 3);  // the rib record
    EXPECT_DOUBLE_EQ(rec(1).xyz[2], top[2]);
    EXPECT_EQ(+rec(1).t, 16.0);
    EXPECT_EQ(kj_hashirah[0].diaflg, 1);
    EXPECT_EQ(kj_harih[0].diadtp[1][0], -1);  // a rib record is not a beam's diaphragm

    // A beam end left out of diaphragm and rib work is never taken: the stud's own plate.
    kj_harilist[0].type2 = 33;
    kj_harih[0].tugitype[1] = 2;
    kj_harih[0].fawase[1][0] = 9;
    ASSERT_EQ(qor_fixorpin(0, 1), 4);
    ndia = 0;
    qor_mabatopdia(0, 1, &ndia);
    ASSERT_EQ(ndia, 2);
    EXPECT_EQ(kj_harih[0].fawase[1][0], 9);
    EXPECT_DOUBLE_EQ(rec(0).xyz[2], 3000.0 + 3 + 2);
    EXPECT_DOUBLE_EQ(rec(1).xyz[2], 3000.0);
    EXPECT_EQ(+rec(1).t, 12.0);
}

TEST_F(StudTop, BeamEndListGrowsPastEightPairs)
{
    std::vector<std::pair<int, int>> gp;
    // First beam at a stud head: the list starts with it.
    EXPECT_EQ(qor_mabatopdia_gp(1, 1, 0, 3000, 12, 12, 3000, 12, {0, 1}, gp), 0);
    ASSERT_EQ(gp.size(), 1u);
    // Further plates level with the running one are added, beyond any fixed room.
    for (int i = 1; i < 12; ++i) EXPECT_EQ(qor_mabatopdia_gp(1, 1, 1, 3000.05, 12, 12, 3000, 12, {i, 0}, gp), 0);
    ASSERT_EQ(gp.size(), 12u);
    EXPECT_EQ(gp[11], std::make_pair(11, 0));
    // A plate higher up starts the list again.
    EXPECT_EQ(qor_mabatopdia_gp(1, 1, 1, 3020, 12, 12, 3000, 12, {20, 1}, gp), 0);
    ASSERT_EQ(gp.size(), 1u);
    // One inside the running plate is listed but ends there.
    EXPECT_EQ(qor_mabatopdia_gp(1, 1, 1, 3015, 12, 12, 3020, 12, {21, 1}, gp), 1);
    EXPECT_EQ(gp.size(), 2u);
    // A rib joint (mode 0) lists nothing.
    std::vector<std::pair<int, int>> none;
    EXPECT_EQ(qor_mabatopdia_gp(0, 0, 0, 0, 12, 12, 0, 12, {0, 0}, none), 0);
    EXPECT_TRUE(none.empty());
}

}  // namespace
