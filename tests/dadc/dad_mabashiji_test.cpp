// Studs on beams: the band of a beam side that a point must lie on, and the
// check whether a beam carries a stud end.
#include "dadc/dad_members.h"
#include "tests/dadc/dad_relations_support.h"

namespace {

using reltest::beam;

class StudSupport : public reltest::RelationTest {
protected:
    // An H 400 deep and 200 wide (code kcode) from x 0 to 4000 at level 600.
    void one_beam(int kcode = 1)
    {
        T_kj_harilist l{};
        l.type = 1;
        for (int k = 0; k < 3; ++k) {
            l.su[k].kcode = static_cast<std::int16_t>(kcode);
            l.size[k][0] = 400;
            l.size[k][1] = 200;
            l.size[k][2] = 9;
            l.size[k][3] = 16;
        }
        fill(kj_harilist, KJ_HARILIST_MEMNO, {l});
        T_kj_harih b = beam(0, 4000, 600);
        b.glist = 0;
        b.jointc = 2;  // joints 500 in from both ends
        b.jtype[0] = 11;
        b.jtype[1] = 21;
        b.joint[0] = b.joint[1] = 500;
        const double pts[4][3] = {{0, 0, 600}, {4000, 0, 600}, {0, 0, 600}, {4000, 0, 600}};
        for (int i = 0; i < 4; ++i)
            for (int k = 0; k < 3; ++k) b.cntz[i][k] = pts[i][k];
        fill(kj_harih, KJ_HARIH_MEMNO, {b});
    }
};

// The lower band is the flange face at level 400 (y -100 to 100), the upper
// one the face at 800; both reach 5000 beyond the zone's ends along the beam.
TEST_F(StudSupport, PointOnTheBandOfABeamSide)
{
    one_beam();
    struct Case {
        int ud;
        double x, y, z;
        int chk;
        double len;
    } cases[] = {
        {1, 2000, 0, 400, 0, 0},        // on the lower face
        {1, 2000, 0, 390, 0, 10},       // below it: judged by its projection
        {1, 2000, 0, 410, 0, -10},      // the same distance above: the other sign
        {1, 2000, 100, 400, 0, 0},      // on the band's edge
        {1, 2000, 150, 400, 1, 0},      // beside the flange
        {1, -3000, 50, 400, 0, 0},      // 3000 before the start
        {1, -6000, 50, 400, 1, 0},      // beyond the widening
        {0, 2000, -50, 800, 0, 0},      // the upper band
        {0, 2000, -50, 810, 0, -10},
        {0, 7000, 0, 800, 0, 0},        // 3000 past the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ud << " " << c.x << " " << c.y << " " << c.z);
        const double p[3] = {c.x, c.y, c.z};
        int chk = -1;
        double len = -1;
        dad_GenMoyaDo_SetNekoChk(c.ud, 0, p, 0, &chk, &len);
        EXPECT_EQ(chk, c.chk);
        EXPECT_NEAR(len, c.len, 1e-9);
    }
}

}  // namespace
