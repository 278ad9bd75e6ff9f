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

// ---- Joint slots, plate kinds and end relations ----------------------------------------

TEST_F(Beam, ZoneAndSlotOfAnEnd)
{
    T_kj_harilist cant = list_of(4), cant1 = list_of(4), girder2 = list_of(2), small = list_of(3), welded = list_of(5);
    cant1.htype = 11;  // ends in 1: the end zone's slot at the end
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {cant, cant1, girder2, small, welded, list_of(9)});
    beams({beam(0), beam(1), beam(2), beam(3), beam(4), beam(-1), beam(5)});
    struct Row {
        int hari, seflg, lr, nec;
    };
    const Row rows[] = {
        {0, 0, 0, 0}, {0, 1, 0, 0}, {1, 0, 0, 0}, {1, 1, 0, 1},  // cantilevers: the zone stays 0
        {2, 0, 0, 0}, {2, 1, 1, 2}, {3, 0, 2, 0}, {3, 1, 2, 0}, {4, 1, 2, 1},
        {5, 0, -1, 0}, {6, 1, -1, 0},  // no list entry; a damaged kind
    };
    for (const Row& r : rows) {
        int lr = -9;
        EXPECT_EQ(qor_hariEndNo(r.hari, r.seflg, &lr), r.nec) << r.hari << " " << r.seflg;
        EXPECT_EQ(lr, r.lr) << r.hari << " " << r.seflg;
    }
}

TEST_F(Beam, PlateKindsByDetailedKind)
{
    T_kj_tugitelist seat{};
    seat.jtype = 3;
    fill(kj_tugitelist, inp_kanri, KJ_TUGITELIST_MEMNO, {seat});
    T_kj_harih spliced = beam(7), other = beam(7), pinned = beam(7);
    spliced.storif[2] = spliced.etorif[2] = 3;
    spliced.thrutype[1] = 2;  // the end's splice is of the other mode
    other.storif[2] = other.etorif[2] = 1;
    pinned.storif[2] = pinned.etorif[2] = 3;
    pinned.jlist[1] = 0;  // a seat joint at the end pins it
    T_kj_harih ov = beam(0);
    ov.haritype = 4;  // the override makes it 44
    beams({spliced, other, pinned, ov, beam(-1), beam(1)});
    struct Row {
        int hari;
        int pl[5];
    };
    const Row rows[] = {
        {0, {0, 0, 1, -1, 1}}, {1, {0, 0, 0, 0, 1}}, {2, {0, 1, 1, 0, 1}},
        {3, {0, 1, 0, 0, 0}},  {4, {0, 0, 0, 0, 0}}, {5, {0, 0, 1, 1, 1}},
        {-1, {0, 0, 0, 0, 0}},
    };
    for (const Row& r : rows) {
        int pl[5] = {9, 9, 9, 9, 9};
        qor_haritype2pl(r.hari, &pl[0], &pl[1], &pl[2], &pl[3], &pl[4]);
        EXPECT_EQ(std::vector<int>(pl, pl + 5), std::vector<int>(r.pl, r.pl + 5)) << r.hari;
    }
}

TEST_F(Beam, OkFlagFollowsTheSpecification)
{
    T_kj_harilist a = list_of(3), b = list_of(1);
    a.inpOKhari = 0;
    b.inpOKhari = 1;
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {a, b});
    int f = -1;
    qor_hari_OKhari(0, &f);
    EXPECT_EQ(f, 1);
    qor_hari_OKhari(1, &f);
    EXPECT_EQ(f, 0);
    qor_hari_OKhari(-1, &f);
    EXPECT_EQ(f, 0);
    T_kj_comspec spec{};
    spec.rec9_OKhari = 1;
    fill(kj_comspec, inp_kanri, KJ_COMSPEC_MEMNO, {spec});
    qor_hari_OKhari(0, &f);
    EXPECT_EQ(f, 0);
    qor_hari_OKhari(1, &f);
    EXPECT_EQ(f, 1);
}

