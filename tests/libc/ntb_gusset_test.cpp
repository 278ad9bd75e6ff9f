// Gusset sizes, positions and marks: clearances by steel thickness, edge
// distances and types, plate lengths and bolt rows, side welds, gable
// position codes, site-weld marks and composition records.
#include "libc/ntb/qor_ntb_joints.h"

#include "tests/libc/ntb_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using ntbtest::fill;

class Gusset : public ::testing::Test {
protected:
    void SetUp() override
    {
        job.load(ntbtest::group_registry(40));
        ntbtest::empty_tables();
        spec.guslimit[0] = 10;
        spec.guslimit[1] = 11;
        spec.guslimit[2] = 12;
        spec.guslimit[3] = 13;
        spec.guslimit[4] = 14;
        for (int i = 0; i < 8; ++i) spec.gusclr_thick[i] = 100 + i;
        spec.gusclr0a = 1;
        spec.gusclr0b = 2;
        spec.gusclr1[0] = 3;
        spec.gusclr1[1] = 4;
        spec.gusclr23[0] = 5;
        spec.gusclr23[1] = 6;
        spec.gusclr4[0] = 7;
        spec.gusclr4[1] = 8;
        spec.gus_kcl = 5;
        spec.gusclr_type[2] = 9;
        spec.heritype_beam = 1;
        spec.heritype_beam2 = 2;
        spec.heritype_colm = 3;
        put_spec();
    }
    void put_spec() { fill(kj_comspec, inp_kanri, KJ_COMSPEC_MEMNO, {spec}); }
    ntbtest::Masters job;
    T_kj_comspec spec{};
};

TEST_F(Gusset, ClearancesByTypeThickAtTheLimit)
{
    struct Row {
        int type, tetusei;
        double c1, c2;
    };
    const Row rows[] = {
        {0, 100, 100, 101}, {0, 99, 1, 2},     {1, 110, 102, 103}, {1, 109, 3, 4},  {2, 120, 104, 104},
        {2, 119, 5, 5},     {3, 130, 105, 105}, {3, 129, 6, 6},     {4, 140, 106, 107}, {4, 139, 7, 8},
        {5, 999, 0, 0},     {-1, 999, 0, 0},
    };
    for (const Row& r : rows) {
        double c1 = -1, c2 = -1;
        qor_guskataclr(r.type, r.tetusei, &c1, &c2);
        EXPECT_EQ(c1, r.c1) << r.type << " " << r.tetusei;
        EXPECT_EQ(c2, r.c2) << r.type << " " << r.tetusei;
    }
}

TEST_F(Gusset, EdgeDistancesFallBackInTurn)
{
    T_kj_tugitelist a{}, b{}, c{};
    a.gase[4] = 405;                 // no edge, no third: all the end distance
    b.gase[4] = 405;
    b.heri = 359;                    // third falls back to the edge
    c.gase[4] = 405;
    c.heri = 359;
    c.yoko = 1;                      // across: third falls back to the end
    T_kj_tugitelist d = c;
    d.herie3 = 279;
    fill(kj_tugitelist, inp_kanri, KJ_TUGITELIST_MEMNO, {a, b, c, d});
    const int expect[][3] = {{40, 40, 40}, {40, 35, 35}, {40, 35, 40}, {40, 35, 27}};
    for (int i = 0; i < 4; ++i) {
        int h = -1, e = -1, e3 = -1;
        qor_gus_gase(i, &h, &e, &e3);
        EXPECT_EQ(h, expect[i][0]);
        EXPECT_EQ(e, expect[i][1]);
        EXPECT_EQ(e3, expect[i][2]);
    }
    int h = -1, e = -1, e3 = -1;
    qor_gus_gase(-1, &h, &e, &e3);
    EXPECT_EQ(h + e + e3, 0);
    qor_gus_gase(9, &h, &e, &e3);  // beyond the records
    EXPECT_EQ(h + e + e3, 0);
}

