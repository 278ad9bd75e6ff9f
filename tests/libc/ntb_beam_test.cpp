// Beam records, ends and position codes; joint slots, plate kinds and end
// relations; joint kind queries.
#include "libc/ntb/qor_ntb_beam.h"

#include "tests/libc/ntb_support.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using ntbtest::fill;

T_kj_harilist list_of(int type, int type2 = 0)
{
    T_kj_harilist g{};
    g.type = static_cast<std::int16_t>(type);
    g.type2 = static_cast<std::int16_t>(type2);
    for (auto& s : g.su) s.kcode = 101;
    return g;
}

// A beam on list entry glist from (0, 0) to (6000, 0), apex at 3000, with
// joints (code 12: from the start grid point) at the given distances.
T_kj_harih beam(int glist, bool gable = false, std::vector<double> joints = {})
{
    T_kj_harih h{};
    h.glist = static_cast<std::int16_t>(glist);
    if (gable) h.buzaiflg[0] = 0x08;  // bit 4
    h.zahyo[1][0] = 6000;
    h.zahyo[2][0] = 3000;
    h.cntz[3][0] = 6000;
    h.buzaiz[0][0][0] = h.buzaiz[1][0][0] = 1;
    h.jointc = static_cast<std::int16_t>(joints.size());
    for (std::size_t i = 0; i < joints.size(); ++i) {
        h.jtype[i] = 12;
        h.joint[i] = joints[i];
    }
    for (auto& j : h.jlist) j = -1;
    return h;
}

class Beam : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::vector<T_kzm_touroku> r = ntbtest::group_registry(10);
        r[0].kindType2 = KZM_KJO_H;
        job.load(r);
        ntbtest::empty_tables();
        // Entries 0..6: kinds 1 to 7; 7: kind 7 of detailed kind 78; 8: a damaged kind 9.
        std::vector<T_kj_harilist> lists;
        for (int t = 1; t <= 7; ++t) lists.push_back(list_of(t, 11 * t));
        lists.push_back(list_of(7, 78));
        lists.push_back(list_of(9, 99));
        fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, lists);
    }
    void beams(const std::vector<T_kj_harih>& b) { fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, b); }
    ntbtest::Masters job;
};

// ---- Records, ends and position codes -------------------------------------------------

TEST_F(Beam, FlagsEndsAndAttachments)
{
    T_kj_harih a = beam(0);
    a.buzaiflg[0] = 0x10 | 0x04;  // bits 3 and 5
    a.buzaiflg[2] = 0x02;         // bit 6
    a.storif[0] = 9;
    a.storif[1] = 0;
    a.etorif[0] = 1;
    a.etorif[1] = 1;
    T_kj_harih b = beam(0, true);
    b.storif[0] = 3;
    b.storif[1] = 0;
    beams({a, b});
    int hoko = -1, gas = -1, yoko = -1, rh = -1;
    qor_harizoku(0, &hoko, &gas, &yoko, &rh);
    EXPECT_EQ((std::vector<int>{hoko, gas, yoko, rh}), (std::vector<int>{1, 0, 1, 1}));
    qor_harizoku(1, &hoko, &gas, &yoko, &rh);
    EXPECT_EQ((std::vector<int>{hoko, gas, yoko, rh}), (std::vector<int>{0, 1, 0, 0}));

    int kind = 0, tori = 0;
    EXPECT_EQ(qor_haritori(-1, 0, &kind, &tori), 0);
    EXPECT_EQ(kind, -1);
    EXPECT_EQ(tori, -1);
    int pz = 5;
    qor_hariPZ(0, 0, &pz);
    EXPECT_EQ(pz, 0);
    qor_hariPZ(0, 1, &pz);
    EXPECT_EQ(pz, -1);
    qor_hariPZ(1, 0, &pz);  // on another beam
    EXPECT_EQ(pz, -1);

    double pt[3] = {7, 7, 7};
    qor_haritanZ(0, 2, pt);
    EXPECT_EQ(pt[0], 3000);
    qor_haritanZ(0, 3, pt);  // no such point: unchanged
    EXPECT_EQ(pt[0], 3000);
}