TEST_F(Beam, SiteWeldedPieceRanges)
{
    T_kj_harilist g17 = list_of(1, 17), g127 = list_of(2, 127), c57 = list_of(5, 57), b67 = list_of(6, 67),
                  g11 = list_of(1, 11), b167 = list_of(6, 167);
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {g17, g127, c57, b67, g11, b167});
    beams({beam(0, false, {1000, 5000}), beam(0, false, {1000, 2000, 5000}), beam(1, false, {1000, 5000}),
           beam(2, false, {1000}), beam(3), beam(4, false, {1000, 5000}), beam(5)});
    struct Row {
        int hari, pos, st, en;
    };
    const Row rows[] = {
        {0, 0, 0, 5}, {0, 1, 0, 5}, {0, 5, 0, 5},  // two joints: one piece throughout
        {1, 0, 0, 1}, {1, 5, 2, 5}, {1, 2, 2, 5},  // three joints
        {2, 0, 0, 1}, {2, 5, 5, 5},                // three-digit kind: the start only
        {3, 1, 0, 1}, {3, 2, 2, 2},                // cantilever with a joint
        {4, 3, 0, 5},                              // bracket connection
        {5, 1, 1, 1}, {6, 1, 1, 1},                // kinds not ending in 7; a three-digit 167 bracket
    };
    for (const Row& r : rows) {
        int st = -9, en = -9;
        EXPECT_EQ(qor_hari_GetGposIttai(r.hari, r.pos, &st, &en), 0);
        EXPECT_EQ(st, r.st) << r.hari << " " << r.pos;
        EXPECT_EQ(en, r.en) << r.hari << " " << r.pos;
    }
}

TEST_F(Beam, GablePartnerAndOddSizeMarks)
{
    T_kj_harih a = beam(0), b = beam(0), holder = beam(0);
    a.gasend[1] = 10;  // pair A
    b.gasend[0] = 20;  // pair B
    const std::int16_t pa[4] = {0, 1, 1, 0}, pb[4] = {1, 0, 0, 1};
    for (int i = 0; i < 4; ++i) {
        holder.partner1[i] = pa[i];
        holder.partner2[i] = pb[i];
    }
    a.ikeide[1][1] = 2;
    a.ikeideD[0][0] = -1;
    beams({a, b, holder});
    int ph = 0, pse = 0;
    EXPECT_EQ(qor_hariGasyoIttai(0, 1, 2, &ph, &pse), 1);
    EXPECT_EQ(ph, 1);
    EXPECT_EQ(pse, 0);
    EXPECT_EQ(qor_hariGasyoIttai(1, 0, 2, &ph, &pse), 1);  // b is the second beam of pair B
    EXPECT_EQ(ph, 0);
    EXPECT_EQ(pse, 1);
    EXPECT_EQ(qor_hariGasyoIttai(0, 0, 2, &ph, &pse), 0);  // gaslink 0
    EXPECT_EQ(ph, -1);
    EXPECT_EQ(pse, -1);
    EXPECT_EQ(qor_hariGasyoIttai(2, 0, 2, &ph, &pse), 0);

    EXPECT_EQ(qor_Hari_JudgeIkei(0, 1, 0), 1);
    EXPECT_EQ(qor_Hari_JudgeIkei(0, 1, 1), 0);
    EXPECT_EQ(qor_Hari_JudgeIkei(0, 0, 1), 0);  // a negative mark is none
    EXPECT_EQ(qor_Hari_JudgeIkei(0, 2, 0), 0);
}

// ---- Joint kind queries ----------------------------------------------------------------

TEST_F(Beam, JointTypeSeenFromAnEnd)
{
    T_kj_harih m = beam(0), s = beam(0);
    m.kataha[0] = 1;
    s.kataha[0] = 1;
    s.nosetori[0] = 1;
    beams({m, s});
    struct Row {
        int hari, seflg, type, expect;
    };
    const Row rows[] = {
        {0, 0, 7, 8}, {0, 1, 7, 7}, {0, 0, 4, 3}, {0, 0, 9, 10}, {0, 2, 7, 7},
        {1, 0, 4, 3},  // mirrored to 3, which the seat leaves alone
        {1, 0, 3, 3},  // mirrored to 4, then the seat makes it 3
        {-1, 0, 7, 7},
    };
    for (const Row& r : rows) EXPECT_EQ(qor_harijnttype_dir(r.hari, r.seflg, r.type), r.expect) << r.hari << r.type;
}

