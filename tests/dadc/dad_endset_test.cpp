// Beam end settings taken over from the input beam (grooves, scallops),
// joint completion and base-plate levels.
#include "tests/dadc/dad_members_support.h"

namespace {

using dadmem::fill;

T_kj_harilist list_of(int type, int type2, int joints = 0)
{
    T_kj_harilist g{};
    g.type = static_cast<std::int16_t>(type);
    g.type2 = static_cast<std::int16_t>(type2);
    g.ttugite = static_cast<std::int16_t>(joints);
    for (auto& s : g.su) s.kcode = 101;
    return g;
}

T_kj_harih beam(int glist, int inp)
{
    T_kj_harih h{};
    h.glist = static_cast<std::int16_t>(glist);
    h.inpP = inp;
    h.jlist[0] = h.jlist[1] = h.jlist[2] = -1;
    for (auto& d : h.diadtp) d[0] = d[1] = -1;
    h.storif[1] = h.etorif[1] = -1;
    return h;
}

class EndSettings : public dadmem::Members {};

TEST_F(EndSettings, ScallopsAtACantileverFollowItsFlanges)
{
    // H 400 x 200, flanges 16: a cantilever along -x at level 600 (list 0)
    // carries rigid beams along -y at their ends. A flange of the carried
    // beam within the cantilever's flange takes scallop types 1, 2 and 6
    // only; one inside or outside it takes 1 to 5.
    T_kj_harilist canti_list = list_of(4, 40);
    T_kj_harilist carried_list = list_of(2, 77);
    for (T_kj_harilist* l : {&canti_list, &carried_list}) {
        for (int k = 0; k < 3; ++k) {
            l->size[k][0] = 400;
            l->size[k][1] = 200;
            l->size[k][2] = 9;
            l->size[k][3] = 16;
        }
    }
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {canti_list, carried_list});
    T_kj_inphari in{};
    in.scrtype[1][0] = in.scrtype[1][1] = 3;
    for (int i = 0; i < 2; ++i) {
        in.scrsize[1][i][0] = 5;
        in.scrsize[1][i][1] = 10;
        in.scrsize[1][i][2] = 15;
    }
    fill(kj_inphari, inp_kanri, KJ_INPHARI_MEMNO, {in});
    T_kj_harih canti = beam(0, -1);
    const double cpts[4][3] = {{1000, 0, 600}, {0, 0, 600}, {1000, 0, 600}, {0, 0, 600}};
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 3; ++k) canti.cntz[i][k] = cpts[i][k];
    canti.zahyo[0][0] = 1000;
    canti.zahyo[0][2] = canti.zahyo[1][2] = 600;
    for (int e = 0; e < 2; ++e) {
        canti.buzaiz[e][0][0] = -1;
        canti.buzaiz[e][1][1] = -1;
        canti.buzaiz[e][2][2] = 1;
    }
    auto carried = [](double z) {
        T_kj_harih t = beam(1, 0);
        const double pts[4][3] = {{500, 1000, z}, {500, 100, z}, {500, 1000, z}, {500, 100, z}};
        for (int i = 0; i < 4; ++i)
            for (int k = 0; k < 3; ++k) t.cntz[i][k] = pts[i][k];
        for (int k = 0; k < 3; ++k) {
            t.zahyo[0][k] = pts[0][k];
            t.zahyo[1][k] = pts[1][k];
        }
        for (int e = 0; e < 2; ++e) {
            t.buzaiz[e][0][1] = -1;
            t.buzaiz[e][1][0] = 1;
            t.buzaiz[e][2][2] = 1;
        }
        t.etorif[0] = 3;
        t.etorif[1] = 0;
        t.tpos[1] = 5;
        return t;
    };
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, {canti, carried(600), carried(500)});
    dad_HariScrSet(1);  // level with the cantilever: both flanges within its flanges
    dad_HariScrSet(2);  // 100 lower: upper flange inside, lower outside
    EXPECT_EQ(findings(), (std::vector<std::string>{"362 dad_HariScrSet(234)", "362 dad_HariScrSet(235)"}));
    EXPECT_EQ(kj_harih[1].scrtype[1][0], 0);
    EXPECT_EQ(kj_harih[2].scrtype[1][0], 3);
    EXPECT_EQ(kj_harih[2].scrtype[1][1], 3);
}

