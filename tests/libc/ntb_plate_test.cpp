// Plate sizes: the registered thickness lists, rounding and stepping up,
// the same-plate tolerance, end-plate and cut-T sizes, web plate counts and
// the stud plate change by fitting inputs.
#include "libc/db/qor_db.h"
#include "libc/ntb/qor_ntb_joints.h"
#include "platform/numeric.h"

#include "tests/libc/ntb_support.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using ntbtest::fill;

T_kzm_size size_rec(int tenths, int inuse = 1)
{
    T_kzm_size s{};
    s.s[0] = static_cast<std::int16_t>(tenths);
    s.inuse = static_cast<std::int16_t>(inuse);
    return s;
}

class Plate : public ::testing::Test {
protected:
    void SetUp() override
    {
        job.load(ntbtest::group_registry(40));
        ntbtest::empty_tables();
        put_spec();
    }
    void put_spec() { fill(kj_comspec, inp_kanri, KJ_COMSPEC_MEMNO, {spec}); }
    // Plates 6, 9, 12, 16 (registry 15, given out of order, one not offered)
    // and fillers 2.3, 3.2 (registry 25).
    void sizes()
    {
        const std::vector<T_kzm_size> recs = {size_rec(120), size_rec(60), size_rec(160), size_rec(90),
                                              size_rec(100, 0), size_rec(32), size_rec(23)};
        ASSERT_TRUE(kzm_size.assign_zero(recs.size()));
        for (std::size_t i = 0; i < recs.size(); ++i) kzm_size[i] = recs[i];
        kzm_touroku[14].extra1 = 0;
        kzm_touroku[14].extra2 = 4;
        kzm_touroku[24].extra1 = 5;
        kzm_touroku[24].extra2 = 6;
        qor_plsizeSet();
    }
    ntbtest::Masters job;
    T_kj_comspec spec{};
};

TEST_F(Plate, ListsAreTheOfferedSizesAscending)
{
    sizes();
    ASSERT_EQ(n_plate, 4);
    EXPECT_EQ(plate_size[0], 6.0);
    EXPECT_EQ(plate_size[1], 9.0);
    EXPECT_EQ(plate_size[2], 12.0);
    EXPECT_EQ(plate_size[3], 16.0);
    ASSERT_EQ(n_filler, 2);
    EXPECT_DOUBLE_EQ(filler_size[0], 2.3);
    EXPECT_DOUBLE_EQ(filler_size[1], 3.2);
    // An inverted range adds nothing.
    kzm_touroku[14].extra1 = 4;
    kzm_touroku[14].extra2 = 3;
    qor_plsizeSet();
    EXPECT_EQ(n_plate, 0);
}

TEST_F(Plate, RoundsUpToARegisteredThickness)
{
    sizes();
    const double rows[][2] = {{9.0005, 9}, {9.001, 12}, {12.5, 16}, {40, 16}, {1, 6}};
    for (const auto& r : rows) {
        double pl = 0;
        qor_plsize(r[0], &pl);
        EXPECT_EQ(pl, r[1]) << r[0];
    }
}

TEST_F(Plate, StepsUpFromTheRegisteredThickness)
{
    spec.pladd[0] = 15;      // step codes 5 to 8, flgSRC 0
    spec.pladd_bot[0] = 40;  // the same with flgBOT
    spec.pladd_ijo[1] = 70;  // ijomim with flgBOT
    put_spec();
    sizes();
    struct Row {
        double t;
        int flg, ijomim;
        double pl;
    };
    const Row rows[] = {
        {10, 0, 0, 12}, {10, 1, 0, 16},  {10, 3, 0, 16}, {10, 4, 0, 16},  // two and three steps: past the end
        {10, -1, 0, 9}, {7, -2, 0, 6},                                     // below the start: the smallest
        {10, 5, 0, 12}, {10, 6, 0, 16},                                    // 11.5, then 0 or 1 step
        {10, 25, 0, 16},                                                   // flgSRC 0 with flgBOT: 14
        {10, 25, 1, 16}, {5, 25, 1, 12},                                   // 17 and 12 with ijomim
        {20, 0, 0, 16},                                                    // nothing at or above: the largest
    };
    for (const Row& r : rows) {
        double pl = 0;
        qor_plsizeup(r.t, r.flg, r.ijomim, &pl);
        EXPECT_EQ(pl, r.pl) << r.t << " " << r.flg << " " << r.ijomim;
    }
}

