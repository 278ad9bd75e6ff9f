// Beam joint spacing, rigid ends on carrying beams and columns running
// through storey nodes.
#include "tests/dadc/dad_members_support.h"

namespace {

using dadmem::fill;

T_kj_harilist list_of(int type, int kcode = 101)
{
    T_kj_harilist g{};
    g.type = static_cast<std::int16_t>(type);
    for (auto& s : g.su) s.kcode = static_cast<std::int16_t>(kcode);
    return g;
}

// A level beam along X of plan length len; joints as (code, distance):
// code 10 measures from the start, 20 from the end.
T_kj_harih beam(double len, std::initializer_list<std::pair<int, double>> joints, double face0 = 300,
                double face1 = 300)
{
    T_kj_harih h{};
    h.glist = 0;
    h.zahyo[1][0] = len;
    h.cntz[1][0] = h.cntz[3][0] = len;
    h.buzaiz[0][0][0] = 1.0;
    h.face[0][2] = face0;
    h.face[1][2] = face1;
    int i = 0;
    for (const auto& [code, d] : joints) {
        h.jtype[i] = static_cast<std::int16_t>(code);
        h.joint[i] = d;
        ++i;
    }
    h.jointc = static_cast<std::int16_t>(i);
    return h;
}

class JointSpacing : public dadmem::Members {};

TEST_F(JointSpacing, FirstViolationIsRaisedWithItsLine)
{
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {list_of(5), list_of(7)});
    std::vector<T_kj_harih> beams = {
        beam(6000, {{10, 150}}, 100),              // 0: |150 - 100| < 199.9 -> 252
        beam(6000, {{10, 500}, {10, 690}}),        // 1: two start joints 190 apart -> 254 (188)
        beam(6000, {{10, 500}, {10, 700}}),        // 2: 200 apart: passes
        beam(6000, {{10, 500}, {10, 699.95}}),     // 3: 199.95 + 0.1 >= 200: passes
        beam(6000, {{10, 500}}),                   // 4: type 7, gable, apex at 650 -> 255
        beam(600, {{10, 350}}, 100),                  // 5: gl - sjl[0] = 250 >= 200: passes
        beam(540, {{10, 350}}, 100),                  // 6: 190 left -> 254 (172)
    };
    beams[4].glist = 1;
    beams[4].buzaiflg[0] = 0x08;  // gable
    beams[4].zahyo[2][0] = 650;
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, beams);
    for (int b = 0; b < 7; ++b) dad_jointcheck2(b, 10 + b);
    dad_jointcheck2(0, -1);  // no input record: nothing
    EXPECT_EQ(findings(), (std::vector<std::string>{"252 dad_jointcheck2(119)", "254 dad_jointcheck2(188)",
                                                    "255 dad_jointcheck2(177)", "254 dad_jointcheck2(172)"}));
    ASSERT_EQ(dad_ec, 4);
    EXPECT_EQ(dad_errwk[0].point, 10);
    EXPECT_EQ(dad_errwk[3].point, 16);
}

TEST_F(JointSpacing, RigidEndOnBeamOfOpenSection)
{
    // Beam 1 rests with both rigid ends (detailed type 11) on beam 0 of group 4.
    T_kj_harilist open = list_of(5, 401);
    T_kj_harilist rigid = list_of(5);
    rigid.type2 = 11;
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {open, rigid});
    T_kj_harih carrier = beam(6000, {});
    T_kj_harih b = beam(3000, {});
    b.glist = 1;
    b.storif[0] = 4;
    b.storif[1] = 0;
    b.etorif[0] = 3;
    b.etorif[1] = 0;
    T_kj_harih on_h = b;  // the same on the H-section beam 3
    on_h.storif[1] = on_h.etorif[1] = 3;
    T_kj_harih h_beam = carrier;
    h_beam.glist = 1;
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, {carrier, b, on_h, h_beam});
    dad_gousetsuchk(1, 5);
    dad_gousetsuchk(2, 6);
    EXPECT_EQ(findings(), (std::vector<std::string>{"239 dad_gousetsuchk(66)", "239 dad_gousetsuchk(66)"}));
}

TEST_F(JointSpacing, ColumnThroughStoreysMarksTheNodesBetween)
{
    // Two by two grid lines: four nodes per level, levels 0 to 3.
    fill(kj_kihtourix, inp_kanri, KJ_KIHTOURIX_MEMNO, std::vector<T_kj_kihtouri>(2));
    fill(kj_kihtouriy, inp_kanri, KJ_KIHTOURIY_MEMNO, std::vector<T_kj_kihtouri>(2));
    std::vector<T_kj_setten> nodes(16);
    for (auto& n : nodes) n.buzaic[0] = n.buzaic[1] = -1;
    nodes[9].buzsyuc[1] = 1;  // level 2 of plan position 1 already holds a main column
    nodes[9].buzaic[1] = 7;
    fill(kj_setten, inp_kanri, KJ_SETTEN_MEMNO, nodes);
    T_kj_hashirah c{};
    c.buzaiflg = 0xC0;
    c.sesk[0] = 1;
    c.sesk[1] = 13;
    T_kj_hashirah start_only = c;
    start_only.buzaiflg = 0x80;
    start_only.sesk[0] = 2;
    start_only.sesk[1] = 14;
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {c, start_only});
    dad_NodeColmPntrt(0);
    dad_NodeColmPntrt(1);
    EXPECT_EQ(kj_setten[5].buzsyuc[0], qor_colm_HMtype(0, 0, -1));
    EXPECT_EQ(kj_setten[5].buzsyuc[1], kj_setten[5].buzsyuc[0]);
    EXPECT_EQ(kj_setten[5].buzaic[0], 0);
    EXPECT_EQ(kj_setten[5].buzaic[1], 0);
    EXPECT_EQ(kj_setten[9].buzaic[1], 7);
    EXPECT_EQ(kj_setten[9].buzaic[0], -1);
    for (int n : {1, 13, 2, 6, 10, 14}) EXPECT_EQ(kj_setten[static_cast<std::size_t>(n)].buzaic[0], -1) << n;
}

}  // namespace