TEST_F(Gusset, EdgeTypeFromTheEntryOrTheSpecDefaults)
{
    T_kj_tugitelist own{}, dflt{}, type5{};
    own.heritype = 3;
    type5.jtype = 5;
    type5.heritype = 3;
    fill(kj_tugitelist, inp_kanri, KJ_TUGITELIST_MEMNO, {own, dflt, type5});
    T_kj_harih beam{};
    beam.nosetori[1] = 1;
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, {beam});
    EXPECT_EQ(qor_gus_heritype(0, 0, 0, 0), 2);
    EXPECT_EQ(qor_gus_heritype(0, 1, 0, 0), 1);   // beam default
    EXPECT_EQ(qor_gus_heritype(0, 1, 0, 1), 2);   // flagged end: the second default
    EXPECT_EQ(qor_gus_heritype(0, 1, -1, 1), 1);  // no beam
    EXPECT_EQ(qor_gus_heritype(1, 1, 0, 1), 3);   // stud or column
    EXPECT_EQ(qor_gus_heritype(0, 2, 0, 0), 0);   // joint type 5
    EXPECT_EQ(qor_gus_heritype(0, -1, 0, 0), 0);
}

struct SizeOut {
    double sl[3] = {}, gl = 0, rl = 0, fkata = 0, fcutn = 0;
    int nn = 0;
    int bhon[GUS_ROW_MAX] = {};
    double bl[GUS_ROW_MAX] = {};
};

SizeOut size(int clrtype, int jcut, int boltp, int yoko, int hon, int heri, double rad, double sei = 9)
{
    SizeOut o;
    const double pp[2] = {60, 70}, ee[2] = {40, 45}, cc[2] = {10, 20};
    qor_gus_size(clrtype, jcut, boltp, yoko, hon, heri, sei, pp, ee, cc, rad, 35, o.sl, &o.gl, &o.rl, &o.nn, o.bhon,
                 o.bl, &o.fkata, &o.fcutn);
    return o;
}

TEST_F(Gusset, StaggeredRowsCountFromTheLastRow)
{
    const double half = std::numbers::pi / 2;
    SizeOut a = size(-1, 0, 21, 0, 7, 1, half);
    EXPECT_EQ(a.nn, 2);
    EXPECT_EQ(a.bhon[0], 3);
    EXPECT_EQ(a.bhon[1], 4);
    EXPECT_EQ(a.bl[0], 2 * 70.0);
    EXPECT_EQ(a.bl[1], 3 * 70.0);
    SizeOut b = size(-1, 0, 22, 0, 7, 1, half);
    EXPECT_EQ(b.bhon[0], 4);
    EXPECT_EQ(b.bhon[1], 3);
    SizeOut c = size(-1, 0, 2, 0, 7, 1, half);
    EXPECT_EQ(c.bhon[0], 4);
    EXPECT_EQ(c.bhon[1], 4);
    EXPECT_EQ(c.bl[0], 3 * 70.0 / 2);
    EXPECT_EQ(c.bl[1], 3 * 70.0 / 2);
    SizeOut d = size(-1, 0, 0, 0, 3, 1, half);  // no row code: one row
    EXPECT_EQ(d.nn, 1);
    EXPECT_EQ(d.bhon[0], 3);
}

TEST_F(Gusset, PlateLengthsOfTheForms)
{
    const double half = std::numbers::pi / 2;
    // Along the member, edge form 1 at a right angle: sn 1.
    SizeOut a = size(-1, 0, 2, 0, 6, 1, half);
    EXPECT_EQ(a.sl[0], 30.0);  // cc[1] + cc[0]
    EXPECT_EQ(a.sl[1], 105.0);
    EXPECT_EQ(a.sl[2], 170.0);
    EXPECT_EQ(a.fkata, 145.0);
    EXPECT_EQ(a.gl, 60.0);
    EXPECT_EQ(a.rl, 110.0);
    EXPECT_EQ(a.fcutn, 0.0);
    EXPECT_EQ(size(-10, 0, 2, 0, 6, 1, half).fkata, 150.0);  // clearance doubled
    EXPECT_EQ(size(2, 0, 2, 0, 6, 1, half).fkata, 149.0);    // by clearance type
    // Across, edge form 1.
    SizeOut b = size(-1, 0, 2, 1, 6, 1, half);
    EXPECT_EQ(b.sl[1], 30.0 + 70 + 40);
    EXPECT_EQ(b.sl[2], 30.0 + 140 + 75);
    EXPECT_EQ(b.fkata, 140.0 + 80);
    EXPECT_EQ(b.rl, 75.0);
    // At 30 degrees with edge form 0: lengths divided by sin, a zero angle keeps cc[0].
    const double rad = std::numbers::pi / 6;
    const double sn = std::sin(rad);
    SizeOut c = size(-1, 0, 2, 0, 6, 0, rad);
    EXPECT_DOUBLE_EQ(c.sl[0], 20 / sn + 10);
    EXPECT_DOUBLE_EQ(c.rl, (70 + 40) / sn);
    EXPECT_DOUBLE_EQ(c.bl[0], 70 / sn);
    EXPECT_EQ(size(-1, 0, 2, 0, 6, 0, 0.0005).sl[0], 10.0);
    // Edge form 2 with an uncut joint: the bevel cut from the angle.
    SizeOut d = size(-1, 2, 2, 0, 6, 2, rad, 12);
    EXPECT_DOUBLE_EQ(d.fcutn, std::tan(std::fabs(std::numbers::pi / 2 - rad)) * 12 * 0.5);
    EXPECT_EQ(size(-1, 3, 2, 0, 6, 2, rad, 12).fcutn, 0.0);
}