TEST_F(Plate, FlangeTableThenItsStepCode)
{
    for (int i = 0; i < 12; ++i) {
        spec.pltab[0].limit[i] = static_cast<std::int16_t>(10 * (i + 1));
        spec.pltab[0].plate[i] = static_cast<std::int16_t>(90 + 10 * i);
        spec.pltab[1].limit[i] = static_cast<std::int16_t>(10 * (i + 1));
        spec.pltab[1].plate[i] = 190;
    }
    spec.plstep = 1;
    put_spec();
    sizes();
    double pl = 0;
    qor_plsizeup(15, 2, 0, &pl);  // the limit 20 gives plate 100
    EXPECT_EQ(pl, static_cast<double>(100 * 0.1f));
    qor_plsizeup(15, 12, 0, &pl);  // flgSRC 1: the second table
    EXPECT_EQ(pl, static_cast<double>(190 * 0.1f));
    qor_plsizeup(10, 2, 0, &pl);  // at the limit
    EXPECT_EQ(pl, static_cast<double>(90 * 0.1f));
    qor_plsizeup(125, 2, 0, &pl);  // past every limit: the table's step code 1
    EXPECT_EQ(pl, 16.0);
}

TEST_F(Plate, EmptyListGivesTheThicknessItself)
{
    double pl = 0;
    qor_plsize(7.5, &pl);
    EXPECT_EQ(pl, 7.5);
    qor_plsizeup(7.5, 1, 0, &pl);
    EXPECT_EQ(pl, 7.5);
}

TEST_F(Plate, SamePlateTolerance)
{
    spec.pl_alw = 0.5;
    put_spec();
    struct Row {
        int shape;
        double haba, taka, falw;
    };
    const Row rows[] = {
        {1, 100, 200, qor::kTolBatch}, {1, 100.005, 200, qor::kTolBatch}, {1, 100.5, 200, 0.5},
        {1, 100, 200.5, 0.5},          {3, 100, 200.5, qor::kTolBatch},   {2, 100, 200, 1.01},
        {2, 100.5, 200, 1.01},
    };
    for (const Row& r : rows) {
        double falw = 0;
        qor_plsame_alw(r.shape, r.haba, r.taka, &falw);
        EXPECT_EQ(falw, r.falw) << r.shape << " " << r.haba << " " << r.taka;
    }
    spec.pl_alw = 0.05;
    put_spec();
    double falw = 0;
    qor_plsame_alw(1, 100.5, 200, &falw);
    EXPECT_EQ(falw, 1.01);
}

TEST_F(Plate, WebPlatesNoneForType78)
{
    T_kj_tugitelist j{};
    j.webplmai = 2;
    fill(kj_tugitelist, inp_kanri, KJ_TUGITELIST_MEMNO, {j});
    T_kj_harilist plain{}, t78{};
    plain.type2 = 11;
    t78.type2 = 78;
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {plain, t78});
    T_kj_harih b0{}, b1{};
    b1.glist = 1;
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, {b0, b1});
    EXPECT_EQ(qor_webPLmai(0, -1, 0), 2);
    EXPECT_EQ(qor_webPLmai(1, -1, 0), 0);
    EXPECT_EQ(qor_webPLmai(-1, 1, 0), 0);
    EXPECT_EQ(qor_webPLmai(-1, 0, 0), 2);
    EXPECT_EQ(qor_webPLmai(-1, -1, -1), 0);
}