TEST_F(Beam, ConcreteEncasedColumnFollowsThePanelZone)
{
    T_kj_hashirah steel{}, src{};
    src.SRC = 'C';
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {steel, src});
    T_kj_setten node{};
    node.buzaic[0] = 1;  // the lower column governs
    node.buzaic[1] = 0;
    fill(kj_setten, inp_kanri, KJ_SETTEN_MEMNO, {node});
    T_kj_panelz zone{};
    zone.settenp = 0;
    fill(kj_panelz, inp_kanri, KJ_PANELZH_MEMNO, {zone});
    T_kj_harih b = beam(0);
    b.storif[0] = 9;  // panel zone 0
    b.storif[1] = 0;
    b.etorif[0] = 2;  // column 0
    b.etorif[1] = 0;
    T_kj_harih c = beam(0);
    c.storif[0] = 3;  // another beam
    c.storif[1] = 1;
    beams({b, c});
    int colm = -9;
    EXPECT_EQ(qor_haritoriSRC(0, 0, &colm), 1);
    EXPECT_EQ(colm, 1);
    EXPECT_EQ(qor_haritoriSRC(0, 1, &colm), 0);
    EXPECT_EQ(colm, 0);
    EXPECT_EQ(qor_haritoriSRC(1, 0, &colm), 0);
    EXPECT_EQ(colm, -1);
    EXPECT_EQ(qor_haritoriSRC(0, 0, nullptr), 1);
    colm = -9;
    EXPECT_EQ(qor_haritoriSRC(-1, 0, &colm), 0);
    EXPECT_EQ(colm, -9);  // not written
}

TEST_F(Beam, NearerEndTakesTheEndOnATie)
{
    beams({beam(0)});
    struct Row {
        double x, y;
        int seflg;
    };
    const Row rows[] = {{1000, 500, 0}, {3000, 800, 1}, {2999.9, 0, 0}, {5000, -200, 1}};
    for (const Row& r : rows) {
        int se = -1;
        qor_hariSorE(0, r.x, r.y, &se);
        EXPECT_EQ(se, r.seflg) << r.x;
    }
}

TEST_F(Beam, EndDepthFromTheZoneSection)
{
    T_kj_harilist g = list_of(2);
    for (int n = 0; n < 3; ++n) g.size[n][0] = 400 + 100 * n;  // depths 400, 500, 600 by slot
    g.size[2][1] = g.size[0][1] = g.size[1][1] = 200;
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {g});
    beams({beam(0), beam(-1)});
    double sei = -1;
    qor_hariOsameSei(0, 0, &sei);
    EXPECT_EQ(sei, 400);
    qor_hariOsameSei(0, 1, &sei);  // kind 2: the end takes slot 2
    EXPECT_EQ(sei, 600);
    qor_hariOsameSei(1, 0, &sei);
    EXPECT_EQ(sei, 0);
}

TEST_F(Beam, PieceAtAnEndByKind)
{
    beams({beam(0, false, {1000, 5000}), beam(2, false, {1000, 5000}), beam(2, true, {1000}),
           beam(3), beam(4, false, {2000}), beam(4, true, {2000}), beam(6, false, {2000}),
           beam(7, false, {1000, 2000, 4000}), beam(7, false, {1000, 2000, 3000, 4000}), beam(7, false, {1000}),
           beam(8), beam(5)});
    struct Row {
        int hari, start, end;
    };
    const Row rows[] = {
        {0, 0, 5}, {1, 1, 3}, {2, 1, 3},  // girder; secondary beam (the gable adds one)
        {3, 0, 0}, {4, 0, 1}, {5, 0, 2},  // cantilever; with a joint (the gable adds one)
        {6, 1, 2},                        // site-welded
        {7, 1, 2}, {8, 1, 3}, {9, 1, 1},  // detailed kind 78 by joint count
        {11, 0, 5},                       // bracket connection
    };
    for (const Row& r : rows) {
        int ps = -9;
        qor_hari_endpsno(r.hari, 0, &ps);
        EXPECT_EQ(ps, r.start) << r.hari;
        qor_hari_endpsno(r.hari, 2, &ps);  // any flag but 0 is the end
        EXPECT_EQ(ps, r.end) << r.hari;
    }
    int ps = -9;
    qor_hari_endpsno(10, 1, &ps);  // a damaged kind leaves the piece
    EXPECT_EQ(ps, -9);
    int pos = -9;
    qor_hari_endpos(1, 1, &pos);
    EXPECT_EQ(pos, 22);
    qor_hari_endpos(0, 1, &pos);
    EXPECT_EQ(pos, 10);
}