TEST_F(EndSettings, ScallopsByWhatTheEndMeets)
{
    // List 0: detailed type 77, both ends rigid to degree 2; list 1: 12, pinned.
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {list_of(5, 77), list_of(5, 12)});
    T_kj_hashirah col{};
    col.clistp = -1;
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {col});
    T_kj_inphari in{};
    for (int e = 0; e < 2; ++e) {
        for (int i = 0; i < 2; ++i) {
            in.scrtype[e][i] = 8;
            in.scrsize[e][i][0] = 5;
            in.scrsize[e][i][1] = 10;
        }
        in.kaisaki[e][0] = static_cast<std::int16_t>(10 + e);
        in.kaisaki[e][1] = static_cast<std::int16_t>(20 + e);
    }
    T_kj_inphari seven = in;  // type 7 on a free end: no sizes, skipped
    seven.scrtype[0][0] = seven.scrtype[0][1] = 7;
    seven.scrtype[1][0] = seven.scrtype[1][1] = 0;
    fill(kj_inphari, inp_kanri, KJ_INPHARI_MEMNO, {in, seven});
    T_kj_harih on_column = beam(0, 0);
    on_column.storif[0] = on_column.etorif[0] = 1;
    on_column.storif[1] = on_column.etorif[1] = 0;
    T_kj_harih free_end = beam(0, 1);
    T_kj_harih pinned = beam(1, 0);
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, {on_column, free_end, pinned});
    for (int b = 0; b < 3; ++b) {
        dad_HariScrSet(b);
        dad_HariKaisakiSet(b);
    }
    EXPECT_EQ(findings(), (std::vector<std::string>{"362 dad_HariScrSet(232)", "362 dad_HariScrSet(234)"}));
    EXPECT_EQ(dad_errwk[0].point, 0);
    const T_kj_harih& b0 = kj_harih[0];
    EXPECT_EQ(b0.scrtype[0][0], 0);
    EXPECT_EQ(b0.scrtype[0][1], 8);
    EXPECT_EQ(b0.scrsize[0][1][1], 10);
    EXPECT_EQ(b0.scrtype[1][1], 8);
    EXPECT_EQ(b0.kaisaki[1][1], 21);
    EXPECT_EQ(kj_harih[1].scrtype[0][0], 0);
    EXPECT_EQ(kj_harih[2].scrtype[0][1], 0);
    EXPECT_EQ(kj_harih[2].kaisaki[0][0], 0);
}

TEST_F(EndSettings, ScallopSizesByType)
{
    const short none[3] = {0, 0, 0}, first[3] = {5, 0, 0}, second[3] = {0, 10, 0}, both[3] = {5, 10, 0};
    EXPECT_EQ(dad_HariScrSizeCHK(1, none), -1);
    EXPECT_EQ(dad_HariScrSizeCHK(2, first), 0);
    EXPECT_EQ(dad_HariScrSizeCHK(4, none), 0);
    EXPECT_EQ(dad_HariScrSizeCHK(5, first), -1);
    EXPECT_EQ(dad_HariScrSizeCHK(5, second), 0);
    EXPECT_EQ(dad_HariScrSizeCHK(7, both), -2);
    EXPECT_EQ(dad_HariScrSizeCHK(8, second), -1);
    EXPECT_EQ(dad_HariScrSizeCHK(8, both), 0);
    EXPECT_EQ(dad_HariScrSizeCHK(9, both), -2);
    EXPECT_EQ(dad_HariScrSizeCHK(0, both), -2);
}

class Joints : public dadmem::Members {
protected:
    void SetUp() override
    {
        Members::SetUp();
        T_kj_comspec spec{};
        spec.jntunit = 100;
        spec.jntdist = 800;
        spec.jntdistY = 650;
        fill(kj_comspec, inp_kanri, KJ_COMSPEC_MEMNO, {spec});
        T_kj_inphari in{};
        in.jntval[0] = 1;
        in.jntval[1] = 2;
        in.jntval[2] = 3;
        in.jntval[3] = 4;
        T_kj_inphari reversed = in;
        reversed.hoko = -1;
        fill(kj_inphari, inp_kanri, KJ_INPHARI_MEMNO, {in, reversed});
        T_kj_tugitelist plate{};
        plate.jtype = 1;
        plate.splcls = 30;
        plate.gascls = 12;
        fill(kj_tugitelist, inp_kanri, KJ_TUGITELIST_MEMNO, {plate});
    }
};

