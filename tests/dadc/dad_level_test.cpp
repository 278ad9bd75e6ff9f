// Beam levels: storey, slope and perpendicular levels of a beam's top at its
// nodes, and the level data of one beam.
#include "tests/dadc/dad_links_support.h"

#include <cmath>

namespace {

// A beam from (0, 0) to (6000, 0) at storey level 3000 whose centre line lies
// `drop` below the storey line; list entry 0 (depth 400, width 200).
T_kj_harih level_beam(double drop)
{
    T_kj_harih h{};
    h.glist = 0;
    h.inpP = 0;
    for (auto& j : h.jlist) j = -1;
    const double z = 3000 - drop;
    const double c[4][3] = {{0, 0, z}, {6000, 0, z}, {0, 0, z}, {6000, 0, z}};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j) h.cntz[i][j] = c[i][j];
    for (int k = 0; k < 2; ++k) {
        h.buzaiz[k][0][0] = 1;
        h.buzaiz[k][1][1] = 1;
        h.buzaiz[k][2][2] = 1;
    }
    h.zahyo[1][0] = 6000;
    h.zahyo[0][2] = h.zahyo[1][2] = 3000;
    h.dzahyo[1][0] = 6000;
    h.dzahyo[0][2] = h.dzahyo[1][2] = 3000;
    return h;
}

class Level : public dadtest::MemberTest {
protected:
    void SetUp() override
    {
        MemberTest::SetUp();
        list.type = 4;
        list.su[0].kcode = 101;
        list.size[0][0] = 400;
        list.size[0][1] = 200;
        storey.glz = 3000;
        storey.value = 150;
        inp.moyap = -1;
    }
    void load(const std::vector<T_kj_harih>& beams)
    {
        fill(kj_harilist, KJ_HARILIST_MEMNO, {list});
        fill(kj_kihtouriz, KJ_KIHTOURIZ_MEMNO, {storey});
        T_kj_tugitelist joint{};
        joint.gase[0] = 90;
        fill(kj_tugitelist, KJ_TUGITELIST_MEMNO, {joint});
        fill(kj_comspec, KJ_COMSPEC_MEMNO, {spec});
        fill(kj_inphari, KJ_INPHARI_MEMNO, {inp});
        fill(kj_harih, KJ_HARIH_MEMNO, beams);
    }
    struct Fix {
        double level, zai, value1, value2;
        int pos, kind1, kind2;
    };
    Fix fix(int hari)
    {
        Fix f{};
        dad_harifix_level(hari, &f.level, &f.pos, &f.zai, &f.kind1, &f.kind2, &f.value1, &f.value2);
        return f;
    }
    T_kj_harilist list{};
    T_kj_kihtouri storey{};
    T_kj_comspec spec{};
    T_kj_inphari inp{};
};

TEST_F(Level, LevelBeamAtStoreyHeight)
{
    load({level_beam(200)});
    EXPECT_EQ(dad_pass(DAD_HariLevel), 0);
    const T_kj_harih& h = kj_harih[0];
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(h.kailevel[i], 0.0, 1e-9) << i;
        EXPECT_NEAR(h.kobailevel[i], 0.0, 1e-9) << i;
        EXPECT_NEAR(h.kobaiPlevel[i], 0.0, 1e-9) << i;
    }
    EXPECT_NEAR(h.kailevellen[0], 6000.0, 1e-9);
    EXPECT_NEAR(h.kailevellen[1], 6000.0, 1e-9);
    EXPECT_NEAR(h.kobailevellen[0], 6000.0, 1e-9);
}

TEST_F(Level, SlopePointsAboveTheTopGiveNegativeLevels)
{
    T_kj_harih h = level_beam(300);  // top 100 below the storey line
    h.dzahyo[0][2] = 3100;
    h.dzahyo[1][2] = 3100;
    load({h});
    dad_HariLevel();
    const T_kj_harih& r = kj_harih[0];
    EXPECT_NEAR(r.kailevel[0], -100.0, 1e-9);
    EXPECT_NEAR(r.kobailevel[0], -200.0, 1e-9);
    EXPECT_NEAR(r.kobailevel[1], -200.0, 1e-9);
    EXPECT_NEAR(r.kobaiPlevel[0], -200.0, 1e-9);
    EXPECT_NEAR(r.kobaiPlevel[1], -200.0, 1e-9);
    EXPECT_NEAR(r.kailevellen[0], 6000.0, 1e-9);
}

TEST_F(Level, SidewaysPairedSectionAddsHalfTheJointPlate)
{
    list.su[0].kcode = 601;  // paired, shape class 4
    T_kj_harih h = level_beam(200);
    h.buzaiflg[0] = 0x04;  // used on its side
    h.jlist[0] = 0;
    T_kj_harih both = h;
    both.tugitype[0] = 2;
    both.tugitype[1] = 3;
    T_kj_harih one = h;
    one.tugitype[0] = 2;
    T_kj_harih nojoint = h;
    nojoint.jlist[0] = -1;
    load({h, both, one, nojoint});
    EXPECT_NEAR(fix(0).zai, 204.5, 1e-6);
    EXPECT_DOUBLE_EQ(fix(1).zai, 200.0);
    EXPECT_NEAR(fix(2).zai, 204.5, 1e-6);
    EXPECT_DOUBLE_EQ(fix(3).zai, 200.0);
}

TEST_F(Level, LevelDataOfOneBeam)
{
    T_kj_harih h = level_beam(200);
    h.torip[2] = 3;
    h.xzahyo[0][2] = 100;
    inp.lvlkind1 = 4;
    inp.lvlbase[0] = 2;
    inp.lvlval1 = 500;
    inp.lvlkind2 = 3;  // a purlin face, but no purlin
    inp.lvlval2 = 70;
    load({h});
    Fix f = fix(0);
    EXPECT_EQ(f.level, 0.0);  // the grid line lacks flag bit 1
    EXPECT_EQ(f.kind1, 1);
    EXPECT_EQ(f.value1, 400.0);
    EXPECT_EQ(f.kind2, 0);
    EXPECT_EQ(f.value2, 70.0);
    EXPECT_EQ(f.zai, 200.0);
    kj_kihtouriz[0].flag = 0x40;
    EXPECT_EQ(fix(0).level, 150.0);
}

TEST_F(Level, DeeperEndSectionGivesTheTopWhenTheSpecAsks)
{
    list.type = 2;  // start section 0, centre 1, end 2
    list.size[0][0] = 500;
    list.size[1][0] = 400;
    list.size[2][0] = 300;
    spec.stlvspec = 1;
    T_kj_harih off = level_beam(200);
    off.tawase = 1;
    load({level_beam(200), off});
    Fix f = fix(0);
    EXPECT_EQ(f.zai, 250.0);
    EXPECT_EQ(f.pos, 0);
    f = fix(1);
    EXPECT_EQ(f.zai, 200.0);
    EXPECT_EQ(f.pos, 1);
}

}  // namespace