class PlateJoint : public Plate {
protected:
    void SetUp() override
    {
        Plate::SetUp();
        spec.ep_step_tf = 0;  // the registered size at or above
        spec.plsizeup = 1;    // one step up
        spec.ep_d = 25;
        spec.pltclear = 30;
        spec.eprecv[0] = 11;
        spec.eprecv[1] = 22;
        spec.eprecv[2] = 33;
        put_spec();
        sizes();
        T_kj_harih beam{};
        T_kj_harih rev{};
        rev.kataha[1] = 1;
        fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, {beam, rev});
    }
    struct Out {
        double h, d, th, tf, len, plth, pltlen, rec[4];
    };
    Out plt(int hari, int seflg, int jlist)
    {
        Out o{};
        qor_PLT_size(hari, seflg, 0, jlist, &o.h, &o.d, &o.th, &o.tf, &o.len, &o.plth, &o.pltlen, o.rec);
        return o;
    }
};

TEST_F(PlateJoint, EndPlateFromTheBoltLayout)
{
    T_kj_tugitelist ep{};
    ep.jtype = 3;
    ep.gase[0] = 100;  // 10 mm: tf 12, th one step above: 16
    ep.gase[2] = 4;    // bolts
    ep.gase[3] = 600;  // pitch across
    ep.gase[4] = 400;  // e1
    ep.heri = 500;     // e2
    ep.gasbpitch = 700;
    ep.gasbrow = 3;
    ep.herie3 = 350;
    T_kj_tugitelist across = ep;
    across.yoko = 1;
    across.epadd = 12;
    across.eprec = 1;
    T_kj_tugitelist given = ep;
    given.epsize[0] = 90;
    given.epsize[1] = 1200;
    given.epsize[2] = 160;
    given.epsize[3] = 3000;
    given.epsize[4] = 4000;
    given.epsize[5] = 190;
    fill(kj_tugitelist, inp_kanri, KJ_TUGITELIST_MEMNO, {ep, across, given});
    Out a = plt(0, 0, 0);
    EXPECT_EQ(a.tf, 12.0);
    EXPECT_EQ(a.th, 16.0);
    EXPECT_EQ(a.h, 35 + 30 + 50 + 2 * 60.0);
    EXPECT_EQ(a.d, 25.0);
    EXPECT_EQ(a.rec[0], 0.0);
    Out b = plt(0, 0, 1);
    EXPECT_EQ(b.h, 35 + 12 + 40 + 3 * 70.0);
    EXPECT_EQ(b.rec[0], 16.0);
    EXPECT_EQ(b.rec[1], 22.0);
    EXPECT_EQ(b.rec[2], 11.0);
    EXPECT_EQ(b.rec[3], 33.0);
    Out c = plt(0, 0, 2);
    EXPECT_DOUBLE_EQ(c.h, 300.0);
    EXPECT_DOUBLE_EQ(c.len, 400.0);
    EXPECT_DOUBLE_EQ(c.th, 19.0);
    EXPECT_DOUBLE_EQ(c.plth, 9.0);
    EXPECT_DOUBLE_EQ(c.pltlen, 120.0);
    EXPECT_DOUBLE_EQ(c.tf, 16.0);
}