TEST_F(Gusset, RowsPastTheArraysAreCountedNotStored)
{
    SizeOut a = size(-1, 0, 150, 0, 40, 1, std::numbers::pi / 2);
    EXPECT_EQ(a.nn, 15);
    EXPECT_EQ(a.bhon[GUS_ROW_MAX - 1], 3);  // five rows from the last: a full row
}

TEST_F(Gusset, SideWeldsTakeTheRootGapOrTheClearances)
{
    const double clear[3] = {1.5, 2.5, 3.5};
    int rt[GUS_SIDE_MAX];
    double gap[GUS_SIDE_MAX], ksd[GUS_SIDE_MAX];
    qor_gus_Heninfo(0, 0, clear, 9, rt, gap, ksd);  // no weld tables: no gap
    EXPECT_EQ(rt[0], 74);
    EXPECT_EQ(rt[1], 74);
    EXPECT_EQ(rt[2], -1);
    EXPECT_EQ(rt[3], 74);
    EXPECT_EQ(rt[4], 0);
    EXPECT_EQ(gap[0], 0.0);
    EXPECT_EQ(gap[1], 1.5);
    EXPECT_EQ(gap[2], 2.5);
    EXPECT_EQ(gap[3], 3.5);
    EXPECT_EQ(ksd[1], 0.0);
    qor_gus_Heninfo(0, 2, clear, 9, rt, gap, ksd);
    EXPECT_EQ(gap[1], 3.5);
    EXPECT_EQ(gap[3], 1.5);

    // Application 74: groove 1, weld kind 1 with a fixed gap of 3 less a 2 mm shrinkage.
    std::vector<T_kj_yousetsu> apps(74);
    apps[73].rpoint[0] = 1;
    fill(kj_yousetsu, inp_kanri, KJ_YOUSETSU_MEMNO, apps);
    T_kj_kaisaki groove{};
    groove.ycode = 1;
    groove.tidimi = 20;
    groove.g[0] = 3.0;
    fill(kj_kaisaki, inp_kanri, KJ_KAISAKI_MEMNO, {groove});
    T_mas_yousetsu kind{};
    kind.stype = 2;
    fill(mas_yousetsu, mas_kanri, MAS_YOUSETSU_MEMNO, {kind});
    qor_gus_Heninfo(0, 0, clear, 9, rt, gap, ksd);
    for (int side : {0, 1, 3}) {
        EXPECT_EQ(gap[side], 1.0) << side;
        EXPECT_EQ(ksd[side], 2.0) << side;
    }
    EXPECT_EQ(gap[2], 2.5);
    EXPECT_EQ(ksd[2], 0.0);
}

// ---- Positions and marks ------------------------------------------------------------

T_kj_harilist list_of(int type, int type2 = 0)
{
    T_kj_harilist g{};
    g.type = static_cast<std::int16_t>(type);
    g.type2 = static_cast<std::int16_t>(type2);
    return g;
}