TEST_F(Joints, CompletedByBeamType)
{
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO,
         {list_of(1, 0, 2), list_of(4, 0), list_of(5, 0, 2), list_of(1, 0, 2), list_of(1, 0, 0)});
    std::vector<T_kj_harih> beams = {beam(0, 0), beam(1, 0), beam(2, 0), beam(0, 1), beam(4, 0)};
    beams[1].jointc = 1;
    beams[2].jointc = 7;  // a count beyond the four slots reads as four
    beams[3].buzaiflg[0] = 0x02;  // along Y: the Y distance
    beams[4].jointc = 1;
    beams[4].jtype[0] = 110;  // a start joint there: the new one takes the end kind
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, beams);
    for (int b = 0; b < 5; ++b) dad_HariJntSet(b, b == 3 ? 1 : 0);
    const T_kj_harih& b0 = kj_harih[0];
    EXPECT_EQ(b0.jointc, 2);
    EXPECT_EQ(b0.jtype[0], 110);
    EXPECT_EQ(b0.jtype[1], 120);
    EXPECT_EQ(b0.joint[0], 800.0);
    EXPECT_EQ(b0.joint[1], 800.0);
    EXPECT_EQ(b0.jntpair[0][0], 1);
    EXPECT_EQ(b0.jntpair[1][1], 4);
    EXPECT_EQ(kj_harih[1].jointc, 0);
    EXPECT_EQ(kj_harih[2].jointc, 3);
    const T_kj_harih& b3 = kj_harih[3];  // reversed input: the pairs come from the other side
    EXPECT_EQ(b3.jointc, 2);
    EXPECT_EQ(b3.joint[0], 650.0);
    EXPECT_EQ(b3.jntpair[0][0], 4);
    EXPECT_EQ(b3.jntpair[1][0], 2);
    EXPECT_EQ(kj_harih[4].jointc, 2);
    EXPECT_EQ(kj_harih[4].jtype[1], 120);
    EXPECT_EQ(findings(), (std::vector<std::string>{"243 dad_HariJntSet(88)", "245 dad_HariJntSet(304)",
                                                    "244 dad_HariJntSet(367)", "243 dad_HariJntSet(88)"}));
    EXPECT_EQ(dad_errwk[3].point, 1);
}

TEST_F(Joints, PlateJointsOnlyIntoFreeSlots)
{
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {list_of(7, 'N', 2), list_of(7, 'N', 3)});
    std::vector<T_kj_harih> beams = {beam(0, 0), beam(1, 0)};
    beams[0].jlist[0] = 0;  // the start's joint is a splice (type 1): half its clearance
    beams[0].jointc = 2;
    beams[1].jointc = 3;
    for (int k = 0; k < 4; ++k) beams[1].jtype[k] = 777;
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, beams);
    dad_HariJntSet(0, 0);
    dad_HariJntSet(1, 1);
    const T_kj_harih& b0 = kj_harih[0];
    EXPECT_EQ(b0.jointc, 4);
    EXPECT_EQ(b0.jtype[2], 12);
    EXPECT_EQ(b0.joint[2], 15.0);
    EXPECT_EQ(b0.jtype[3], 22);
    EXPECT_EQ(b0.joint[3], 0.0);
    // Three joints, too many for the type, and two plate joints: the second has no slot.
    const T_kj_harih& b1 = kj_harih[1];
    EXPECT_EQ(b1.jointc, 4);
    EXPECT_EQ(b1.jtype[3], 12);
    EXPECT_EQ(findings(), (std::vector<std::string>{"244 dad_HariJntSet(395)", "244 dad_HariJntSet(398)"}));
}

TEST_F(EndSettings, BasePlateLevels)
{
    T_kj_kihtouri z0{}, z1{};
    z1.glz = 3000;
    z1.value2 = 50;
    fill(kj_kihtouriz, inp_kanri, KJ_KIHTOURIZ_MEMNO, {z0, z1});
    T_kj_inphashira in{};
    in.levofs = 100;
    fill(kj_inphashira, inp_kanri, KJ_INPHASHIRA_MEMNO, {in});
    T_kj_hashirah c{};
    c.wkkai = 1;
    c.zahyo[0][2] = 2900;
    c.inphaship = 0;
    c.basegl = c.sitaba = 7;
    T_kj_hashirah lost = c;  // no storey line: both levels cleared
    lost.wkkai = 5;
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {c, lost});
    dad_SetBPL(0);
    dad_SetBPL(1);
    dad_SetBPL(-1);
    EXPECT_DOUBLE_EQ(kj_hashirah[0].sitaba, 50.0);
    EXPECT_DOUBLE_EQ(kj_hashirah[0].basegl, 3050.0);
    EXPECT_EQ(kj_hashirah[1].sitaba, 0.0);
    EXPECT_EQ(kj_hashirah[1].basegl, 0.0);
    // No base list entry: the base top is the base level.
    EXPECT_DOUBLE_EQ(kj_hashirah[0].uwaba, 3050.0);
}