TEST_F(PlateJoint, CutTSizesAndTheMirroredEnd)
{
    T_kj_tugitelist ct{};
    ct.jtype = 9;
    ct.ctsize[0] = 2005;
    ct.ctsize[1] = 1500;
    ct.ctsize[2] = 95;
    ct.ctsize[3] = 160;
    ct.eprec = 1;
    T_kj_tugitelist other = ct;
    other.jtype = 10;
    other.epadd = 250;
    fill(kj_tugitelist, inp_kanri, KJ_TUGITELIST_MEMNO, {ct, other});
    Out a = plt(0, 0, 0);
    EXPECT_EQ(a.h, static_cast<double>(2005 * 0.1f));
    EXPECT_EQ(a.d, static_cast<double>(1500 * 0.1f));
    EXPECT_EQ(a.len, static_cast<double>(1500 * 0.1f));
    EXPECT_EQ(a.rec[0], 16.0);  // 9.5 is 12, one step up
    EXPECT_EQ(plt(0, 0, 1).len, 250.0);
    // A cut T seen from a mirrored end is still a cut T.
    T_kj_tugitelist ep{};
    ep.jtype = 10;
    ep.ctsize[0] = 100;
    fill(kj_tugitelist, inp_kanri, KJ_TUGITELIST_MEMNO, {ep});
    EXPECT_EQ(plt(1, 1, 0).h, static_cast<double>(100 * 0.1f));  // 10 seen as 9
    EXPECT_EQ(plt(1, 0, 0).h, static_cast<double>(100 * 0.1f));
    Out none = plt(0, 0, -1);
    EXPECT_EQ(none.h + none.d + none.th + none.tf + none.len, 0.0);
}

TEST_F(Plate, JointTypeSeenFromTheEnd)
{
    T_kj_harih plain{}, mirrored{}, seated{};
    mirrored.kataha[0] = 1;
    seated.nosetori[1] = 1;
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, {plain, mirrored, seated});
    const int rows[][4] = {
        // hari, seflg, type, result
        {0, 0, 3, 3}, {1, 0, 3, 4}, {1, 0, 4, 3}, {1, 0, 7, 8}, {1, 0, 10, 9}, {1, 0, 5, 5},
        {1, 1, 3, 3}, {1, 2, 3, 3}, {2, 1, 4, 3}, {2, 0, 4, 4}, {-1, 0, 3, 3},
    };
    for (const auto& r : rows) EXPECT_EQ(qor_harijnttype_dir(r[0], r[1], r[2]), r[3]) << r[0] << r[1] << r[2];
}

TEST_F(Plate, StudPlateChangeByTheFittingsAtItsEnd)
{
    spec.mabakik = 7;
    put_spec();
    T_kj_hashiralist box{}, other{};
    box.kcode = 501;   // group 5
    other.kcode = 601; // group 6
    fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO, {box, other});
    T_kj_hashirah col{};
    col.tugitype[1] = 5;
    col.endp[1][2] = 3000;
    T_kj_hashirah off = col;
    off.tugitype[1] = 0;
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {col, off});
    T_kj_inpshigu far{}, thick{}, thick2{}, std50{};
    far.pt[2] = 3000.2;  // beyond 0.1 of the end
    far.kind = -4;
    far.atu = 250;
    thick.pt[2] = 3000.05;
    thick.kind = -4;
    thick.atu = 190;
    thick2 = thick;
    thick2.atu = 220;  // only the first of a kind counts
    std50.pt[2] = 3000;
    std50.kind = -3;
    std50.kikcode = 50;
    fill(kj_inpshigu, inp_kanri, KJ_INPSHIGU_MEMNO, {far, thick, thick2, std50});
    qor_MabaTaikoAtsuChange(0, 0, 1);
    EXPECT_EQ(kj_hashiralist[0].taikoatu(1), 190);
    EXPECT_DOUBLE_EQ(kj_hashiralist[0].size[0][2], 19.0);
    EXPECT_EQ(kj_hashiralist[0].kikaku, 7);
    qor_MabaTaikoAtsuChange(0, 1, 1);  // group 6
    EXPECT_EQ(kj_hashiralist[1].taikoatu(0), 190);
    EXPECT_DOUBLE_EQ(kj_hashiralist[1].size[0][1], 19.0);
    kj_hashiralist[1].set_taikoatu(0, 0);
    qor_MabaTaikoAtsuChange(1, 1, 1);  // the end does not ask for it
    qor_MabaTaikoAtsuChange(0, 1, 0);  // nor the other end
    EXPECT_EQ(kj_hashiralist[1].taikoatu(0), 0);
}

}  // namespace