TEST_F(Gusset, EndPositionByBeamType)
{
    std::vector<T_kj_harilist> lists;
    std::vector<T_kj_harih> beams;
    for (int t = 1; t <= 8; ++t) {
        lists.push_back(list_of(t));
        T_kj_harih h{};
        h.glist = static_cast<std::int16_t>(t - 1);
        beams.push_back(h);
    }
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, lists);
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, beams);
    const int expect[8][2] = {{0, 10}, {0, 10}, {30, 40}, {0, 40}, {0, 40}, {0, 10}, {30, 40}, {-1, -1}};
    for (int t = 0; t < 8; ++t) {
        EXPECT_EQ(qor_gasend_pos(t, 0), expect[t][0]) << t + 1;
        EXPECT_EQ(qor_gasend_pos(t, 1), expect[t][1]) << t + 1;
    }
    EXPECT_EQ(qor_gasend_pos(0, 2), -1);
    EXPECT_EQ(qor_gasend_pos(-1, 0), -1);
}

class SiteWeld : public Gusset {
protected:
    void SetUp() override
    {
        Gusset::SetUp();
        spec.siteweld = 1;
        put_spec();
        // Column 0 (HM setting 0: a column), column 1 (setting 1: a stud).
        T_kj_hashiralist c0{}, c1{};
        c1.HMhashi = 1;
        fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO, {c0, c1});
        T_kj_hashirah col0{}, col1{};
        col1.clistp = 1;
        // A stud whose head frames into beam 0 at face 12 (the beam's end 1).
        col1.etorif[0] = 3;
        col1.etorif[1] = 0;
        col1.tpos[1] = 12;
        fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {col0, col1});
        fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {list_of(1, 11), list_of(1, 17), list_of(1, 107)});
    }
    // Beam with list entry glist whose end 0 joins column 0 and end 1 column 1.
    T_kj_harih beam(int glist)
    {
        T_kj_harih h{};
        h.glist = static_cast<std::int16_t>(glist);
        h.storif[0] = 1;
        h.storif[1] = 0;
        h.etorif[0] = 2;
        h.etorif[1] = 1;
        return h;
    }
};

TEST_F(SiteWeld, SwitchOffKeepsTheMark)
{
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, {beam(0)});
    spec.siteweld = 0;
    put_spec();
    int chg = -1, mark = -1;
    qor_gus_haritocolm(0, 1, 33, 1, 0, 0, &chg, &mark);
    EXPECT_EQ(chg, 0);
    EXPECT_EQ(mark, 33);
}

TEST_F(SiteWeld, MarkByTheColumnAtThePartnersEnd)
{
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, {beam(0), beam(1), beam(2)});
    struct Row {
        int hantei, beam, end, chg, mark;
    };
    const Row rows[] = {
        {1, 0, 0, 1, 57}, {0, 0, 0, 1, 59},  // column
        {1, 0, 1, 1, 84}, {0, 0, 1, 1, 82},  // stud
        {1, 1, 0, 0, 33}, {1, 1, 1, 0, 33},  // type 17: left out at both ends
        {1, 2, 0, 0, 33}, {1, 2, 1, 1, 84},  // type 107: kept at end 1
        {1, 0, 2, 0, 33},                    // the centre
    };
    for (const Row& r : rows) {
        int chg = -1, mark = -1;
        qor_gus_haritocolm(0, r.hantei, 33, 1, r.beam, r.end, &chg, &mark);
        EXPECT_EQ(chg, r.chg) << r.beam << " " << r.end;
        EXPECT_EQ(mark, r.mark) << r.beam << " " << r.end;
    }
}

TEST_F(SiteWeld, PartnerFoundFromAStudEnd)
{
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, {beam(0)});
    int chg = -1, mark = -1;
    qor_gus_haritocolm(1, 1, 33, 0, 1, 1, &chg, &mark);  // stud head -> beam 0 end 1 -> stud 1
    EXPECT_EQ(chg, 1);
    EXPECT_EQ(mark, 84);
    qor_gus_haritocolm(1, 1, 33, 0, 1, 0, &chg, &mark);  // its foot joins nothing
    EXPECT_EQ(chg, 0);
    EXPECT_EQ(mark, 33);
}