// Base tops: an ordinary base adds its height; a ready-made base its height
// from the size master (anchor kinds the fifth value, kind 22 column 7); a
// missing master record is reported and leaves the base level.
TEST_F(EndSettings, BaseTops)
{
    std::vector<T_kzm_touroku> reg = ntbtest::group_registry(40);
    for (std::size_t i = 0; i < reg.size(); ++i) reg[i].gaibu = static_cast<std::int16_t>(i + 1);
    for (T_kzm_touroku* r : {&reg[21], &reg[23]}) {
        ntbtest::put_field(r->columnAttr[0], "NK");
        r->sizeFileNo = 49;
    }
    ntbtest::put_field(reg[21].columnAttr[1], "NK");
    reg[23].extra1 = reg[23].extra2 = 1;  // kind 24 owns the second record
    fill(kzm_touroku, mas_kanri, KZM_TOUROKU_MEMNO, reg);
    ASSERT_TRUE(kzm_base.assign_zero(2));
    kzm_base[0].s1 = 400;
    kzm_base[0].s2 = 20;
    kzm_base[0].syo[6] = 111;  // height column 6
    kzm_base[0].syo[7] = 222;  // height column 7
    kzm_base[1].s1 = 500;
    kzm_base[1].syo[2] = 333;  // anchor base height
    auto base = [](int type, char src, int takasa, int kcode, int s0, int s1) {
        T_kj_chukyaku b{};
        b.type = static_cast<std::int16_t>(type);
        b.SRC = src;
        b.plate[0] = static_cast<std::int16_t>(takasa);
        b.seikcode = static_cast<std::int16_t>(kcode);
        b.seisize[0] = static_cast<std::int16_t>(s0);
        b.seisize[1] = static_cast<std::int16_t>(s1);
        return b;
    };
    struct Case {
        T_kj_chukyaku b;
        int ret;
        double top;
    } cases[] = {
        {base(2, ' ', 1500, 0, 0, 0), 0, 1150.0},   // ordinary base: 150 above
        {base(4, ' ', 1500, 0, 0, 0), 1, 1000.0},   // no height for the type
        {base(4, 'C', 1500, 0, 0, 0), 0, 1150.0},   // SRC base of any type
        {base(3, ' ', 0, 22, 400, 20), 0, 1222.0},  // kind 22: column 7
        {base(3, ' ', 0, 24, 500, 0), 0, 1333.0},   // anchor kind
        {base(3, ' ', 0, 24, 501, 0), 1, 1000.0},   // anchor base missing: 102
        {base(3, ' ', 0, 22, 400, 21), 0, 1000.0},  // kind 22 missing: 188
        {base(3, ' ', 0, 30, 400, 20), 0, 1000.0},  // a kind without a height
    };
    std::vector<T_kj_chukyaku> bases;
    std::vector<T_kj_hashiralist> lists;
    std::vector<T_kj_hashirah> cols;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        bases.push_back(cases[i].b);
        T_kj_hashiralist l{};
        l.coltype = 1;
        l.chukyakup = static_cast<std::int16_t>(i);
        lists.push_back(l);
        T_kj_hashirah c{};
        c.clistp = static_cast<std::int16_t>(i);
        c.basegl = 1000.0;
        cols.push_back(c);
    }
    T_kj_hashiralist nobase{};
    nobase.coltype = 1;
    nobase.chukyakup = -1;
    lists.push_back(nobase);
    T_kj_hashirah c{};
    c.clistp = static_cast<std::int16_t>(std::size(cases));
    c.basegl = 1000.0;
    cols.push_back(c);
    fill(kj_chukyaku, inp_kanri, KJ_CHUKYAKU_MEMNO, bases);
    fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO, lists);
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, cols);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        double top = -1.0;
        EXPECT_EQ(dad_baseuwaba(static_cast<int>(i), &top), cases[i].ret) << i;
        EXPECT_DOUBLE_EQ(top, cases[i].top) << i;
    }
    double top = -1.0;
    EXPECT_EQ(dad_baseuwaba(static_cast<int>(std::size(cases)), &top), 1);
    EXPECT_DOUBLE_EQ(top, 1000.0);
    EXPECT_EQ(dad_baseuwaba(-1, &top), 1);
    EXPECT_DOUBLE_EQ(top, 0.0);
    EXPECT_EQ(findings(), (std::vector<std::string>{"102 dad_baseuwaba(155)", "188 dad_baseuwaba(129)"}));
}

}  // namespace
