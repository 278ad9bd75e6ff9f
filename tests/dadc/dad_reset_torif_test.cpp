// The connection partner reset of beam and column ends at a ridge, and the
// check of end-connected beam ends without a connection.
#include "tests/dadc/dad_members_support.h"

#include <map>

namespace {

using dadmem::fill;

T_kj_harih straight(double x1, double x2, int glist = -1)
{
    T_kj_harih h{};
    h.glist = static_cast<std::int16_t>(glist);
    h.inpP = 3;
    h.cntz[1][0] = h.cntz[3][0] = x2;
    h.cntz[0][0] = h.cntz[2][0] = x1;
    h.storif[1] = h.etorif[1] = -1;
    h.storif[3] = h.etorif[3] = -1;
    h.pntp[0] = h.pntp[1] = -1;
    return h;
}

class ResetTorif : public dadmem::Members {
protected:
    // Beam 0 ends at the ridge (x 1000); beam 1 lies across it. Beams 2 to 6
    // rest with their starts on beam 0, each with its own position line.
    void SetUp() override
    {
        Members::SetUp();
        std::vector<T_kj_harih> beams = {straight(0, 1000), straight(1000, 2000)};
        beams[0].setgo = 2;
        beams[0].etorif[3] = 1;
        beams[0].xc = 6;
        beams[0].xbuzaip = 0;
        for (int b = 2; b <= 6; ++b) {
            T_kj_harih h = straight(0, 500);
            h.storif[0] = 4;
            h.storif[1] = 0;
            beams.push_back(h);
        }
        beams[3].inptorif[0][0] = 2;  // entered against a beam: keeps its partner
        fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, beams);
        std::vector<T_kj_kousa> x(6);
        for (int k = 0; k < 6; ++k) {
            x[static_cast<std::size_t>(k)].haichip = k == 5 ? 2 : 2 + k;
            x[static_cast<std::size_t>(k)].mysyu = 4;
            x[static_cast<std::size_t>(k)].myp = 0;
        }
        x[5].mysyu = 1;  // a record of another kind stays
        fill(kj_kousa, inp_kanri, KJ_KOUSA_MEMNO, x);
        T_kj_hashirah c{};
        c.storif[0] = 3;
        c.storif[1] = 0;
        c.etorif[1] = -1;
        fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {c, c});
    }
    // Plan (beams) or x-z (columns) position lines at x: 1500 meets only the
    // beam across the ridge, 1000 both beams.
    std::map<std::pair<int, int>, double> line_x = {{{1, 2}, 1500}, {{1, 3}, 1500}, {{1, 4}, 1000},
                                                    {{1, 5}, 1500}, {{1, 6}, 1500}, {{0, 0}, 1500},
                                                    {{0, 1}, 1500}};
    std::map<std::pair<int, int>, int> codes = {{{1, 5}, 2}, {{1, 6}, 12}, {{0, 1}, 12}};
    std::vector<std::string> asked;
    DadPosLine posline = [this](int mode, int m, int, double line[2][3]) {
        const double x = line_x[{mode, m}];
        line[0][0] = line[1][0] = x;
        if (mode == 1) {
            line[0][1] = -500;
            line[1][1] = -10;
        } else {
            line[0][2] = -1000;
            line[1][2] = -10;
        }
    };
    DadTpos tpos = [this](int mode, int m, int end, double* d) {
        *d = 0;
        asked.push_back(std::to_string(mode) + ":" + std::to_string(m) + ":" + std::to_string(end));
        auto it = codes.find({mode, m});
        return it == codes.end() ? 7 : it->second;
    };
};

TEST_F(ResetTorif, EndsMeetingOnlyTheBeamAcrossTheRidgeMove)
{
    EXPECT_EQ(dad_Reset_Torif(posline, tpos), 0);
    EXPECT_EQ(kj_harih[2].storif[1], 1);
    EXPECT_EQ(kj_harih[2].storif[0], 4);
    EXPECT_EQ(kj_harih[3].storif[1], 0);  // input connection to a beam
    EXPECT_EQ(kj_harih[4].storif[1], 0);  // meets both
    EXPECT_EQ(kj_harih[5].storif[1], 0);  // position code 2
    EXPECT_EQ(kj_harih[6].storif[1], 0);  // position code 12
    EXPECT_EQ(kj_hashirah[0].storif[1], 1);
    EXPECT_EQ(kj_hashirah[1].storif[1], 0);
    // Beam 0's crossing record of beam 2 follows; those of the ends kept, and one of another kind, stay.
    EXPECT_EQ(kj_kousa[0].myp, 1);
    EXPECT_EQ(kj_kousa[1].myp, 0);
    EXPECT_EQ(kj_kousa[5].myp, 0);
    // The column's side counts the other way: its start is side 1.
    EXPECT_EQ(asked, (std::vector<std::string>{"1:2:0", "1:5:0", "1:6:0", "0:0:1", "0:1:1"}));
    EXPECT_TRUE(findings().empty());
}

TEST_F(ResetTorif, WithoutPositionLinesPartnersStay)
{
    EXPECT_EQ(dad_Reset_Torif({}, tpos), 0);
    EXPECT_EQ(kj_harih[2].storif[1], 0);
    EXPECT_EQ(kj_hashirah[0].storif[1], 0);
    EXPECT_TRUE(asked.empty());
}

TEST_F(ResetTorif, EndConnectedTypesNeedAConnection)
{
    T_kj_harilist l11{}, l44{}, l127{};
    l11.type2 = 11;
    l44.type2 = 44;
    l127.type2 = 127;
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {l11, l44, l127});
    std::vector<T_kj_harih> beams = {straight(0, 1, 0), straight(0, 1, 1), straight(0, 1, 2), straight(0, 1, 0),
                                     straight(0, 1, 0)};
    for (auto& b : beams) {
        b.pntp[0] = 1;
        b.pntp[1] = 1;
    }
    beams[0].pntp[0] = 0;   // alone at its start: no finding
    beams[3].storif[2] = 3;  // joined in line at the start
    beams[3].thrutype[1] = 1;  // integral with a bracket at the end
    beams[4].inpP = -1;
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, beams);
    ASSERT_TRUE(dad_point.assign_zero(2));
    dad_point[0].c = 1;
    dad_point[1].c = 2;
    dad_point_cnt = 2;
    dad_Reset_Torif({}, {});
    EXPECT_EQ(findings(), (std::vector<std::string>{"217 dad_Reset_Torif(340)", "217 dad_Reset_Torif(330)",
                                                    "217 dad_Reset_Torif(340)"}));
    EXPECT_EQ(dad_errwk[0].point, 3);
}

}  // namespace