TEST_F(Beam, DoubleCutOfATypeFourJoint)
{
    std::vector<T_kzm_touroku> reg = ntbtest::group_registry(10);
    reg[0].kindType2 = KZM_KJO_H;
    reg[3].kindType2 = KZM_KJO_H;
    reg[1].kindType2 = KZM_KJO_COLM;
    job.load(reg);
    T_kj_harilist h = list_of(1), g4 = list_of(1), tube = list_of(1);
    g4.su[0].kcode = 404;
    tube.su[0].kcode = 202;
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {h, g4, tube});
    T_kj_tugitelist set{}, unset{}, flagonly{};
    set.jtype = unset.jtype = flagonly.jtype = 4;
    set.dcutflg = 1;
    set.dcutval = 30;
    flagonly.dcutflg = 1;
    fill(kj_tugitelist, inp_kanri, KJ_TUGITELIST_MEMNO, {set, unset, flagonly});
    T_kj_comspec spec{};
    spec.dcutdef = 25;
    fill(kj_comspec, inp_kanri, KJ_COMSPEC_MEMNO, {spec});
    T_kj_harih mirrored = beam(0);
    mirrored.kataha[1] = 1;
    beams({beam(0), beam(1), beam(2), mirrored});
    struct Row {
        int hari, seflg, jlist, type, dc, dcv;
    };
    const Row rows[] = {
        {0, 0, 0, 4, 1, 30}, {0, 0, 2, 4, 1, 25},  // the default for a flag without a value
        {0, 0, 1, 4, 0, 0},  {1, 0, 0, 4, 1, 0},   // group 4: no value
        {2, 0, 0, 4, 0, 0},                        // not an H section
        {3, 1, 0, 3, 0, 0},                        // mirrored to 3: no double cut
        {0, 0, -1, -1, 0, 0}, {0, 0, 7, -1, 0, 0},
    };
    for (const Row& r : rows) {
        int dc = -9, dcv = -9;
        EXPECT_EQ(qor_harijnttype(r.hari, r.seflg, r.jlist, &dc, &dcv), r.type) << r.hari << " " << r.jlist;
        EXPECT_EQ(dc, r.dc) << r.hari << " " << r.jlist;
        EXPECT_EQ(dcv, r.dcv) << r.hari << " " << r.jlist;
    }
}

TEST_F(Beam, WeldCodesOfBeamAndBraceJoints)
{
    T_kj_tugitelist weld{}, bolted{}, t2{}, t3{};
    weld.jtype = bolted.jtype = 1;
    weld.spfs[0] = bolted.spfs[0] = 1;
    weld.DADsplflnPL[0] = 1;
    weld.DADsplflnPL[1] = 0;
    bolted.DADsplflnPL[0] = bolted.DADsplflnPL[1] = 3;
    t2.jtype = 2;
    t3.jtype = 3;
    fill(kj_tugitelist, inp_kanri, KJ_TUGITELIST_MEMNO, {weld, bolted, t2, t3});
    T_kj_harih a = beam(0), base = beam(0), b = beam(0), c = beam(0);
    a.jlist[0] = 0;  // girder: zones 0 and 1 on slot 0, the centre on slot 1
    a.jlist[1] = 2;
    base.jlist[0] = 0;
    base.tugitype[0] = 2;
    b.jlist[0] = 1;
    c.jlist[0] = 3;
    beams({a, base, b, c});
    T_kj_bracelist bl{};
    bl.jlist = 1;
    fill(kj_bracelist, inp_kanri, KJ_BRACELIST_MEMNO, {bl});
    T_kj_braceh br{};
    br.listp = 0;
    fill(kj_braceKh, inp_kanri, KJ_BRACEKH_MEMNO, {br});
    struct Row {
        int mode, hp, jc, ir;
    };
    const Row rows[] = {
        {0, 0, 0, 1},   {1, 0, 0, 1},   // welded flange 0; flange 1 code 0
        {0, 0, 2, 2},   {1, 0, 2, 0},   // type 2 at the centre
        {0, 1, 0, 0},   {1, 1, 0, 0},   // base-plate end
        {0, 2, 0, 0},   {1, 2, 0, 0},   // bolted splice
        {0, 3, 0, 0},   {0, 9, 0, 0},   // type 3; no beam
        {10, 0, 0, 0},  {11, 0, 0, 0},  // wall brace: its list entry's splice (bolted)
    };
    for (const Row& r : rows) EXPECT_EQ(qor_harijnt_weld(r.mode, r.hp, r.jc), r.ir) << r.mode << " " << r.hp << " " << r.jc;
    kj_bracelist[0].jlist = 0;
    EXPECT_EQ(qor_harijnt_weld(10, 0, 0), 1);
    EXPECT_EQ(qor_harijnt_weld(11, 0, 0), 1);
}

TEST_F(Beam, BasePlateEndWithoutMark)
{
    T_kj_harih a = beam(0);
    a.tugitype[0] = a.tugitype[1] = 2;
    a.jmarkp[0] = -1;
    a.jmarkp[2] = 4;
    T_kj_harih b = a;
    b.storif[0] = 10;
    beams({a, b, beam(0)});
    EXPECT_EQ(qor_harijntbase(0, 0), -1);
    EXPECT_EQ(qor_harijntbase(0, 1), 0);
    EXPECT_EQ(qor_harijntbase(1, 0), 0);
    EXPECT_EQ(qor_harijntbase(2, 0), -1);
}

