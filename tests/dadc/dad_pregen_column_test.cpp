// The column pass on small frames: ends on nodes and crossings, storeys,
// missing list entries, extended columns, offsets, splices, slanted lines,
// the node-to-column maps and the work zone.
#include "tests/dadc/dad_frame_support.h"

#include "dadc/dad_adjust.h"
#include "inc/records/flag_bits.h"

#include <array>
#include <cstring>

namespace {

using qor::rec::flag_bit;

class ColumnPass : public dadframe::PreGenFixture {
protected:
    void SetUp() override
    {
        PreGenFixture::SetUp();
        use_messages({123, 124, 125, 126, 128, 129, 130, 131, 132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 143, 144, 145, 146, 147, 168, 165, 172, 181, 182, 183, 186, 191, 195, 301, 302, 622});
        f.storey_levels({0, 3000, 6000});
    }
    // Nodes on three storeys at the plan points given, the same grid lines at every level.
    void grid(std::initializer_list<std::array<double, 2>> points)
    {
        int k = 0;
        for (double z : {0.0, 3000.0, 6000.0}) {
            int n = 0;
            for (auto p : points) {
                T_kj_setten& s = f.node(p[0], p[1], z, k);
                s.tno[0] = s.tno[1] = static_cast<std::int16_t>(n++);
            }
            ++k;
        }
    }
    int yuk() const { return inp_kanri[static_cast<std::size_t>(KJ_HASHIRAH_MEMNO)].yuk; }
};

TEST_F(ColumnPass, EndTakesExactNodeTieKeepsFirstCrossingKeysByIndex)
{
    f.node(0.6, 0, 0, 0);
    f.node(0, 0, 0, 0);
    f.node(0, 0, 0, 0);
    f.node(5000.25, 0, 0, 0);
    f.node(4999.75, 0, 0, 0);  // 0.25 from the end as the one before: a tie
    f.node(5000.5, 0, 0, 0);
    f.node(9000, 0, 6000, 2);
    T_kj_xwk& x = f.crossing(0, 0, 3000, 1);
    x.zxkind = 1, x.zxno = 4, x.yzno = 7;
    f.entry("C1", 2, 0, 2);
    f.column(0, 0, 0, 3000, "C1");
    f.column(5000, 0, 0, 3000, "C1");
    f.install();
    EXPECT_EQ(dad_PreGenHashira(1), 0);
    ASSERT_EQ(yuk(), 2);
    const T_kj_hashirah& a = kj_hashirah[0];
    EXPECT_EQ(a.sesk[0], 1);
    EXPECT_TRUE(flag_bit(a.buzaiflg, 0));
    EXPECT_EQ(a.nodeflg[0], 1);
    EXPECT_EQ(a.sesk[1], 0) << "the crossing's index";
    EXPECT_FALSE(flag_bit(a.buzaiflg, 1));
    EXPECT_EQ(a.nodeflg[1], 0);
    EXPECT_EQ(a.torip[0], 4);
    EXPECT_EQ(a.torip[1], 4);
    EXPECT_EQ(a.torip[2], 2);
    EXPECT_EQ(a.torip[3], 7);
    EXPECT_EQ(a.wkkai_top, 1);
    EXPECT_EQ(kj_hashirah[1].sesk[0], 3) << "a tie keeps the first node";
    EXPECT_EQ(dad_colm_sesk_map[0].at(~1), 0);
    EXPECT_EQ(dad_colm_sesk_map[1].at(0), 0);
    EXPECT_EQ(dad_colm_sesk_map[0].at(~3), 1);
}

TEST_F(ColumnPass, EndOnNeitherTakesGridLinesAndNearestStoreys)
{
    grid({{0, 0}});
    f.line(true, 5000.05);
    f.line(false, 7000.0, true);
    f.line(false, 7000.0);
    f.entry("C1", 2, 0, 2);
    f.column(5000, 7000, 1000, 4000, "C1");
    f.install();
    EXPECT_EQ(dad_PreGenHashira(1), 0);
    const T_kj_hashirah& c = kj_hashirah[0];
    EXPECT_EQ(c.sesk[0], -1);
    EXPECT_EQ(c.sesk[1], -1);
    EXPECT_EQ(c.wkkai, 0) << "bottom: the level below";
    EXPECT_EQ(c.wkkai_top, 2) << "top: the level above";
    EXPECT_EQ(c.torip[0], 1);
    EXPECT_EQ(c.torip[1], 1) << "the dummy line is passed over";
    EXPECT_EQ(c.torip[2], 2);
    EXPECT_EQ(c.torip[3], 0);
    EXPECT_EQ(numbers(), (std::vector<std::string>{"123", "123"}));
}

TEST_F(ColumnPass, MissingListEntryStopsUncounted)
{
    grid({{0, 0}, {1000, 0}});
    f.entry("C1", 2, 0, 2);
    f.column(0, 0, 0, 3000, "C1");
    f.column(1000, 0, 0, 3000, "C9");
    f.column(0, 0, 3000, 6000, "C1");
    f.install();
    EXPECT_EQ(dad_PreGenHashira(1), 1);
    EXPECT_EQ(yuk(), 1) << "the header being built is not counted";
    EXPECT_EQ(kj_inphashira[2].hashirahp, 0) << "later columns are not processed";
    EXPECT_EQ(numbers(), (std::vector<std::string>{"125"}));
}

TEST_F(ColumnPass, ExtendedColumnGetsSecondHeaderFromNodeBelow)
{
    grid({{0, 0}, {1000, 0}});
    f.entry("C1", 2, 0, 2);
    T_kj_inphashira& c = f.column(1000, 0, 3000, 6000, "C1");
    c.kaisita = 1;
    c.jointon[0] = 1, c.jointz[0] = 4000;
    T_kj_inphashira& low = f.column(0, 0, 0, 3000, "C1");
    low.kaisita = 1;
    f.install();
    EXPECT_EQ(dad_PreGenHashira(1), 0);
    ASSERT_EQ(yuk(), 3);
    const T_kj_hashirah& a = kj_hashirah[0];
    const T_kj_hashirah& b = kj_hashirah[1];
    EXPECT_EQ(a.topkind, 1);
    EXPECT_EQ(a.nj, 1);
    EXPECT_EQ(b.topkind, 2);
    EXPECT_EQ(b.nj, 0) << "the extension has no splices";
    EXPECT_EQ(b.sesk[0], 1) << "node u: same grid lines, storey below";
    EXPECT_EQ(b.sesk[1], 3);
    EXPECT_DOUBLE_EQ(b.zahyo[0][2], 0.0);
    EXPECT_DOUBLE_EQ(b.zahyo[1][2], 3000.0);
    EXPECT_EQ(b.inphaship, 0);
    EXPECT_EQ(kj_hashirah[2].topkind, 0) << "no node below: no extension";
    EXPECT_EQ(numbers(), (std::vector<std::string>{"191"}));
}

TEST_F(ColumnPass, OffsetsSplicesAndSlantedLines)
{
    grid({{0, 0}});
    T_kj_hashiralist& e = f.entry("H1", 2, 0, 2);
    e.size[0][0] = 400, e.size[0][1] = 200;
    struct Case {
        int kaiten, hanteny;
        double kisozure, zx, zy;
    } cases[] = {
        {0, 1, 0, 100, 200},      // not rotated: x half 200 / 2, y half 400 / 2
        {90, 1, 0, 200, 100},     // rotated: swapped
        {270, 5, 0, -200, -100},
        {0, 9, 0, 0, 0},          // centre: no face terms
        {0, 9, 1000.1, 1000.1, 1000.1},
        {0, 9, 1000.2, 1000.2, 1000.2},
    };
    for (const Case& k : cases) {
        T_kj_inphashira& c = f.column(0, 0, 0, 3000, "H1");
        c.kaiten = static_cast<std::int16_t>(k.kaiten);
        c.hanteny = static_cast<std::int16_t>(k.hanteny);
        c.refpt[0] = c.refpt[1] = k.kisozure;
    }
    T_kj_inphashira& s = f.columns[0];
    s.jointon[0] = s.jointon[1] = 1;
    s.jointz[0] = 2000, s.jointz[1] = 1000;
    for (double y : {-1000.0, -2000.0, -3000.0}) {
        T_kj_nantouri l{};
        l.sxy[0] = -1000, l.sxy[1] = y;
        l.exy[0] = 1000, l.exy[1] = -y;
        f.slanted.push_back(l);
    }
    f.slanted[0].hoko = 1;
    f.install();
    EXPECT_EQ(dad_PreGenHashira(1), 0);
    for (std::size_t n = 0; n < std::size(cases); ++n) {
        EXPECT_NEAR(kj_hashirah[n].zure[0], cases[n].zx, 1e-9) << n;
        EXPECT_NEAR(kj_hashirah[n].zure[1], cases[n].zy, 1e-9) << n;
    }
    EXPECT_EQ(kj_hashirah[0].nj, 2);
    EXPECT_DOUBLE_EQ(kj_hashirah[0].joint2[0], 1000.0);
    EXPECT_DOUBLE_EQ(kj_hashirah[0].joint2[1], 2000.0);
    EXPECT_EQ(kj_hashirah[0].nantorip[0], 0);
    EXPECT_EQ(kj_hashirah[0].nantorip[1], 1);
    EXPECT_EQ(kj_hashirah[0].nantorif[1], 1);
    EXPECT_EQ(numbers(), (std::vector<std::string>{"131", "131"})) << "only 1000.2 is beyond, in x and in y";
}

TEST_F(ColumnPass, FaultsMended)
{
    grid({{0, 0}});
    f.entry("C1", 2, 0, 2);
    f.column(0, 0, 0, 1000, "F9").colmkind = 1;  // a foundation column without its list entry
    T_kj_inphashira& c = f.column(0, 0, 0, 3000, "C1");
    ntbtest::put_field(c.kokulname, "Z1");
    f.install();
    T_kj_koku zone{};
    ntbtest::put_field(zone.koku, "Z0");
    ntbtest::fill(kj_dadkokulist, inp_kanri, KJ_DADKOKULIST_MEMNO, std::vector<T_kj_koku>{zone});
    kj_hashirah[0].renzk[0] = 5;  // left by an earlier run
    EXPECT_EQ(dad_PreGenHashira(1), 0);
    ASSERT_EQ(yuk(), 1) << "the column after a failed foundation column still gets its header";
    EXPECT_EQ(kj_hashirah[0].inphaship, 1);
    EXPECT_EQ(kj_hashirah[0].renzk[0], 0) << "the slot starts from zero";
    EXPECT_EQ(kj_hashirah[0].seihinpc, -1);
    EXPECT_EQ(kj_hashirah[0].dadkokup[0], -1) << "a zone name that matches no zone is not zone 0";
    EXPECT_EQ(numbers(), (std::vector<std::string>{"622", "143"}));
}

TEST_F(ColumnPass, StudEndsDiaphragmsAndDrumPanel)
{
    grid({{0, 0}});
    T_kj_hashiralist& e = f.entry("M1", 2, 0, 2, 501);  // a box stud
    e.headp = 3, e.basep = 4;
    e.jointp[0] = 5, e.jointp[1] = 6;
    e.studval[0] = 8;  // the list's top end kind
    T_kj_inphashira& c = f.column(0, 0, 0, 3000, "M1");
    c.tugitype[0] = 7;
    ntbtest::put_field(c.tuginame[1], "J2");  // bottom joint name
    ntbtest::put_field(c.tuginame[0], "B9");  // top base name, not in the base list
    c.mabazure_bot[0] = 10, c.mabazure_top[1] = -20;
    c.diade[0] = 0, c.diade[1] = 25, c.diade[2] = -1;
    c.ikeiDia[1] = 'A';
    c.Taikotype = 4;
    c.tugichk[0] = 1;
    std::memcpy(c.endno[0], "12", 2);
    f.install();
    T_kj_tugitelist j1{}, j2{};
    ntbtest::put_field(j1.name, "J2");
    j1.name[12] = 'C';  // an SRC joint is not taken
    ntbtest::put_field(j2.name, "J2");
    j2.jtype = 7;
    ntbtest::fill(kj_tugitelist, inp_kanri, KJ_TUGITELIST_MEMNO, std::vector<T_kj_tugitelist>{j1, j2});
    kj_comspec[0].dydeha = 15, kj_comspec[0].dydeha_maba = 12;
    EXPECT_EQ(dad_PreGenHashira(1), 0);
    const T_kj_hashirah& h = kj_hashirah[0];
    EXPECT_EQ(h.tugitype[0], 1);
    EXPECT_EQ(h.jlist[1], 1) << "the bottom joint found by name";
    EXPECT_EQ(h.baselist[1], -1) << "a joint end carries no base";
    EXPECT_EQ(h.tugitype[1], 2);
    EXPECT_EQ(h.baselist[0], -1);
    EXPECT_EQ(h.jlist[0], 5) << "a base name not found keeps the list's joint";
    EXPECT_DOUBLE_EQ(h.zahyo[0][0], 10.0);
    EXPECT_DOUBLE_EQ(h.zahyo[1][1], -20.0);
    // Rotation 0: header face j is input face j + 1.
    EXPECT_DOUBLE_EQ(h.diade[0], 25.0);
    EXPECT_EQ(h.diadecode[0], 'A');
    EXPECT_DOUBLE_EQ(h.diade[1], 0.0) << "a box takes 0 for a face set below 0";
    EXPECT_DOUBLE_EQ(h.diade[3], 12.0) << "a stud's job default";
    EXPECT_EQ(h.clr[0], 12) << "the bottom end's number";
    EXPECT_EQ(h.muki[0], 1);
    EXPECT_EQ(h.muki[1], 0);
    EXPECT_EQ(h.taikop, 1);
    EXPECT_EQ(h.taikoud, 1);
    EXPECT_EQ(h.taperr, -1);
    EXPECT_EQ(numbers(), (std::vector<std::string>{"172", "182"}));
}

TEST_F(ColumnPass, SupportingBeamsByMidpointLevelAndId)
{
    grid({{2000, 0}});
    f.entry("C1", 2, 0, 2);
    for (int n = 0; n < 3; ++n) {
        T_kj_inphashira& c = f.column(2000, 0, 0, 3000, "C1");
        c.sijiflg[1] = 2;
        c.sijizah[1][0] = 2000, c.sijizah[1][2] = 3000;
    }
    f.columns[1].sijizah[1][0] = 1000;  // the middle of the arch's first half
    f.columns[1].txToriId[1] = 7;
    f.columns[2].sijizah[1][0] = 3333;  // no beam has its middle there
    f.install();
    T_kj_inphari straight{}, arch{};
    straight.xzahyo[1][0] = 4000;
    straight.xzahyo[0][2] = straight.xzahyo[1][2] = 3000;
    arch = straight;
    arch.arckind = 2;
    arch.xzahyo[2][0] = 2000, arch.xzahyo[2][2] = 3000;
    arch.toriaiid = 7;
    ntbtest::fill(kj_inphari, inp_kanri, KJ_INPHARI_MEMNO, std::vector<T_kj_inphari>{straight, arch});
    EXPECT_EQ(dad_PreGenHashira(1), 0);
    EXPECT_EQ(kj_hashirah[0].conword2, 2);
    EXPECT_EQ(kj_hashirah[0].sijiref2[0], 0);
    EXPECT_EQ(kj_hashirah[0].sijiref2[1], 1);
    EXPECT_EQ(kj_hashirah[1].sijiref2[0], 1) << "the beam of the wanted id";
    EXPECT_EQ(kj_hashirah[1].sijiref2[1], 1);
    EXPECT_EQ(kj_hashirah[2].conword2, 0);
    EXPECT_EQ(numbers(), (std::vector<std::string>{"302"}));
}

TEST_F(ColumnPass, JointTypesNotAllowedForTheSectionStopWithResultOne)
{
    grid({{0, 0}});
    T_kj_hashiralist& stud = f.entry("M1", 2, 0, 2, 501);  // box stud
    stud.jointp[0] = 0;  // top joint
    T_kj_hashiralist& main = f.entry("C1", 1, 0, 2, 101);  // H main column
    main.jlistp = 1;
    f.column(0, 0, 0, 3000, "M1");
    f.column(0, 0, 3000, 6000, "C1");
    f.install();
    T_kj_tugitelist j5{}, j3{};
    j5.jtype = 5;
    j5.gasbrow = 2;
    j3.jtype = 3;
    ntbtest::fill(kj_tugitelist, inp_kanri, KJ_TUGITELIST_MEMNO, std::vector<T_kj_tugitelist>{j5, j3});
    EXPECT_EQ(dad_PreGenHashira(1), 1);
    EXPECT_EQ(yuk(), 2) << "both headers are built; the result tells the driver";
    EXPECT_EQ(numbers(), (std::vector<std::string>{"135", "139", "140"}));
}

TEST_F(ColumnPass, FlangeHalfCutOfStudEnds)
{
    grid({{0, 0}});
    T_kj_hashiralist& e = f.entry("M1", 2, 0, 2, 101);  // H stud
    e.size[0][0] = 400, e.size[0][1] = 200, e.size[0][2] = 10;
    e.jointp[0] = 0;
    T_kj_inphashira& c = f.column(0, 0, 0, 3000, "M1");
    c.endkind[0] = 6;  // mode 5, asked for explicitly
    c.endkind[1] = 0;  // the job default
    c.tugitype[0] = 1, c.tugitype[1] = 2;
    f.install();
    T_kj_tugitelist j{};
    j.jtype = 3;
    j.halfcut = 1;
    ntbtest::fill(kj_tugitelist, inp_kanri, KJ_TUGITELIST_MEMNO, std::vector<T_kj_tugitelist>{j});
    kj_comspec[0].halfcut = 4;
    kj_comspec[0].halfcutlen = 500;
    kj_comspec[0].urarib[0] = 1;  // half cut only where asked
    EXPECT_EQ(dad_PreGenHashira(1), 0);
    const T_kj_hashirah& h = kj_hashirah[0];
    EXPECT_EQ(h.mabacut[0], 5);
    EXPECT_DOUBLE_EQ(h.halfcutp[0][0], 150.0);
    EXPECT_DOUBLE_EQ(h.halfcutp[0][2], 0.5);
    EXPECT_EQ(h.mabacut[1], 0) << "an end without a joint takes no half cut";
    EXPECT_DOUBLE_EQ(h.halfcutr[1], 1.0);
    EXPECT_EQ(h.norib, 1);
    EXPECT_TRUE(numbers().empty());
}

TEST_F(ColumnPass, OrderedPartsKeepFixDataAndDefaultsFill)
{
    grid({{0, 0}});
    f.entry("C1", 2, 0, 2);
    T_kj_inphashira& c = f.column(0, 0, 0, 3000, "C1");
    c.fixflg[0] = 1;
    c.fixdata3[0] = 5, c.fixdata3[1] = 6;
    c.fixdata[2] = 9;
    c.paintno = 1;
    f.column(0, 0, 3000, 6000, "C1").paintno = 6;
    f.install();
    kj_comspec[0].paintno = 3;
    for (int mode : {1, 0}) {
        BHBEFORE_CHK = mode;
        EXPECT_EQ(dad_PreGenHashira(1), 0);
        const T_kj_hashirah& h = kj_hashirah[0];
        EXPECT_EQ(h.fixdata3[0], mode == 1 ? 5 : -1);
        EXPECT_EQ(h.fixdata3[1], -1) << "a slot without its flag";
        EXPECT_EQ(h.fixdata[2], mode == 1 ? 9 : -1);
        EXPECT_EQ(h.fixflg[0], mode);
    }
    EXPECT_EQ(kj_hashirah[0].paintno, 3) << "painting number 0 takes the job default";
    EXPECT_EQ(kj_hashirah[1].paintno, 5);
}

TEST_F(ColumnPass, SetOutFromGridLineValues)
{
    grid({{0, 0}});
    f.line(true, 0.0);
    f.line(false, 0.0);
    f.linex[0].sotoflg[0] = 1, f.linex[0].value = 150, f.linex[0].zoku = 0x80;  // wall centre, x
    f.liney[0].sotoflg[0] = -1, f.liney[0].colmzure = 50, f.liney[0].zoku = 0x40;  // column centre, y
    T_kj_hashiralist& e = f.entry("H1", 2, 0, 2);
    e.size[0][0] = 400, e.size[0][1] = 200;
    f.column(0, 0, 0, 3000, "H1");
    f.install();
    EXPECT_EQ(dad_PreGenHashira(1), 0);
    EXPECT_NEAR(kj_hashirah[0].zure[0], 100.0 + 150.0, 1e-9) << "half extent toward the side, then the wall centre";
    EXPECT_NEAR(kj_hashirah[0].zure[1], 50.0, 1e-9) << "the column-centre value counts against y";
}

TEST_F(ColumnPass, PanelZoneFacesWithoutValueFollowTheRotation)
{
    grid({{0, 0}});
    f.entry("C1", 2, 0, 2);
    struct Row {
        int flag;
        std::array<int, 4> faces;
        int kaiten;
        std::array<int, 4> want;
    };
    const Row rows[] = {
        {-1, {0, 0, 0, 0}, 0, {0, 0, 0, 0}},  // no panel-zone values at all
        {0, {0, 0, 0, 0}, 90, {1, 1, 1, 1}},  // every face open, whatever the rotation
        {0, {0, 5, 5, 5}, 0, {0, 0, 0, 1}},
        {0, {0, 5, 5, 5}, 90, {0, 0, 1, 0}},
        {0, {0, 5, 5, 5}, 180, {0, 1, 0, 0}},
        {0, {5, 0, 5, 5}, 270, {0, 1, 0, 0}},
        {0, {5, 5, 5, 5}, 0, {0, 0, 0, 0}},
    };
    for (const Row& r : rows) {
        T_kj_inphashira& c = f.column(0, 0, 0, 3000, "C1");
        c.tosou_d = static_cast<std::int16_t>(r.flag);  // the panel-zone flag
        for (int m = 0; m < 4; ++m) c.tosou_men[m] = static_cast<std::int16_t>(r.faces[static_cast<std::size_t>(m)]);
        c.kaiten = static_cast<std::int16_t>(r.kaiten);
    }
    f.install();
    kj_hashirah[0].pzface[2] = 1;  // left by an earlier run
    EXPECT_EQ(dad_PreGenHashira(1), 0);
    for (std::size_t n = 0; n < std::size(rows); ++n)
        for (std::size_t j = 0; j < 4; ++j) EXPECT_EQ(kj_hashirah[n].pzface[j], rows[n].want[j]) << n << " " << j;
}

TEST_F(ColumnPass, EndPlateBaseOnAColumnOtherThanAPipe)
{
    grid({{0, 0}});
    f.entry("M1", 2, 0, 2, 101).headp = 0;  // H stud, end-plate base at the top
    f.entry("P1", 2, 0, 2, 601).headp = 0;  // pipe stud: allowed
    T_kj_hashiralist& main = f.entry("C1", 1, 0, 2, 101);
    main.chukyakup = 0;
    main.jlistp = -1;
    T_kj_hashiralist& built = f.entry("C2", 1, 0, 2, 101);
    built.chukyakup = 1;  // a built-up base of the same kind
    built.jlistp = -1;
    for (const char* name : {"M1", "P1", "C1", "C2"}) f.column(0, 0, 0, 3000, name);
    f.install();
    T_kj_chukyaku plate{}, src{};
    plate.type = src.type = 5;
    src.SRC = 'C';
    ntbtest::fill(kj_chukyaku, inp_kanri, KJ_CHUKYAKU_MEMNO, std::vector<T_kj_chukyaku>{plate, src});
    EXPECT_EQ(dad_PreGenHashira(1), 0);
    EXPECT_EQ(numbers(), (std::vector<std::string>{"181", "181"}));
}

TEST_F(ColumnPass, SrcSetOutReachesTheSteelOutline)
{
    // Main steel H 400 x 200 x 8 x 13 and a third steel of 300 on the +x
    // side: the outline spans x -100 to 304 and y -200 to 200 unturned.
    grid({{0, 0}});
    for (int kcode : {101, 601}) {  // the first row of the extents table, and a pipe
        T_kj_hashiralist& e = f.entry(kcode == 101 ? "S1" : "S6", 2, 0, 2, kcode);
        e.SRC = 'C';
        const std::int16_t main[4] = {4000, 2000, 80, 130}, third[4] = {3000, 1500, 60, 90};
        std::memcpy(e.ssize, main, sizeof main);
        e.kcode3 = 101;
        std::memcpy(e.ssize3, third, sizeof third);
    }
    struct Case {
        const char* name;
        int kaiten, hanteny;
        double zx, zy;
    } cases[] = {
        {"S1", 0, 1, 100, 200},     // toward +: the low faces on the lines
        {"S1", 0, 5, -304, -200},   // toward -: the high faces
        {"S1", 90, 1, 200, 304},    // turned a quarter: x -200..200, y -304..100
        {"S6", 0, 1, 100, 200},     // every SRC column, not only the first row
    };
    for (const Case& k : cases) {
        T_kj_inphashira& c = f.column(0, 0, 0, 3000, k.name);
        c.kaiten = static_cast<std::int16_t>(k.kaiten);
        c.fkaiten = k.kaiten;
        c.hanteny = static_cast<std::int16_t>(k.hanteny);
    }
    f.install();
    EXPECT_EQ(dad_PreGenHashira(1), 0);
    for (std::size_t n = 0; n < std::size(cases); ++n) {
        EXPECT_EQ(kj_hashirah[n].SRC, 'C') << n;
        EXPECT_NEAR(kj_hashirah[n].zure[0], cases[n].zx, 1e-9) << n;
        EXPECT_NEAR(kj_hashirah[n].zure[1], cases[n].zy, 1e-9) << n;
    }
}

TEST_F(ColumnPass, SrcSetOutFromGridLineValuesTakesTheOutlineOnTheLineSide)
{
    grid({{0, 0}});
    f.line(true, 0.0);
    f.line(false, 0.0);
    f.linex[0].sotoflg[0] = 1, f.linex[0].value = 150, f.linex[0].zoku = 0x80;  // wall centre, x
    f.liney[0].sotoflg[0] = 1, f.liney[0].value = 30, f.liney[0].zoku = 0x80;   // wall centre, y
    T_kj_hashiralist& e = f.entry("S1", 2, 0, 2);
    e.SRC = 'C';
    const std::int16_t main[4] = {4000, 2000, 80, 130}, third[4] = {3000, 1500, 60, 90};
    std::memcpy(e.ssize, main, sizeof main);
    e.kcode3 = 101;
    std::memcpy(e.ssize3, third, sizeof third);
    f.column(0, 0, 0, 3000, "S1");
    f.install();
    EXPECT_EQ(dad_PreGenHashira(1), 0);
    EXPECT_NEAR(kj_hashirah[0].zure[0], 100.0 + 150.0, 1e-9) << "the low x face toward the side";
    EXPECT_NEAR(kj_hashirah[0].zure[1], -200.0 - 30.0, 1e-9) << "the high y face, counted against y";
}

}  // namespace
