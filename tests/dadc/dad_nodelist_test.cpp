// The member lists of the nodes: columns ending and starting at a node, the
// codes and nodes under which beams are entered, and panel zones.
#include "tests/dadc/dad_members_support.h"

namespace {

using dadmem::fill;

T_kj_hashirah column(int start, int end, char hm = '1')
{
    T_kj_hashirah c{};
    c.buzaiflg = 0xC0;
    c.sesk[0] = start;
    c.sesk[1] = end;
    c.hmflg = hm;
    c.clistp = -1;
    return c;
}

// A beam between nodes 0 and 1, both ends on nodes, of direction class cls.
T_kj_harih beam(int cls, double x1, double y1)
{
    T_kj_harih h{};
    h.glist = 0;
    h.torip[0] = static_cast<std::int16_t>(cls);
    h.buzaiflg[0] = 0xC0;
    h.zahyo[1][0] = x1;
    h.zahyo[1][1] = y1;
    h.sesk[0] = 0;
    h.sesk[1] = 1;
    h.storif[1] = h.etorif[1] = -1;
    return h;
}

class NodeLists : public dadmem::Members {
protected:
    void SetUp() override
    {
        Members::SetUp();
        fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {T_kj_harilist{}});
        std::vector<T_kj_setten> nodes(4);
        for (auto& n : nodes) {
            n.buzsyug[0] = 55;  // cleared by the pass
            n.panelp = 9;
        }
        fill(kj_setten, inp_kanri, KJ_SETTEN_MEMNO, nodes);
    }
    static std::vector<std::tuple<int, int, int>> entries(int b)
    {
        DadNodeEntry e[2];
        const int n = dad_ComSetten_beam(b, e);
        std::vector<std::tuple<int, int, int>> v;
        for (int i = 0; i < n; ++i) v.emplace_back(e[i].node, e[i].code, e[i].end);
        return v;
    }
};

TEST_F(NodeLists, MainColumnsStayStudsGiveWay)
{
    // Columns 0 and 1 (main) start at node 0; a stud then a main column start at node 1;
    // a main column ends at node 2 and a stud after it.
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO,
         {column(0, 3), column(0, 3), column(1, 3, '2'), column(1, 3), column(3, 2), column(3, 2, '2')});
    T_kj_panelz z{};
    z.settenp = 2;
    fill(kj_panelz, inp_kanri, KJ_PANELZH_MEMNO, {z});
    EXPECT_EQ(dad_ComSetten({}), 0);
    EXPECT_EQ(kj_setten[0].buzaic[1], 0);
    EXPECT_EQ(kj_setten[0].buzsyuc[1], 1);
    EXPECT_EQ(kj_setten[1].buzaic[1], 3);
    EXPECT_EQ(kj_setten[1].buzsyuc[1], 1);
    EXPECT_EQ(kj_setten[2].buzaic[0], 4);
    EXPECT_EQ(kj_setten[0].buzaic[0], -1);
    EXPECT_EQ(kj_setten[0].buzsyug[0], 0);
    EXPECT_EQ(kj_setten[0].buzaig[0], -1);
    EXPECT_EQ(kj_setten[0].carried, -1);
    EXPECT_EQ(kj_setten[2].panelp, 0);
    EXPECT_EQ(kj_setten[1].panelp, -1);
}

TEST_F(NodeLists, BeamCodesByClassAndDirection)
{
    T_kj_harih small = beam(1, 1000, 0);
    small.buzaiflg[1] = '4';  // OK type 4
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO,
         {beam(1, 1000, 0), beam(0, 1000, 0.05), beam(10, 1000, 1000), beam(2, 0, -1000), small, beam(3, 1000, 0),
          beam(7, -1000, 1000)});
    // An oblique class 0 beam enters its ends only where they rest on a column or node.
    kj_harih[1].storif[0] = 1;
    kj_harih[1].etorif[0] = 9;
    using E = std::vector<std::tuple<int, int, int>>;
    EXPECT_EQ(entries(0), (E{{0, 30, 0}, {1, 34, 1}}));
    EXPECT_EQ(entries(1), (E{{0, 30, 0}, {1, 34, 1}}));
    EXPECT_EQ(entries(2), (E{{0, 31, 0}, {1, 35, 1}}));
    EXPECT_EQ(entries(3), (E{{0, 36, 0}, {1, 32, 1}}));
    EXPECT_EQ(entries(4), (E{{0, 40, 0}, {1, 44, 1}}));
    EXPECT_EQ(entries(5), E{});
    EXPECT_EQ(entries(6), (E{{0, 33, 0}, {1, 37, 1}}));
    kj_harih[1].etorif[0] = 3;  // the end on a girder: not entered there
    EXPECT_EQ(entries(1), (E{{0, 30, 0}}));
}