TEST_F(Beam, JointSizeOfSplicesAndGussets)
{
    T_kj_tugitelist spl{}, gus{}, across{}, rows0{};
    spl.jtype = 1;
    spl.spw[1] = 200;
    spl.spw[2] = 410;
    spl.splcls = 10;
    gus.jtype = 2;
    gus.gase[2] = 10;  // bolts
    gus.gasbrow = 23;  // two rows of 10 / 2 + 1 = 6
    gus.gasbpitch = 600;
    gus.gase[3] = 600;
    gus.gase[4] = 400;
    gus.heri = 0;      // no second edge distance: e1
    gus.herie3 = 500;
    gus.sizeclr = 15;
    across = gus;
    across.yoko = 1;   // one row of 10
    across.heri = 350;
    rows0 = gus;
    rows0.gasbrow = 0;
    fill(kj_tugitelist, inp_kanri, KJ_TUGITELIST_MEMNO, {spl, gus, across, rows0});
    double size[2] = {-1, -1}, clr = -1;
    EXPECT_EQ(qor_HariJntSize(0, size, &clr), 0);
    EXPECT_EQ(size[0], 410);
    EXPECT_EQ(size[1], 95);
    EXPECT_EQ(clr, 10);
    EXPECT_EQ(qor_HariJntSize(1, size, &clr), 0);
    EXPECT_DOUBLE_EQ(size[0], 5 * 60 + 2 * 40);
    EXPECT_DOUBLE_EQ(size[1], 60 + 50 + 40);
    EXPECT_EQ(clr, 15);
    EXPECT_EQ(qor_HariJntSize(2, size, &clr), 0);
    EXPECT_DOUBLE_EQ(size[0], 0 * 60 + 2 * 35);
    EXPECT_DOUBLE_EQ(size[1], 9 * 60 + 50 + 40);
    EXPECT_EQ(qor_HariJntSize(3, size, &clr), 0);  // row code 0: one row of 10
    EXPECT_DOUBLE_EQ(size[0], 9 * 60 + 2 * 40);
    EXPECT_EQ(qor_HariJntSize(-1, size, &clr), 1);
    EXPECT_EQ(size[0], 0);
    EXPECT_EQ(size[1], 0);
    EXPECT_EQ(clr, 0);
}

TEST_F(Beam, DiaphragmPositionsOnBeams)
{
    beams({beam(0), beam(0, true, {1000, 5000})});
    struct Row {
        int hari, pos, expect;
    };
    const Row rows[] = {{0, 2, 20}, {0, 12, 20}, {1, 2, 30}, {1, 12, 40}, {0, 50, 30}, {1, 13, 13}, {0, 0, 0}};
    for (const Row& r : rows) {
        int p = r.pos;
        qor_hari_diapos2hari(r.hari, &p);
        EXPECT_EQ(p, r.expect) << r.hari << " " << r.pos;
    }
}

// ---- Piece splices and joint marks ----------------------------------------------------

TEST_F(Beam, JointMarksOfAPiece)
{
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {list_of(1, 66), list_of(1, 17), list_of(1, 11)});
    auto marked = [](T_kj_harih h) {
        h.jmarkp[0] = 100;
        h.jmarkp[1] = 101;
        h.jmarkp[2] = 102;
        return h;
    };
    T_kj_harih connected = marked(beam(2, false, {1000, 3000, 5000}));
    connected.setgo = -2;
    beams({marked(beam(0, false, {1000, 5000})), marked(beam(1, false, {1000, 5000})), connected,
           marked(beam(2, true, {1000, 2000, 4000, 5000})), marked(beam(2, true, {1000, 2000, 5000}))});
    struct Row {
        int hari, psno, s, e;
    };
    const Row rows[] = {
        {0, 2, 100, 100},                     // kind 66, a centre piece: both slots 0
        {1, 1, -1, -1},                       // kind 17, piece 1 of two joints
        {2, 1, 100, 101}, {2, 2, 101, 102},  // kind 11 with three joints
        {2, 5, 102, -1},  {2, 0, -1, 100},   // the connected end (-2 counts as 2) has no mark of its own
        {3, 3, -1, 101},  {3, 4, 101, 102},  // gable pattern 4
        {4, 4, -1, 101},                      // pattern 2 has no piece 4: its defaults (3, 1), slot 3 no mark
    };
    for (const Row& r : rows) {
        int m[2] = {-9, -9};
        qor_harips_jmark(r.hari, r.psno, m);
        EXPECT_EQ(m[0], r.s) << r.hari << " " << r.psno;
        EXPECT_EQ(m[1], r.e) << r.hari << " " << r.psno;
    }
}

