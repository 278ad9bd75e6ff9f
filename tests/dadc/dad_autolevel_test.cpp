// The automatic level of a beam under a roof face, through the top points of
// its outline; the grid line of a floor edge.
#include "dadc/dad_pregen.h"
#include "tests/dadc/dad_members_support.h"

#include "inc/qor_inp.h"

#include <gtest/gtest.h>

namespace {

using ntbtest::fill;

constexpr double kStorey = 3000;

class AutoLevel : public dadmem::Members {
protected:
    // An H 400 deep, 200 wide from (1000, 0) to (0, 0) with its centre at
    // 600 (top at 800); start and end level kinds k1, k2; the steel code
    // and the up/down flag of the section.
    void beam(int k1, int k2, int code = 101, int ud = 0)
    {
        T_kj_harilist l{};
        l.type = 2;
        l.type2 = 20;
        for (int k = 0; k < 3; ++k) {
            l.su[k].kcode = static_cast<std::int16_t>(code);
            l.size[k][0] = 400;
            l.size[k][1] = 200;
            l.size[k][2] = 9;
            l.size[k][3] = 16;
        }
        fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {l});
        T_kj_harih h{};
        h.glist = 0;
        h.inpP = 0;
        h.jlist[0] = h.jlist[1] = h.jlist[2] = -1;
        h.sesk[0] = h.sesk[1] = -1;
        const double pts[4][3] = {{1000, 0, 600}, {0, 0, 600}, {1000, 0, 600}, {0, 0, 600}};
        for (int i = 0; i < 4; ++i)
            for (int k = 0; k < 3; ++k) h.cntz[i][k] = pts[i][k];
        h.zahyo[0][0] = 1000;
        h.zahyo[0][2] = h.zahyo[1][2] = 600;
        h.buzaiz[0][0][0] = h.buzaiz[1][0][0] = -1;
        h.buzaiz[0][1][1] = h.buzaiz[1][1][1] = -1;
        h.buzaiz[0][2][2] = h.buzaiz[1][2][2] = 1;
        h.udflg = static_cast<std::int16_t>(ud);
        h.zahmove[0][2] = kStorey;
        h.level[0] = h.level[1] = h.level[2] = 600;
        fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, {h});
        T_kj_inphari in{};
        in.lvlkind1 = static_cast<std::int16_t>(k1);
        in.lvlkind2 = static_cast<std::int16_t>(k2);
        fill(kj_inphari, inp_kanri, KJ_INPHARI_MEMNO, {in});
    }
    // A level roof face at height z over the whole beam.
    void roof(double z)
    {
        T_kj_inpYmen r{};
        r.tensu = 5;
        r.syubetu = 1;
        const double c[5][2] = {{-500, -500}, {-500, 500}, {1500, 500}, {1500, -500}, {-500, -500}};
        for (int i = 0; i < 5; ++i) {
            r.yzahyo[i][0] = r.kaizahyo[i][0] = c[i][0];
            r.yzahyo[i][1] = r.kaizahyo[i][1] = c[i][1];
            r.yzahyo[i][2] = z;
            r.kaizahyo[i][2] = kStorey;
        }
        r.menvec[2] = r.menvec2[2] = 1;
        r.menflg = '1';
        r.hvec2ten[2] = z;
        fill(kj_inpYmen, inp_kanri, KJ_INPYMEN_MEMNO, {r});
    }
};

TEST_F(AutoLevel, TopPointsLieOnTheTopFlange)
{
    // A channel (kind 8 or 9) turned over takes the opposite corners.
    struct {
        int code, ud;
        double z;
    } cases[] = {{101, 0, 800}, {101, 1, 800}, {801, 0, 800}, {801, 1, 400}, {901, 1, 400}};
    for (auto c : cases) {
        beam(0, 0, c.code, c.ud);
        double p[2][3] = {};
        dad_hari_uwabaten(0, 0, p);
        EXPECT_NEAR(p[0][2], c.z, 1e-9) << c.code << " " << c.ud;
        EXPECT_NEAR(p[1][2], c.z, 1e-9) << c.code << " " << c.ud;
    }
    double p[2][3] = {};
    // A missing beam leaves the points as they were.
    p[0][2] = -7;
    dad_hari_uwabaten(5, 0, p);
    EXPECT_EQ(p[0][2], -7);
}

TEST_F(AutoLevel, ARoofAboveBothTopPointsRaisesTheBeam)
{
    beam(2, 0);
    roof(850);
    dad_hari_autolevel(0);
    const T_kj_harih& h = kj_harih[0];
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(h.cntz[i][2], 650.0, 1e-9) << i;
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(double{h.level[k]}, 650.0, 1e-9) << k;  // packed: by value
    EXPECT_NEAR(double{h.stlevel}, 50.0, 1e-9);
}

TEST_F(AutoLevel, EndsWithoutAnAutomaticLevelAreNotTouched)
{
    beam(0, 0);
    roof(850);
    dad_hari_autolevel(0);
    dad_hari_autolevel(-1);
    EXPECT_EQ(kj_harih[0].cntz[0][2], 600.0);
    EXPECT_EQ(double{kj_harih[0].level[0]}, 600.0);
}

}  // namespace