TEST_F(SiteWeld, GussetTypeOfAGirderOrASmallBeam)
{
    T_kj_harih girder = beam(0), small = beam(0);
    small.buzaiflg[1] = '4';
    T_kj_harih lone{};
    lone.glist = 0;
    lone.buzaiflg[1] = '4';
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, {girder, small, lone});
    int found = -1;
    EXPECT_EQ(qor_gus_haritocolm_type(0, 1, 2, 0, &found), 4);  // beam 2 joins nothing
    EXPECT_EQ(found, 0);
    EXPECT_EQ(qor_gus_haritocolm_type(0, 1, 0, 0, &found), 57);  // beam 0's start joins a column
    EXPECT_EQ(found, 1);
}

// ---- Composition records -------------------------------------------------------------

T_buh_buicomp comp(int kubun, int henban, int sidekey, double ox, int link = -1)
{
    T_buh_buicomp c{};
    c.kubun = static_cast<std::int16_t>(kubun);
    c.henban = static_cast<std::int16_t>(henban);
    c.sidekey = static_cast<std::int16_t>(sidekey);
    c.plgen[0][0] = ox;
    c.plgen[1][0] = 1;
    c.plgen[2][1] = 1;
    c.plgen[3][2] = 1;
    c.buhinsp = link;
    return c;
}

T_buh_gusplh gus(int henban, int sidekey, double ox)
{
    T_buh_gusplh g{};
    g.henban = static_cast<std::int16_t>(henban);
    g.sidekey = static_cast<std::int16_t>(sidekey);
    g.plgen[0] = ox;
    g.vec[0][0] = 1;
    g.vec[1][1] = 1;
    g.vec[2][2] = 1;
    g.linkno = -1;
    return g;
}

class Compose : public Gusset {
protected:
    void SetUp() override
    {
        Gusset::SetUp();
        T_buh_buimark m{};
        m.buicmp = 1;
        m.buisuu = 5;
        fill(buh_buimark, buh_kanri, BUH_BUIMARK_MEMNO, {m});
        fill(buh_buicomp, buh_kanri, BUH_BUICOMP_MEMNO,
             {comp(2, 1, 0, 0), comp(1, 1, 0, 100, 7), comp(2, 1, 0, 100, 7), comp(2, 1, 0, 300), comp(2, 2, 0, 300),
              comp(2, 1, 0, 300.05)});
    }
};

TEST_F(Compose, MemberCoordinatesMatchAllTwelveValues)
{
    T_buh_gusplh hit = gus(1, -1, 300.05), miss = gus(1, 0, 300.2), side = gus(2, 0, 300);
    hit.guscord = miss.guscord = side.guscord = 1;
    fill(buh_gusplh, buh_kanri, BUH_GUSPLH_MEMNO, {hit, miss, side});
    EXPECT_EQ(qor_GusplhToBuicmp(0, 0), 3);
    EXPECT_EQ(qor_GusplhToBuicmp(1, 0), -1);
    EXPECT_EQ(qor_GusplhToBuicmp(2, 0), 4);
    EXPECT_EQ(qor_GusplhToBuicmp(-1, 0), -1);
    EXPECT_EQ(qor_GusplhToBuicmp(0, -1), -1);
}

TEST_F(Compose, LinkFirstThenOffsetThenTheLastAtItsDistance)
{
    T_buh_gusplh link = gus(1, 0, 0), far = gus(1, 0, 0), any = gus(1, 0, 0), none = gus(9, 0, 0);
    link.linkkind = 2;
    link.linkno = 7;
    far.jkyori = 300;      // records 3 and 5 lie 300 from the origin (within 0.1): the last wins
    far.compofs = 0;
    any.compofs = 1;       // jkyori below 0.1: every plate of its side matches
    none.compofs = 2;      // no plate of side 9: the offset stands
    fill(buh_gusplh, buh_kanri, BUH_GUSPLH_MEMNO, {link, far, any, none});
    EXPECT_EQ(qor_GusplhToBuicmp(0, 0), 2);  // record 1 has the link but is no plate
    EXPECT_EQ(qor_GusplhToBuicmp(1, 0), 5);
    EXPECT_EQ(qor_GusplhToBuicmp(2, 0), 5);
    EXPECT_EQ(qor_GusplhToBuicmp(3, 0), 3);
}

}  // namespace