TEST_F(Beam, SpliceBoltFlagsOfAPiece)
{
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO,
         {list_of(1, 11), list_of(6, 66), list_of(7, 77), list_of(1, 17), list_of(3, 33), list_of(6, 167),
          list_of(7, 78), list_of(5, 57)});
    T_kj_harih spliced78 = beam(6, false, {1000, 3000, 5000});
    spliced78.storif[2] = 3;  // a splice at the start only
    beams({beam(0, false, {1000, 5000}), beam(1), beam(0, false, {1000, 2000, 4000, 5000}), beam(2, false, {1000}),
           beam(0, true, {1000, 2000, 5000}), beam(3, false, {1000, 3000, 5000}), beam(5), spliced78,
           beam(7, false, {1000, 2000, 4000}), beam(-1)});
    struct Row {
        int fn, hari, piece, t0, t1;
    };
    const Row rows[] = {
        {1, 0, 0, 0, 0}, {1, 1, 0, 0, 1}, {1, 1, 5, 0, 0},  // girder and bracket connection ends
        {1, 6, 0, 0, 0}, {1, 6, 5, 0, 1},                   // bracket connection of kind 167
        {1, 5, 1, 0, 1}, {1, 5, 2, 0, 0},                   // site-welded kind 17, one centre joint
        {1, 4, 1, 1, 1}, {1, 4, 3, 1, 0}, {1, 4, 2, 0, 0},  // gable pattern 2
        {1, 7, 1, 1, 0}, {1, 7, 2, 1, 0},                   // kind 78: start splice only
        {1, 8, 1, 0, 0}, {1, 8, 2, 1, 1}, {1, 8, 3, 0, 1},  // kind 57, w 0, two centre joints: piece 3 bolts its end
        {2, 2, 1, 1, 0}, {2, 2, 2, 1, 1}, {2, 2, 3, 0, 1},  // girder with four joints: three centre pieces
        {2, 3, 1, 1, 1}, {2, 3, 2, 0, 1},                   // site-welded with one joint: two centre pieces
        {2, 4, 3, 1, 0},                                    // a gable keeps the first answer
        {2, 9, 1, 0, 0},                                    // no list entry
    };
    for (const Row& r : rows) {
        int t[2] = {-9, -9};
        if (r.fn == 1) {
            qor_hari_spljnt(r.hari, r.piece, t);
        } else {
            qor_hari_spljnt2(r.hari, r.piece, t);
        }
        EXPECT_EQ(t[0], r.t0) << r.fn << " " << r.hari << " " << r.piece;
        EXPECT_EQ(t[1], r.t1) << r.fn << " " << r.hari << " " << r.piece;
    }
}

// ---- Gusset offset and joint side ------------------------------------------------------

class GussetSide : public Beam {
protected:
    void SetUp() override
    {
        Beam::SetUp();
        // Groups: 1 H, 2 tube, 4 channel pair, 5 one-piece, 6 three-piece, 7 forcing group (no shape).
        std::vector<T_kzm_touroku> r = ntbtest::group_registry(10);
        const int kjo[7] = {KZM_KJO_H, KZM_KJO_COLM, 0, 4, 5, 6, 0};
        const int mai[7] = {1, 1, 0, 2, 1, 3, 1};
        for (int g = 0; g < 7; ++g) {
            r[static_cast<std::size_t>(g)].kindType2 = static_cast<std::int16_t>(kjo[g]);
            r[static_cast<std::size_t>(g)].groupFlag = static_cast<std::int16_t>(mai[g]);
        }
        job.load(r);
        ntbtest::empty_tables();
        std::vector<T_kj_harilist> lists;
        const int codes[6] = {101, 202, 505, 404, 606, 707};
        const double sizes[6][4] = {{400, 200, 9, 12}, {300, 300, 9, 9}, {300, 100, 6, 9},
                                    {300, 100, 6, 9},  {300, 100, 6, 9}, {300, 100, 6, 9}};
        for (int l = 0; l < 6; ++l) {
            T_kj_harilist g = list_of(1, 11);
            for (int n = 0; n < 3; ++n) {
                g.su[n].kcode = static_cast<std::int16_t>(codes[l]);
                for (int k = 0; k < 4; ++k) g.size[n][k] = sizes[l][k];
            }
            lists.push_back(g);
        }
        fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, lists);
        T_kj_tugitelist gus{}, thru{}, tee{}, plate{};
        gus.jtype = 2;
        thru.jtype = 6;
        tee.jtype = 9;
        tee.ctsize[2] = 120;
        plate.jtype = 2;
        plate.epsize[5] = 160;
        fill(kj_tugitelist, inp_kanri, KJ_TUGITELIST_MEMNO, {gus, thru, tee, plate});
        T_kj_comspec spec{};
        spec.set_thruofs(5);
        fill(kj_comspec, inp_kanri, KJ_COMSPEC_MEMNO, {spec});
    }
    static T_kj_harih on(int glist, int jlist)
    {
        T_kj_harih h = beam(glist);
        h.jlist[0] = h.jlist[1] = static_cast<std::int16_t>(jlist);
        return h;
    }
};

