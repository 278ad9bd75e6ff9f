// The shared lookups and the column-list, reference-line and foundation
// sub-steps of the column pass, on small frames.
#include "tests/dadc/dad_frame_support.h"

#include <cmath>
#include <numbers>

namespace {

class PreGen : public dadframe::PreGenFixture {
protected:
    void SetUp() override
    {
        PreGenFixture::SetUp();
        use_messages({124, 125, 622});
    }
};

TEST_F(PreGen, DirectionClassCountsDiagonalsAsX)
{
    const double d = 0.0005;  // within 0.001 radians of a diagonal
    struct {
        double a;
        int flag;
    } cases[] = {{45, 0}, {135, 0}, {-45, 0}, {-135, 0}, {90, 1}, {-90, 1}, {0, 0}, {180, 0},
                 {45 + 0.1, 1}, {-135 + 0.1, 1}};
    for (auto c : cases) {
        int flag = -1;
        const double r = c.a * std::numbers::pi / 180.0;
        geo_direction_along_y_2d(std::cos(r), std::sin(r), &flag);
        EXPECT_EQ(flag, c.flag) << c.a;
    }
    int flag = -1;
    const double r = std::numbers::pi / 4 + d;
    geo_direction_along_y_2d(std::cos(r), std::sin(r), &flag);
    EXPECT_EQ(flag, 0);
}

TEST_F(PreGen, FloorEdgeGridLineBasicBeforeSub)
{
    f.line(true, 0.0);
    f.line(true, 1000.0);
    f.sub(true, 2500.0);
    f.line(false, 4000.0);
    f.sub(false, 1000.0);
    f.install();
    struct {
        double l[2][2];
        int flg, tyuk;
    } cases[] = {
        {{{1000, 0}, {1000.05, 5000}}, 0, 1},   // along Y within 0.1
        {{{2500, 0}, {2500, 5000}}, 10, 0},     // only a sub X line
        {{{0, 4000}, {6000, 4000}}, 1, 0},      // along X on a basic Y line
        {{{0, 1000}, {6000, 1000}}, 11, 0},     // along X on a sub Y line
        {{{0, 0}, {1000, 1000}}, -1, -1},       // slanted
        {{{3000, 0}, {3000, 5000}}, -1, -1},    // on no line
    };
    for (const auto& c : cases) {
        int flg = 7, tyuk = 7;
        dad_GenYuka_tourisearch(c.l, &flg, &tyuk);
        EXPECT_EQ(flg, c.flg) << c.l[0][0] << " " << c.l[0][1];
        EXPECT_EQ(tyuk, c.tyuk) << c.l[0][0] << " " << c.l[0][1];
    }
}

TEST_F(PreGen, GridLineByCoordinateSkipsDummiesOnlyWithFlag)
{
    f.line(true, 1000.0, true);
    f.line(true, 1000.05);
    f.sub(false, 500.0, true);
    f.install();
    const double p[2] = {1000.0, 500.0};
    EXPECT_EQ(dad_PreGenToripXY(1, 0, p, 0), 0);
    EXPECT_EQ(dad_PreGenToripXY(1, 0, p, 1), 1);
    EXPECT_EQ(dad_PreGenToripXY(0, 1, p, 0), 0);
    EXPECT_EQ(dad_PreGenToripXY(0, 1, p, 1), -1);
    const double q[2] = {1000.2, 0.0};
    EXPECT_EQ(dad_PreGenToripXY(1, 0, q, 0), -1);
}

TEST_F(PreGen, StoreyOfNearestNodeLevel)
{
    int k = 7;
    f.install();
    EXPECT_EQ(dad_SettenKaiGet(&k, 0, 0.0, 1.0), 1);
    EXPECT_EQ(k, -1);
    f.node(0, 0, 0, 0), f.node(1000, 0, 0, 0), f.node(0, 0, 3000, 1), f.node(0, 0, 6000, 2);
    f.install();
    EXPECT_EQ(dad_SettenKaiGet(&k, 0, 3000.0, 1.0), 0);
    EXPECT_EQ(k, 0);
    EXPECT_EQ(dad_SettenKaiGet(&k, 1, 3000.0, 1.0), 0);
    EXPECT_EQ(k, 2);
    EXPECT_EQ(dad_SettenKaiGet(&k, 0, -10.0, 1.0), 1);
    EXPECT_EQ(k, 0);  // nothing below: the first node's storey
    EXPECT_EQ(dad_SettenKaiGet(&k, 1, 9000.0, 1.0), 0);
    EXPECT_EQ(k, 2);  // nothing above: the last node's storey
    // A level link pointing back ends the walk instead of looping.
    kj_setten[2].nextz = 0;
    EXPECT_EQ(dad_SettenKaiGet(&k, 1, 9000.0, 1.0), 0);
    EXPECT_EQ(k, 2);
}

TEST_F(PreGen, ListLookupFirstEntryByBottomStoreyAndKind)
{
    f.entry("C1", 2, 0, 3);
    f.entry("C1", 2, 1, 2);
    f.entry("C1", 1, 4, 5);
    f.column(0, 0, 0, 3000, "C1").namekind = 0;
    f.column(0, 0, 0, 3000, "C1").namekind = 1;
    f.install();
    const int k[2] = {1, 9};
    ASSERT_TRUE(dad_PreGenHashiraList(0, 0, k));
    EXPECT_EQ(kj_hashirah[0].clistp, 0);
    EXPECT_EQ(kj_inphashira[0].namekind, 2);  // type 0 takes the entry's kind
    EXPECT_EQ(kj_hashirah[0].hmflg, '2');
    const int k4[2] = {4, 4};
    EXPECT_FALSE(dad_PreGenHashiraList(1, 1, k)) << "kind 1 has no entry on storey 1";
    kj_comspec[0].list_anykind = 1;
    ASSERT_TRUE(dad_PreGenHashiraList(1, 1, k));
    EXPECT_EQ(kj_hashirah[1].clistp, 0);
    kj_comspec[0].list_anykind = 0;
    // A main-column entry on a column whose ends are not both on nodes: a stud, 124.
    kj_hashirah[1].buzaiflg = 0x80;
    ASSERT_TRUE(dad_PreGenHashiraList(1, 1, k4));
    EXPECT_EQ(kj_hashirah[1].clistp, 2);
    EXPECT_EQ(kj_hashirah[1].hmflg, '2');
    kj_hashirah[1].buzaiflg = 0xC0;
    ASSERT_TRUE(dad_PreGenHashiraList(1, 1, k4));
    EXPECT_EQ(kj_hashirah[1].hmflg, '1');
    EXPECT_EQ(numbers(), (std::vector<std::string>{"124"}));
}

TEST_F(PreGen, ReferenceSegmentsWithinTenthAreAxisLines)
{
    f.line(true, 1000.0);
    f.line(false, 2000.0);
    T_kj_inphashira& c = f.column(0, 0, 0, 3000, "C1");
    c.zktouriflg = 1;
    const double segs[2][4] = {{1000.1, 0, 1000.0, 5000}, {0, 2000.0, 5000, 2000.2}};
    std::memcpy(c.zktourizah, segs, sizeof segs);
    f.install();
    kj_hashirah[0].zktoriflg[0] = kj_hashirah[0].zktoriflg[1] = -1;
    kj_hashirah[0].zktorip[0] = kj_hashirah[0].zktorip[1] = -1;
    dad_PreGenHashira_zktori(0, 0);
    EXPECT_EQ(kj_hashirah[0].zktoriflg[0], 1);
    EXPECT_EQ(kj_hashirah[0].zktorip[0], 0);
    EXPECT_EQ(kj_hashirah[0].zktoriflg[1], -1) << "0.2 apart is slanted, and no slanted line matches";
}

TEST_F(PreGen, FoundationColumnWithoutListEntry)
{
    f.column(0, 0, 0, 1000, "F1").colmkind = 1;
    f.install();
    inp_kanri[static_cast<std::size_t>(KJ_KISOH_MEMNO)].yuk = 0;
    const int k[2] = {0, 0};
    EXPECT_TRUE(dad_PreGenHashiraList(0, 0, k));
    EXPECT_EQ(dad_PreGenKisoHashira(0, 0), 0);
    ASSERT_EQ(inp_kanri[static_cast<std::size_t>(KJ_KISOH_MEMNO)].yuk, 1);
    EXPECT_EQ(kj_Kisoh[0].nListp, -1);
    EXPECT_EQ(kj_Kisoh[0].nType, 0);
    EXPECT_EQ(kj_Kisoh[0].nYukap, -1);
    EXPECT_EQ(kj_Kisoh[0].nInpp, 0);
    EXPECT_EQ(kj_inphashira[0].hashirahp, -1);
    EXPECT_EQ(dad_PreGenKisoHashira(1, 0), 1);
    EXPECT_EQ(inp_kanri[static_cast<std::size_t>(KJ_KISOH_MEMNO)].yuk, 1) << "a failed record is not counted";
    EXPECT_EQ(numbers(), (std::vector<std::string>{"622"}));
}

}  // namespace
