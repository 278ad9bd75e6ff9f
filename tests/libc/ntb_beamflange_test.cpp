// Flange bands of the beams at a panel zone.
#include "tests/libc/ntb_beamcross_support.h"

#include <gtest/gtest.h>

namespace {

using namespace beamcrosstest;

// Panel zone 0 at node 0 on column 0 (at the origin, no list entry: class
// 0); beams along X start at the node on list entry 0 (H 400 x 200 x 9 x 12).
class Flange : public Cross {
protected:
    // A beam of kind gtype (2 fixed; 3 by its joint: tugitype 3 gives code
    // 4, else pinned) at level z, on the zone (kind 9) or on column `col`.
    static T_kj_harih beam(int gtype, double z, int col = -1)
    {
        T_kj_harih h = beamlinetest::listed(0);
        h.haritype = static_cast<std::int16_t>(gtype);
        if (gtype == 3) h.tugitype[0] = h.tugitype[1] = 0;
        for (int k = 0; k < 4; ++k) set3(h.cntz[k], k == 1 || k == 3 ? 6000 : 0, 0, z);
        for (int k = 0; k < 3; ++k) set3(h.zahyo[k], k == 0 ? 0 : k == 1 ? 6000 : 3000, 0, z);
        h.storif[0] = col < 0 ? 9 : 1;
        h.storif[1] = col < 0 ? 0 : col;
        return h;
    }
    int run(const std::vector<T_kj_harih>& b)
    {
        beams(b);
        fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {beamlinetest::hlist(400, 400, 400)});
        T_kj_panelz pz{};
        pz.settenp = 0;
        fill(kj_panelz, inp_kanri, KJ_PANELZH_MEMNO, {pz});
        T_kj_setten node{};
        node.buzaic[0] = 0;
        node.buzaic[1] = -1;
        fill(kj_setten, inp_kanri, KJ_SETTEN_MEMNO, {node});
        T_kj_hashiralist cl{};
        cl.kcode = 101;  // an H section: class 1
        fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO, {cl});
        T_kj_hashirah col = stud(0, 0);
        col.clistp = static_cast<std::int16_t>(colclass1 ? 0 : -1);
        studs({col, stud(5000, 0)});
        int hari[8];
        for (int i = 0; i < 8; ++i) hari[i] = i < static_cast<int>(b.size()) ? i : -1;
        return qor_hari_flange(0, hari, lr, fix, ftype);
    }
    void expect(int i, int up, int low)
    {
        EXPECT_EQ(ftype[i][0], up) << "slot " << i;
        EXPECT_EQ(ftype[i][1], low) << "slot " << i;
    }
    int lr[8] = {}, fix[8] = {}, ftype[8][2] = {};
    bool colclass1 = false;
};

TEST_F(Flange, EqualBeamsShareTheBandsALowerOneDoesNot)
{
    EXPECT_EQ(run({beam(2, 1000), beam(2, 1000), beam(2, 700)}), 1);
    expect(0, 0, 1);
    expect(1, 0, 1);
    expect(2, 2, 2);
    EXPECT_EQ(lr[0], 0);
    EXPECT_EQ(fix[0], 1);
    expect(3, -1, -1);  // empty slot
    EXPECT_EQ(lr[3], -1);
    EXPECT_EQ(fix[3], -1);
}

TEST_F(Flange, BeamsThatAddNothing)
{
    T_kj_harih yoko = beam(2, 700);
    sideways(yoko);
    // Each comes first, 300 lower: had it set the bands, the beams at 1000
    // would lie outside them.
    EXPECT_EQ(run({yoko, beam(2, 1000)}), 1);
    expect(0, -1, -1);
    expect(1, 0, 1);
    EXPECT_EQ(run({beam(3, 700), beam(2, 1000)}), 1);  // pinned
    EXPECT_EQ(fix[0], 0);
    expect(0, -1, -1);
    expect(1, 0, 1);
    T_kj_harih nojoint = beam(3, 700);
    nojoint.tugitype[0] = 3;  // code 4
    EXPECT_EQ(run({nojoint, beam(2, 1000)}), 1);
    EXPECT_EQ(fix[0], 4);
    expect(0, -1, -1);
    expect(1, 0, 1);
    EXPECT_EQ(run({beam(3, 1000)}), 0);  // only a pinned end
}

TEST_F(Flange, OnAColumnOfClassOneEveryBeamCounts)
{
    colclass1 = true;
    T_kj_harih nojoint = beam(3, 1000);
    nojoint.tugitype[0] = 3;  // code 4: adds nothing, but is classified
    EXPECT_EQ(run({beam(3, 700), beam(2, 1000), nojoint}), 1);
    expect(0, 0, 1);  // the pinned beam came first and set the bands
    expect(1, 2, 2);
    expect(2, 2, 2);  // its flange heights were never taken
}

TEST_F(Flange, BeamOnAnotherColumnIsStillClassified)
{
    EXPECT_EQ(run({beam(2, 1000), beam(2, 1000, 1)}), 1);
    expect(0, 0, 1);
    expect(1, 2, 2);
}

}  // namespace