TEST_F(GussetSide, PlateBesideTheWebByShape)
{
    T_kj_harih base = on(0, 0);
    base.tugitype[0] = 2;
    beams({on(0, 0), base, on(1, 3), on(1, 1), on(1, 2), on(2, 0), on(3, 0), on(4, 0), on(0, -1)});
    const double tenth = static_cast<double>(0.1f);
    struct Row {
        int awase, hari, seflg, gno;
        double st, ut0, ut1;
        int ms0, ms1;
    };
    const Row rows[] = {
        {1, 0, 0, 0, 10.5, 4.5, 16.5, 0, 1},      // H: beside the web of 9
        {-1, 0, 0, 0, -10.5, -16.5, -4.5, 1, 0},
        {0, 0, 0, 0, 0, -16.5, -4.5, 1, 0},       // awase 0: the negative side
        {1, 1, 0, 0, 0, 0, 0, 0, 1},              // base-plate end: nothing
        {1, 1, 2, 0, 10.5, 4.5, 16.5, 0, 1},      // the centre does not ask the end
        {1, 2, 0, 0, (160 * tenth + 12) / 2, 160 * tenth / 2, 160 * tenth / 2 + 12, 0, 1},  // tube, given plate
        {1, 3, 0, 1, 161, 155, 167, 0, 1},        // through the tube, positive
        {1, 3, 0, 0, -161, -167, -155, 1, 0},
        {1, 4, 0, 0, (120 * tenth + 12) / 2, 120 * tenth / 2, 120 * tenth / 2 + 12, 0, 1},  // tee
        {1, 5, 0, 0, -38, -44, -32, 0, 1},        // one-piece: against the flange edge
        {-1, 5, 0, 0, -56, -62, -50, 1, 0},
        {1, 6, 0, 0, 0, -6, 6, 0, 1},             // a pair: centred
        {1, 7, 0, 0, -161, -167, -155, 1, 0},     // three pieces: through
        {1, 8, 0, 0, 0, 0, 0, 0, 1},              // no joint
    };
    for (const Row& r : rows) {
        double st = -1, ut[2] = {-1, -1};
        int ms[2] = {-1, -1};
        qor_hariguspos(r.awase, r.hari, r.seflg, r.gno, 12, &st, ut, ms);
        EXPECT_NEAR(st, r.st, 1e-9) << r.hari << " " << r.awase;
        EXPECT_NEAR(ut[0], r.ut0, 1e-9) << r.hari << " " << r.awase;
        EXPECT_NEAR(ut[1], r.ut1, 1e-9) << r.hari << " " << r.awase;
        EXPECT_EQ(ms[0], r.ms0) << r.hari << " " << r.awase;
        EXPECT_EQ(ms[1], r.ms1) << r.hari << " " << r.awase;
    }
}