TEST_F(NodeLists, EndsLeftOutOfTheirNodes)
{
    // Beam 0 lands with its start on column 0 as a small beam (crossing record 1);
    // beam 1's end was entered against a beam; beam 2's start lies at no node.
    std::vector<T_kj_harih> beams = {beam(1, 1000, 0), beam(1, 1000, 0), beam(1, 1000, 0)};
    beams[0].storif[0] = 1;
    beams[0].storif[1] = 0;
    beams[1].inptorif[1][0] = 2;
    beams[2].buzaiflg[0] = 0x40;
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, beams);
    T_kj_hashirah c = column(0, 3);
    c.xc = 2;
    c.xbuzaip = 0;
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {c});
    T_kj_kousa other{}, landing{};
    other.syu = 4;
    other.haichip = 1;
    landing.syu = 4;
    landing.haichip = 0;
    fill(kj_kousa, inp_kanri, KJ_KOUSA_MEMNO, {other, landing});
    int x[2];
    dad_ComSetten_XRec(0, x);
    EXPECT_EQ(x[0], 1);
    EXPECT_EQ(x[1], -1);
    using E = std::vector<std::tuple<int, int, int>>;
    EXPECT_EQ(entries(0), (E{{1, 34, 1}}));
    EXPECT_EQ(entries(1), (E{{0, 30, 0}}));
    EXPECT_EQ(entries(2), (E{{1, 34, 1}}));
}

TEST_F(NodeLists, BeamsEnteredIntoTheSlotsTheSearchGives)
{
    // Beam 0 from node 0 to node 1; beam 1 from node 1 to node 2, whose end
    // finds no slot at node 2; beam 2 finds none at its start, node 0, and is
    // then left out of node 1 too.
    std::vector<T_kj_harih> beams = {beam(1, 1000, 0), beam(1, 1000, 0), beam(2, 0, 1000)};
    beams[1].sesk[0] = 1;
    beams[1].sesk[1] = 2;
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, beams);
    std::vector<std::string> asked;
    DadSlotSearch slot = [&](int b, int node, int* k) {
        asked.push_back(std::to_string(b) + "@" + std::to_string(node));
        if ((b == 1 && node == 2) || b == 2) {
            *k = -1;
            return -1;
        }
        *k = b == 0 ? 0 : 5;
        return 0;
    };
    EXPECT_EQ(dad_ComSetten(slot), 0);
    EXPECT_EQ(asked, (std::vector<std::string>{"0@0", "0@1", "1@1", "1@2", "2@0"}));
    EXPECT_EQ(kj_setten[0].buzsyug[0], 30);
    EXPECT_EQ(kj_setten[0].buzaig[0], 0);
    EXPECT_EQ(kj_setten[0].dir, 0);
    EXPECT_EQ(kj_setten[1].buzsyug[0], 34);
    EXPECT_EQ(kj_setten[1].buzsyug[5], 30);
    EXPECT_EQ(kj_setten[1].buzaig[5], 1);
    EXPECT_EQ(kj_setten[1].dir, 0x80);  // slot 0 holds beam 0's end
    EXPECT_EQ(kj_setten[2].buzaig[5], -1);
}

TEST_F(NodeLists, ANinthBeamAtANodeIsReportedAndNotEntered)
{
    // Nine beams from node 0 to node 1: the ninth finds node 0 full and is
    // then left out of node 1 as well.
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, std::vector<T_kj_harih>(9, beam(1, 1000, 0)));
    EXPECT_EQ(dad_ComSetten(dad_HariCheck), 0);
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(kj_setten[0].buzaig[k], k);
        EXPECT_EQ(kj_setten[0].buzsyug[k], 30);
        EXPECT_EQ(kj_setten[1].buzaig[k], k);
        EXPECT_EQ(kj_setten[1].buzsyug[k], 34);
    }
    EXPECT_EQ(kj_setten[0].dir, 0x00);
    EXPECT_EQ(kj_setten[1].dir, 0xFF);
    EXPECT_EQ(findings(), (std::vector<std::string>{"242 dad_HariCheck(47)"}));
}

}  // namespace
