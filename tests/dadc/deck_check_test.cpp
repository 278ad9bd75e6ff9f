// The deck marks of column sides and the links from input purlins to their pieces.
#include "tests/dadc/checks_support.h"

#include <cmath>
#include <cstring>

namespace {

class DeckCheck : public checktest::Checks {
protected:
    // Column 0 (H section, group 1) at member point 0; beams framing into it
    // along X (axis (1,0,0)) with a rigid start (type 1) and connection kind 9.
    void SetUp() override
    {
        Checks::SetUp();
        T_kj_hashiralist hl{};
        hl.kcode = 1;
        T_kj_hashiralist pipe{};
        pipe.kcode = 3;
        fill(kj_hashiralist, KJ_HASHIRALIST_MEMNO, {hl, pipe});
        T_kj_harilist gl{};
        fill(kj_harilist, KJ_HARILIST_MEMNO, {gl});
        col.clistp = 0;
        col.pntp = 0;
        col.inphaship = 7;
        col.buzaiz[0][2] = 1;
        col.buzaiz[1][0] = 1;
        col.buzaiz[2][1] = 1;
    }
    // A beam whose end `end` frames into side `side` of the column with axis (ax, ay).
    T_kj_harih beam(int side, double ax, double ay, int type = 1, int end = 0)
    {
        T_kj_harih h{};
        h.glist = 0;
        h.haritype = static_cast<std::int16_t>(type);
        (end == 0 ? h.storif : h.etorif)[0] = 9;
        h.tpos[end] = static_cast<std::int16_t>(side);
        h.buzaiz[end][0][0] = ax;
        h.buzaiz[end][0][1] = ay;
        h.inpP = 40 + side;
        ends.push_back(10 + end);
        return h;
    }
    void run(const std::vector<T_kj_harih>& beams)
    {
        fill(kj_harih, KJ_HARIH_MEMNO, beams);
        fill(kj_hashirah, KJ_HASHIRAH_MEMNO, {col});
        ASSERT_TRUE(dad_point.assign_zero(1));
        dad_point[0].c = static_cast<std::int16_t>(beams.size());
        for (std::size_t b = 0; b < beams.size(); ++b) {
            dad_point[0].zaisyu[b] = static_cast<std::int16_t>(ends[b]);
            dad_point[0].zaifp[b] = static_cast<std::int32_t>(b);
        }
        dad_ColmDeckCheck();
    }
    std::string deck() const
    {
        std::string s;
        for (const auto& side : kj_hashirah[0].cDeckUmu) s += std::to_string(side[0]) + std::to_string(side[1]) + " ";
        return s;
    }
    T_kj_hashirah col{};
    std::vector<int> ends;
};

TEST_F(DeckCheck, UnmarkedColumnIsNotLookedAt)
{
    col.clistp = 1;  // a pipe would be refused
    col.cDeckUmu[0][0] = 2;
    run({});
    EXPECT_TRUE(findings().empty());
    EXPECT_EQ(deck(), "20 00 00 00 ");
}

TEST_F(DeckCheck, ColumnOfAnotherShapeLosesAllMarks)
{
    col.clistp = 1;
    col.cDeckUmu[0][0] = 1;
    col.cDeckUmu[2][1] = 2;
    run({beam(0, 1, 0)});
    EXPECT_EQ(findings(), (std::vector<std::string>{"E674 柱の形状がH形鋼・角形鋼管以外です"}));
    EXPECT_EQ(deck(), "00 00 00 00 ");
}

TEST_F(DeckCheck, SidesMarkedButNotServedAreListedAndCleared)
{
    col.cDeckUmu[0][0] = 1;
    col.cDeckUmu[2][1] = 1;
    col.cDeckUmu[3][0] = 2;  // marked 2 only: not required
    run({beam(0, 1, 0)});
    EXPECT_EQ(findings(), (std::vector<std::string>{"E674 柱辺No[2]に梁取り合いがありません"}));
    EXPECT_EQ(deck(), "10 00 00 20 ");
    ASSERT_EQ(dad_ec, 1);
    EXPECT_EQ(dad_errwk[0].syu, 0);
    EXPECT_EQ(dad_errwk[0].point, 7);
}

TEST_F(DeckCheck, SlantedBeamIsReportedAndLeavesItsSideUnserved)
{
    col.cDeckUmu[1][0] = 1;
    const double h = std::sqrt(0.5);
    run({beam(1, h, h)});
    EXPECT_EQ(findings(), (std::vector<std::string>{"E675 梁始端が柱面に対して真っすぐ当たっていません",
                                                    "E674 柱辺No[1]に梁取り合いがありません"}));
    EXPECT_EQ(deck(), "00 00 00 00 ");
}

TEST_F(DeckCheck, PinEndsAndSideCodesOutsideTheColumn)
{
    col.cDeckUmu[0][0] = 1;
    col.cDeckUmu[1][1] = 1;
    col.cDeckUmu[2][0] = 2;
    // Type 4 pins the end: on side 0 (marked 1) a pin error; on side 2
    // (marked 2 only) no pin error, the beam serves it; side code 7 names no
    // side and is passed over.
    const std::vector<T_kj_harih> beams = {beam(0, 1, 0, 4, 1), beam(1, 0, 1), beam(2, -1, 0, 4, 1),
                                           beam(7, 1, 0)};
    run(beams);
    EXPECT_EQ(findings(), (std::vector<std::string>{"E675 ﾋﾟﾝ接合は対象外です",
                                                    "E674 柱辺No[0]に梁取り合いがありません"}));
    EXPECT_EQ(deck(), "00 01 20 00 ");
}

TEST_F(DeckCheck, NoBeamEndTakingPartClearsEverything)
{
    col.cDeckUmu[0][0] = 1;
    T_kj_harih other = beam(0, 1, 0);
    other.storif[0] = 3;  // rests on a girder: not a column connection
    run({other});
    EXPECT_EQ(findings(), (std::vector<std::string>{"E674 柱仕口がありません"}));
    EXPECT_EQ(deck(), "00 00 00 00 ");
}

using PurlinLinks = checktest::Checks;

TEST_F(PurlinLinks, InputPurlinsAreLinkedToTheirPiecesBySlot)
{
    fill(kj_inpmoya, KJ_INPMOYA_MEMNO, std::vector<T_kj_inpmoyadoub>(2));
    fill(kj_inpdoub, KJ_INPDOUB_MEMNO, std::vector<T_kj_inpmoyadoub>(1));
    const auto piece = [](int inp, int slot) {
        T_kj_moyadouh m{};
        m.inpP = inp;
        m.pieceslot = static_cast<std::int16_t>(slot);
        return m;
    };
    // Slot 6 and input 5 name nothing held: passed over.
    fill(kj_moyah, KJ_MOYAH_MEMNO, {piece(0, 1), piece(0, 1), piece(0, 6), piece(5, 0), piece(-1, 0), piece(0, 3)});
    fill(kj_doubh, KJ_DOUBH_MEMNO, {piece(0, 0)});
    dad_InpMD_data();
    EXPECT_EQ(std::vector<int>(kj_inpmoya[0].mdp, kj_inpmoya[0].mdp + 6), (std::vector<int>{-1, 1, -1, 5, -1, -1}));
    EXPECT_EQ(std::vector<int>(kj_inpmoya[1].mdp, kj_inpmoya[1].mdp + 6), std::vector<int>(6, -1));
    EXPECT_EQ(kj_inpdoub[0].mdp[0], 0);
}

}  // namespace