TEST_F(GussetSide, JointSideFromInputAndDefaults)
{
    auto input = [](int hoko, int h0) {
        T_kj_inphari in{};
        in.hoko = static_cast<std::int16_t>(hoko);
        in.harai[0] = static_cast<std::int16_t>(h0);
        return in;
    };
    fill(kj_inphari, inp_kanri, KJ_INPHARI_MEMNO, {input(1, 0), input(1, 1), input(-1, 0), input(2, 0), input(1, -1)});
    auto with = [](int glist, int jlist, int inp, bool yoko = false, bool curved = false) {
        T_kj_harih h = on(glist, jlist);
        h.inpP = inp;
        if (yoko) h.buzaiflg[0] = 0x04;
        if (curved) h.buzaiflg[2] = 0x02;
        return h;
    };
    beams({with(0, 0, 0, false, true), with(0, 0, 1, true), with(0, 0, 4, true), with(0, 0, 0), with(0, 0, 2),
           with(5, 0, 3), with(0, -1, 1), with(0, 0, 1)});
    T_kj_comspec& spec = kj_comspec[0];
    spec.harai_def[1] = 1;  // X-like beams: odd, -1
    spec.harai_def[0] = 2;  // Y-like: even; forcing for group 7
    struct Row {
        int yoko_word, hari, harai, inpharai;
    };
    const Row rows[] = {
        {0, 0, 1, 1},    // curved, nothing entered
        {1, 1, 1, 0},    // lateral: entered 1 equals the default 1
        {-1, 2, -1, -1}, // a negative odd word is neither 0 nor 1: the entry stays
        {0, 3, -1, 0},   // X-like default
        {0, 4, 1, 0},    // hoko -1 turns it
        {0, 5, -1, -1},  // forced for group 7 (1 for hoko 2), then turned by hoko 2
        {0, 6, 0, 0},    // no joint
        {0, 7, 1, 1},    // entered on a plain beam
    };
    for (const Row& r : rows) {
        spec.harai_yoko = static_cast<std::int16_t>(r.yoko_word);
        int h = -9, ih = -9;
        qor_hariharai(r.hari, 0, &h, &ih);
        EXPECT_EQ(h, r.harai) << r.hari;
        EXPECT_EQ(ih, r.inpharai) << r.hari;
    }
    int h = -9, ih = -9;
    qor_hariharai(-1, 0, &h, &ih);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(ih, 0);
}

// ---- Joint clearances -------------------------------------------------------------------

TEST_F(Beam, JointClearanceByDetailedKind)
{
    // List entries by detailed kind; entry 6 (kind 77) and 7 (78) have centre joints.
    std::vector<T_kj_harilist> lists{list_of(1, 11), list_of(5, 58), list_of(7, 77), list_of(7, 77), list_of(7, 77),
                                     list_of(1, 99), list_of(7, 77), list_of(3, 33), list_of(5, 57)};
    lists[3].sentan = 1;
    lists[4].sentan = 2;
    lists[6].ttugite = 1;
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, lists);
    T_kj_tugitelist joint{}, gap{};
    joint.jtype = 2;
    joint.splcls = 5;
    joint.gascls = 15;
    gap = joint;
    gap.gapflg = 1;
    fill(kj_tugitelist, inp_kanri, KJ_TUGITELIST_MEMNO, {joint, gap});
    T_kj_comspec spec{};
    spec.splclear = 7;
    spec.gusclear = 20;
    fill(kj_comspec, inp_kanri, KJ_COMSPEC_MEMNO, {spec});
    T_kj_harih plain = beam(0), over = beam(0), nojoint = beam(0), closed = beam(0), base = beam(0);
    for (auto* b : {&plain, &over, &nojoint, &base}) b->jlist[0] = b->jlist[1] = b->jlist[2] = 0;
    over.gsclrflg[0] = 1;
    over.gsclr[0] = 30;
    nojoint.tugitype[0] = 3;
    closed.jlist[0] = closed.jlist[1] = 1;
    closed.endgap[0] = 1;
    base.tugitype[0] = 2;
    beams({plain, over, nojoint, closed, base});
    struct Row {
        int hari, seflg, mode, glist, jec;
        int ir;
        double clear;
    };
    const Row rows[] = {
        {0, 0, 1, 0, 0, 1, 5},   {0, 1, 1, 0, 1, 1, 5},  {0, 2, 1, 0, 2, 1, 5},  // kind 11: the splice clearance
        {-1, 0, 1, 0, 0, 1, 7},                                                // no beam: the defaults
        {1, 0, 1, 2, 0, 2, 30},  {1, 0, 0, 2, 0, 2, 20},                       // the override only in mode 1
        {2, 0, 1, 2, 0, 2, 0},   {2, 0, 1, 0, 0, 1, 7},                        // no joint: no gusset clearance
        {0, 0, 1, 1, 1, -1, 0},  {0, 0, 1, 1, 0, 1, 5},                        // kind 58 at slot 1: none
        {0, 0, 1, 3, 0, 2, 15},  {0, 0, 1, 4, 0, 2, 0},                        // 77 at the start by the end code
        {0, 1, 1, 3, 0, 2, 0},   {0, 1, 1, 4, 0, 2, 0},                        // at the end either code
        {3, 0, 1, 2, 0, 2, 0},   {3, 1, 1, 2, 0, 2, 15},                       // a closed gap at the start only
        {0, 0, 1, 6, 1, 1, 5},                                                 // centre joints: the splice at slot 1
        {0, 0, 1, 8, 0, 2, 15},  {0, 0, 1, 8, 2, 1, 5},
    };
    for (const Row& r : rows) {
        double c = -1;
        EXPECT_EQ(qor_harijnt_clear(r.hari, r.seflg, r.mode, r.glist, r.jec, &c), r.ir)
            << r.hari << " " << r.seflg << " " << r.mode << " " << r.glist << " " << r.jec;
        EXPECT_EQ(c, r.clear) << r.hari << " " << r.seflg << " " << r.mode << " " << r.glist << " " << r.jec;
    }
    // A kind outside the table, and the base-plate end of kind 33: no answer, unchanged.
    double c = -1;
    EXPECT_EQ(qor_harijnt_clear(0, 0, 1, 5, 0, &c), -1);
    EXPECT_EQ(c, -1);
    EXPECT_EQ(qor_harijnt_clear(4, 0, 1, 7, 0, &c), -1);
    EXPECT_EQ(c, -1);
    EXPECT_EQ(qor_harijnt_clear(4, 0, 0, 7, 0, &c), 0);  // not asking the joint entry: the gusset default
    EXPECT_EQ(c, 20);
}

