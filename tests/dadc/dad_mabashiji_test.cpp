// Studs on beams: the band of a beam side that a point must lie on, and the
// check whether a beam carries a stud end.
#include "dadc/dad_ComAll.h"
#include "dadc/dad_members.h"
#include "platform/env.h"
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
        b.inpP = -1;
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

// A 60 x 60 box stud standing at (2000, y) on the beam's upper face, on
// position 20 of the beam, its web axis across the beam; its input record 0
// and the job settings loaded.
class StudOnBeam : public StudSupport {
protected:
    void SetUp() override
    {
        StudSupport::SetUp();
        T_kj_comspec spec{};
        fill(kj_comspec, KJ_COMSPEC_MEMNO, {spec});
        fill(kj_inphashira, KJ_INPHASHIRA_MEMNO, {T_kj_inphashira{}});
    }
    void stud(double y)
    {
        T_kj_hashiralist l{};
        l.kcode = 201;
        l.size[0][0] = 60;
        l.size[0][1] = 60;
        l.size[0][2] = 6;
        fill(kj_hashiralist, KJ_HASHIRALIST_MEMNO, {l});
        T_kj_hashirah c = reltest::column(800, 3000, '2');
        c.clistp = 0;
        c.jlist[0] = c.jlist[1] = -1;
        c.inphaship = 0;
        for (int e = 0; e < 2; ++e) {
            c.zahyo[e][0] = 2000;
            c.zahyo[e][1] = y;
        }
        c.cntz[0] = 2000;
        c.cntz[1] = y;
        c.cntz[2] = 800;
        c.tpos[0] = 20;
        c.tpos[1] = -1;
        c.buzaiz[1][0] = 0;  // web axis across the beam
        c.buzaiz[1][1] = 1;
        c.buzaiz[2][0] = -1;
        c.buzaiz[2][1] = 0;
        fill(kj_hashirah, KJ_HASHIRAH_MEMNO, {c});
    }
    int shiji(int tanb = 0, int k = 0)
    {
        point[0] = point[1] = point[2] = -1;
        return dad_MabaShiji(0, 0, tanb, 0, k, point);
    }
    double point[3] = {};
};

TEST_F(StudOnBeam, CarriedStudStandsOnOneSideAndMeetsTheFace)
{
    one_beam();
    stud(50);
    EXPECT_EQ(shiji(), 1);
    EXPECT_NEAR(point[0], 2000, 1e-9);
    EXPECT_NEAR(point[1], 50, 1e-9);
    EXPECT_NEAR(point[2], 800, 1e-9);
    EXPECT_EQ(kj_hashirah[0].tugitype[0], 0);
    EXPECT_EQ(count(error_list(), "dad_MabaShiji"), 0);
}

TEST_F(StudOnBeam, EndsThatAreNotLookedAtAndStudsNotCarried)
{
    one_beam();
    stud(50);
    kj_hashirah[0].tpos[0] = -1;  // no face: silent
    EXPECT_EQ(shiji(), 0);
    EXPECT_EQ(shiji(2, 5), 0);    // support 5: none
    kj_hashirah[0].tpos[0] = 20;
    stud(0);                      // across the beam's centre line
    EXPECT_EQ(shiji(), 0);
    stud(90);                     // corners beyond the flange
    EXPECT_EQ(shiji(), 0);
    EXPECT_EQ(count(error_list(), "dad_MabaShiji"), 0);
}

TEST_F(StudOnBeam, BoxBeamIsReported)
{
    one_beam(2);  // a box section
    stud(50);
    EXPECT_EQ(shiji(), 0);
    const std::string list = error_list();
    EXPECT_EQ(count(list, 167), 1);
    EXPECT_EQ(count(list, "dad_MabaShiji(269)"), 1);
}

TEST_F(StudOnBeam, DefaultEndTreatmentUnlessKozo)
{
    one_beam();
    stud(50);
    kj_inphashira[0].sijigus[0] = 2;
    kj_inphashira[0].sijigusv[0] = 13;
    kj_inphashira[0].sijiguslen[0] = 450;
    qor::env::set("QOR_KOZO", "1");
    EXPECT_EQ(shiji(), 0);
    EXPECT_EQ(kj_hashirah[0].tugitype[0], 0);
    qor::env::unset("QOR_KOZO");
    EXPECT_EQ(shiji(), 0);
    EXPECT_EQ(kj_hashirah[0].tugitype[0], 9);
    EXPECT_EQ(kj_hashirah[0].endtreat2[0], 3);
    EXPECT_EQ(kj_hashirah[0].endtreat1[0], 450);
}

// Intermediate supports are reported when not carried, and when the stud's
// chosen axis runs along the beam.
TEST_F(StudOnBeam, IntermediateSupports)
{
    one_beam();
    stud(50);
    kj_hashirah[0].siji[0].tpos = 20;
    EXPECT_EQ(shiji(2, 0), 1);
    kj_hashirah[0].siji[0].harai = 1;  // the flange axis, along the beam
    EXPECT_EQ(shiji(2, 0), 0);
    stud(0);
    kj_hashirah[0].siji[0].tpos = 20;
    EXPECT_EQ(shiji(2, 0), 0);
    const std::string list = error_list();
    EXPECT_EQ(count(list, 178), 2);
    EXPECT_EQ(count(list, "dad_MabaShiji(350)"), 1);
    EXPECT_EQ(count(list, "dad_MabaShiji(357)"), 1);
}

// The common member pass asks for the support of a stud start resting on a
// beam with a bracket joint, and keeps a non-zero answer as its support code.
TEST_F(StudOnBeam, CommonPassStoresTheSupportOfAStudStart)
{
    one_beam();
    stud(50);
    kj_hashiralist[0].coltype = 2;
    T_kj_tugitelist j{};
    j.jtype = 3;
    fill(kj_tugitelist, KJ_TUGITELIST_MEMNO, {j});
    T_kj_hashirah& c = kj_hashirah[0];
    c.storif[0] = 3;
    c.storif[1] = 0;
    c.tugitype[0] = 1;
    c.jlist[1] = 0;
    fill(kj_setten, KJ_SETTEN_MEMNO, {reltest::node(-1, -1)});
    dad_ComAll();
    EXPECT_EQ(kj_hashirah[0].tpos[0], 20);
    EXPECT_EQ(kj_hashirah[0].shijip(0), 1);
    kj_hashirah[0].endcut[0] = 0;  // a plain joint type: not asked
    kj_tugitelist[0].jtype = 1;
    dad_ComAll();
    EXPECT_EQ(kj_hashirah[0].shijip(0), 0);
}

}  // namespace