TEST_F(Beam, PiecesAndPositionsByGablePattern)
{
    // Straight; patterns 1 to 4 on girders (joints about an apex at 3000).
    beams({beam(0, false, {1000, 5000}), beam(0, true, {1000, 5000}), beam(0, true, {1000, 2000, 5000}),
           beam(0, true, {1000, 4000, 5000}), beam(0, true, {1000, 2000, 4000, 5000})});
    const int pos[5][6] = {
        {0, 20, 21, 22, 23, 10}, {0, 30, 40, 0, 0, 10}, {0, 30, 31, 40, 0, 10},
        {0, 30, 41, 40, 0, 10},  {0, 30, 31, 41, 40, 10},
    };
    for (int b = 0; b < 5; ++b) {
        for (int ps = 0; ps <= 5; ++ps) {
            int p = -9;
            qor_hari_ps2pos(b, ps, &p);
            EXPECT_EQ(p, pos[b][ps]) << b << " " << ps;
            if (p == 0 || p == 23) continue;
            int el = -9, back = -9;
            qor_hari_pos2ps(b, p, &el, &back);
            EXPECT_EQ(back, ps) << b << " " << p;
            EXPECT_EQ(el, p == 40 || p == 41 || (p == 10 && b > 0) ? 1 : 0) << b << " " << p;
        }
    }
    // Piece 4 of a straight beam is position 23, which maps back to the start.
    int el = -9, ps = -9;
    qor_hari_pos2ps(0, 23, &el, &ps);
    EXPECT_EQ(el, 0);
    EXPECT_EQ(ps, 0);
    // 50 is 31 everywhere; 12 is 40 in the sequence but the connection's piece in pos2ps.
    int seq = -1;
    qor_hari_psno(2, 50, &el, &seq);
    EXPECT_EQ(seq, 1);
    qor_hari_psno(2, 12, &el, &seq);
    EXPECT_EQ(el, 1);
    EXPECT_EQ(seq, 2);
    qor_hari_pos2ps(2, 50, &el, &ps);
    EXPECT_EQ(ps, 2);
    qor_hari_pos2ps(2, 12, &el, &ps);
    EXPECT_EQ(el, 1);
    int jc = 0, np1 = 0, np2 = 0;
    qor_setgo_psno(2, 1, &jc, &np1, &np2);
    EXPECT_EQ(ps, np1);
}

TEST_F(Beam, ElementOfEndPositionsOnlyOnGables)
{
    beams({beam(0), beam(0, true, {1000, 5000})});
    struct Row {
        int pos, lr, elno, dir;
    };
    const Row rows[] = {{0, 0, 0, 0}, {2, 0, 0, 0}, {12, 1, 1, 1}, {13, 1, 1, 1}, {22, 2, 0, 0},
                        {50, 2, 0, 0}, {41, 2, 1, 1}, {14, 0, 0, 0}};
    for (const Row& r : rows) {
        int lr = -1, el = -1, dir = -1;
        qor_hari_dir(r.pos, &lr, &el, &dir);
        EXPECT_EQ((std::vector<int>{lr, el, dir}), (std::vector<int>{r.lr, r.elno, r.dir})) << r.pos;
    }
    int dir = -1;
    EXPECT_EQ(qor_hari_zaino(0, 11, &dir), 0);  // straight: element 0
    EXPECT_EQ(dir, 1);
    EXPECT_EQ(qor_hari_zaino(1, 11, &dir), 1);
    EXPECT_EQ(qor_hari_zaino(0, 40, &dir), 1);
    EXPECT_EQ(qor_hari_zaino(1, 30, &dir), 0);
    EXPECT_EQ(dir, 0);
}

}  // namespace