// ---- Web offsets and gauge lines --------------------------------------------------------

TEST_F(GussetSide, WebOffsetsOfTheZoneSection)
{
    T_kj_tugitelist j{};
    j.gase[0] = 95;
    fill(kj_tugitelist, inp_kanri, KJ_TUGITELIST_MEMNO, {j});
    beams({on(0, 0), on(3, 0), on(-1, 0)});
    const double gt = static_cast<double>(95.0f * 0.1f);  // the thickness in single precision
    struct Row {
        int jlist, hari, lcr, side;
        double cl, sl;
    };
    const Row rows[] = {
        {0, 0, 0, 0, 4.5, 95.5},      // H: half the web
        {0, 0, 7, 2, -4.5, 95.5},     // a zone outside 0..2 reads as the start
        {0, 0, 2, 1, 0, 0},           // odd side
        {0, 1, 1, 0, 6 + gt / 2, 94},  // channel pair: spread by the plate
        {-1, 1, 1, 0, 6, 94},         // no joint: no plate
        {0, 2, 0, 0, 0, 0},           // no list entry
    };
    for (const Row& r : rows) {
        double cl = -1, sl = -1;
        qor_hari_webofs(r.jlist, r.hari, r.lcr, r.side, &cl, &sl);
        EXPECT_EQ(cl, r.cl) << r.hari << " " << r.lcr << " " << r.side;
        EXPECT_EQ(sl, r.sl) << r.hari << " " << r.lcr << " " << r.side;
    }
}

TEST_F(GussetSide, GaugeLineOfAngleBeams)
{
    // Angle beam (list 2): leg 300 falls into the last class, g1 80, g2 50.
    T_kj_comspec& spec = kj_comspec[0];
    spec.ang_g1[12] = 800;
    spec.ang_g2[4] = 50;
    spec.gaugeflg = 1;
    std::vector<T_kj_tugitelist> j(4);
    for (T_kj_tugitelist& t : j) {
        t.gase[2] = 4;
        t.gasbpitch = 600;
    }
    j[0].gasbrow = 2;   // two rows of two: one pitch
    j[1].gasbrow = 12;  // one row of four, doubled span: 2 x 3 pitches
    j[2].gasbrow = 0;   // no row count: one row, 3 pitches
    j[3].yoko = 1;      // laid across: the second gauge
    fill(kj_tugitelist, inp_kanri, KJ_TUGITELIST_MEMNO, j);
    beams({on(2, 0), on(0, 0), on(-1, 0)});
    struct Row {
        int hari, jlist;
        double gzure;
    };
    const Row rows[] = {
        {0, 0, 150 - 80 - 30}, {0, 1, 150 - 80 - 180}, {0, 2, 150 - 80 - 90}, {0, 3, 150 - 80 - 25},
        {0, -1, 150 - 80},     // no joint: no spread
        {1, 0, 0},             // an H section has no gauge line
        {2, 0, 0},             // no list entry
    };
    for (const Row& r : rows) {
        double g = -1;
        qor_hari_gaugeL(r.hari, 0, r.jlist, &g);
        EXPECT_EQ(g, r.gzure) << r.hari << " " << r.jlist;
    }
    spec.gaugeflg = 0;
    double g = -1;
    qor_hari_gaugeL(0, 0, 0, &g);
    EXPECT_EQ(g, 0.0);
}

}  // namespace
