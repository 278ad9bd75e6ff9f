// Where a member end lands on its carrying beam: diaphragm zones of a gable
// carrier, the station along it, arc carriers and gable ends.
#include "dadc/dad_relations.h"
#include "tests/dadc/dad_links_support.h"

#include <cmath>

namespace {

// Carrier 0: a gable beam from (0, 0) over its apex (3000, 0) to (6000, 0) at
// level 3000 (list entry 0: depth 400, width 200). Member beams run along Y
// from (x, -3000) and end 100 before the carrier's axis, on list entry 1.
class Tpos : public dadtest::MemberTest {
protected:
    void SetUp() override
    {
        MemberTest::SetUp();
        T_kj_harilist cl{};
        cl.type = 3;
        cl.size[0][0] = 400;
        cl.size[0][1] = 200;
        T_kj_harilist ml{};
        ml.type = 4;
        ml.size[0][1] = 200;  // member width
        fill(kj_harilist, KJ_HARILIST_MEMNO, {cl, ml});
        T_kj_hashiralist stud{};
        stud.coltype = 2;
        stud.size[0][0] = stud.size[0][1] = 200;
        fill(kj_hashiralist, KJ_HASHIRALIST_MEMNO, {stud});
        joint.jtype = 1;
        joint.gase[0] = 90;
        carrier.buzaiflg[0] = 0x08;  // gable
        carrier.glist = 0;
        for (auto& j : carrier.jlist) j = -1;
        const double c[4][3] = {{0, 0, 3000}, {3000, 0, 3000}, {3000, 0, 3000}, {6000, 0, 3000}};
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 3; ++j) carrier.cntz[i][j] = c[i][j];
        for (int j = 0; j < 3; ++j) {
            carrier.zahyo[0][j] = c[0][j];
            carrier.zahyo[1][j] = c[3][j];
            carrier.zahyo[2][j] = c[1][j];
        }
        carrier.buzaiz[0][0][0] = carrier.buzaiz[1][0][0] = 1;
        carrier.set_apexdiat(120);
    }
    static T_kj_harih member(double x)
    {
        T_kj_harih h{};
        h.glist = 1;
        h.inpP = 0;
        h.jlist[0] = 0;
        h.jlist[1] = h.jlist[2] = -1;
        h.cntz[0][0] = h.cntz[3][0] = x;
        h.cntz[0][1] = -3000;
        h.cntz[3][1] = -100;
        h.cntz[0][2] = h.cntz[3][2] = 3000;
        for (int e = 0; e < 2; ++e) {
            h.buzaiz[e][0][1] = 1;
            h.buzaiz[e][1][0] = -1;
            h.buzaiz[e][2][2] = 1;
        }
        h.etorif[0] = 3;
        h.etorif[1] = 0;
        return h;
    }
    void load(std::vector<T_kj_harih> members, std::vector<T_kj_hashirah> columns = {})
    {
        members.insert(members.begin(), carrier);
        fill(kj_tugitelist, KJ_TUGITELIST_MEMNO, {joint});
        fill(kj_comspec, KJ_COMSPEC_MEMNO, {T_kj_comspec{}});
        fill(kj_inphari, KJ_INPHARI_MEMNO, {T_kj_inphari{}});
        fill(kj_harih, KJ_HARIH_MEMNO, members);
        fill(kj_hashirah, KJ_HASHIRAH_MEMNO, columns);
    }
    int tpos(int mode, int m, int end)
    {
        double d = 7;
        const int code = dad_tposget(mode, m, end, &d);
        last_dist = d;
        return code;
    }
    T_kj_harih carrier{};
    T_kj_tugitelist joint{};
    double last_dist = 0;
};

TEST_F(Tpos, ApexZoneIsTheDiaphragmPlusTheJointPlate)
{
    // 12 mm diaphragm and the member's 9 mm joint plate: 21 mm about x = 3000.
    load({member(3010), member(2990), member(3011), member(1000)});
    EXPECT_EQ(tpos(1, 1, 1), 50);
    EXPECT_EQ(tpos(1, 2, 1), 50);
    EXPECT_EQ(tpos(1, 3, 1), 40);  // the second leg's station
    EXPECT_EQ(tpos(1, 4, 1), 30);
    EXPECT_EQ(last_dist, 0.0);
    // A diaphragm of 0.5 mm still makes a zone (0.5 + 9).
    carrier.set_apexdiat(5);
    load({member(3004), member(3005)});
    EXPECT_EQ(tpos(1, 1, 1), 50);
    EXPECT_EQ(tpos(1, 2, 1), 40);
}

TEST_F(Tpos, SeatedEndIsTakenAsAVerticalLine)
{
    // Seated on the carrier: 100 back from its end (a gable carrier), then
    // straight down, in the vertical plane along the carrier.
    T_kj_harih seated = member(3000);
    seated.nosetori[1] = 1;
    T_kj_harih off = member(3011);
    off.nosetori[1] = 1;
    load({seated, off});
    EXPECT_EQ(tpos(1, 1, 1), 50);
    EXPECT_EQ(tpos(1, 2, 1), 40);
}

TEST_F(Tpos, JointDiaphragmZoneBySetgo)
{
    carrier.splatu[0] = 100;  // joint diaphragm 10 mm
    carrier.setgo = -1;       // not exactly 1: the piece cntz[2]-cntz[3], code 12
    load({member(6000), member(0)});
    EXPECT_EQ(tpos(1, 1, 1), 12);
    EXPECT_NE(tpos(1, 2, 1), 2);
    carrier.setgo = 1;
    load({member(6000), member(0)});
    EXPECT_NE(tpos(1, 1, 1), 12);
    EXPECT_EQ(tpos(1, 2, 1), 2);
}

TEST_F(Tpos, ArcCarrierAnswersItsSides)
{
    carrier.buzaiflg[0] = 0;
    carrier.buzaiflg[2] = 0x02;  // arc beam through (3000, 1000)
    carrier.cntz[1][1] = carrier.cntz[2][1] = 1000;
    load({member(1000), member(5000)});
    EXPECT_EQ(tpos(1, 1, 1), 30);
    EXPECT_EQ(tpos(1, 2, 1), 40);
}

TEST_F(Tpos, GableEndWithoutZoneLosesItsOffsetRequest)
{
    T_kj_harih g = member(1000);
    g.gasend[1] = 1;
    T_kj_harih in = member(3000);
    in.gasend[1] = 1;
    load({g, in});
    EXPECT_EQ(tpos(1, 1, 1), 30);
    EXPECT_EQ(kj_harih[1].gasend[1], 0);
    EXPECT_EQ(tpos(1, 2, 1), 50);  // in the zone: an offset is computed and the request kept
    EXPECT_EQ(kj_harih[2].gasend[1], 1);
    EXPECT_NEAR(std::abs(last_dist), 6.0 - 4.5, 1e-6);  // half the diaphragm less half the joint plate
    const std::string list = error_list();
    EXPECT_EQ(count(list, 390), 1);
    EXPECT_NE(list.find("msg 1 [ENO:390]"), std::string::npos) << dadtest::utf8(list);
}

TEST_F(Tpos, NoRestingBeamGivesZero)
{
    T_kj_harih free = member(1000);
    free.etorif[0] = 1;
    load({free});
    EXPECT_EQ(tpos(1, 1, 1), 0);
    EXPECT_EQ(last_dist, 0.0);
}

TEST_F(Tpos, JointOfTypeFiveInAZoneIsReportedButNotAtAStudSupport)
{
    joint.jtype = 5;
    joint.gase[0] = 0;
    T_kj_hashirah stud{};
    stud.hmflg = '2';
    stud.clistp = 0;
    stud.inphaship = 3;
    stud.cntz[0] = 3000;
    stud.cntz[2] = 3000;
    stud.buzaiz[0][2] = 1;
    stud.storif[0] = 3;
    stud.storif[1] = 0;
    stud.jlist[1] = 0;
    stud.sijijlist = 0;
    load({member(3000)}, {stud});
    EXPECT_EQ(tpos(0, 0, 21), 50);
    EXPECT_EQ(count(error_list(), 378), 0);
    EXPECT_EQ(kj_hashirah[0].sijimark[1], 0);
    qor_error("INIT_ERROR_FILE", "ERROR_LOG.dadc", 0);
    EXPECT_EQ(tpos(0, 0, 1), 50);
    EXPECT_EQ(count(error_list(), 378), 1);
    EXPECT_EQ(kj_hashirah[0].diacolmark[1], 1);
}

// ---- Cross position of the whole section ------------------------------------------------

TEST_F(Tpos, SidesOnBothLegsOfAnApexBeam)
{
    load({member(3000)});
    EXPECT_EQ(dad_zaiposget(1, 1, 1), 50);
    carrier.set_apexdiat(0);
    load({member(3000)});
    EXPECT_EQ(dad_zaiposget(1, 1, 1), 40);  // the first side's code (the side to the member's right)
    EXPECT_EQ(count(error_list(), 319), 0);
}

TEST_F(Tpos, SideBeforeTheCarriersStartTakesTheJointZoneOnlyForSetgoOne)
{
    // A carrier of kind 5 without joints: stations up to 0 are 1, beyond 20.
    carrier.buzaiflg[0] = 0;
    T_kj_harilist five{};
    five.type = 5;
    five.size[1][0] = 400;
    five.size[1][1] = 200;
    struct Case {
        int setgo, jntdiat, code;
    } cases[] = {{1, 100, 2}, {-1, 100, 2}, {2, 100, 20}, {1, 0, 20}};
    for (const Case& c : cases) {
        carrier.setgo = static_cast<std::int16_t>(c.setgo);
        carrier.splatu[0] = static_cast<std::int16_t>(c.jntdiat);
        load({member(50)});
        kj_harilist[0] = five;
        EXPECT_EQ(dad_zaiposget(1, 1, 1), c.code) << c.setgo << " " << c.jntdiat;
    }
}

TEST_F(Tpos, SeatedEndsArcCarriersAndDiaphragmCodesKeepTheirCode)
{
    T_kj_harih seated = member(3000);
    seated.nosetori[1] = 1;
    seated.tpos[1] = 17;
    T_kj_harih zoned = member(1000);
    zoned.tpos[1] = 12;
    zoned.buzaiflg[0] = 0x04;  // laid on its side: reported with 322
    load({seated, zoned});
    EXPECT_EQ(dad_zaiposget(1, 1, 1), 17);
    EXPECT_EQ(dad_zaiposget(1, 2, 1), 12);
    EXPECT_EQ(kj_harih[2].diacolmark[1], 1);
    EXPECT_EQ(count(error_list(), 322), 1);
    EXPECT_EQ(dad_ec, 2);  // the general entry and the member's entry
    EXPECT_EQ(dad_errwk[1].point, 0);

    carrier.buzaiflg[2] = 0x02;
    T_kj_harih on_arc = member(3000);
    on_arc.tpos[1] = 33;
    load({on_arc});
    EXPECT_EQ(dad_zaiposget(1, 1, 1), 33);
}

TEST_F(Tpos, StraddlingStudTakesTheSideOfTheShorterReach)
{
    // The carrier rises 300 to its apex; a stud 200 wide stands under it.
    carrier.cntz[1][2] = carrier.cntz[2][2] = 3300;
    auto stud = [](double x) {
        T_kj_hashirah c{};
        c.hmflg = '2';
        c.clistp = 0;
        c.cntz[0] = x;
        c.cntz[2] = 3000;
        c.buzaiz[0][2] = 1;
        c.storif[0] = 3;
        c.storif[1] = 0;
        c.jlist[0] = c.jlist[1] = -1;
        return c;
    };
    load({}, {stud(2950), stud(3050), stud(3000)});
    EXPECT_EQ(dad_zaiposget(0, 0, 1), 30);  // the first leg is reached sooner
    EXPECT_EQ(dad_zaiposget(0, 1, 1), 40);
    EXPECT_EQ(dad_zaiposget(0, 2, 1), 30);  // equal reaches keep the first side
}

// ---- The member relations store what the lookups answer ---------------------------------

TEST_F(Tpos, TheMemberRelationsStorePositionsAndShiftGableEnds)
{
    T_kj_harih apex = member(3000);
    apex.gasend[1] = 1;  // a gable end in the apex zone: shifted by its offset
    T_kj_hashirah stud{};
    stud.hmflg = '2';
    stud.clistp = 0;
    stud.zahyo[0][0] = stud.zahyo[1][0] = 2950;
    stud.zahyo[0][2] = 3000;
    stud.zahyo[1][2] = 6000;
    stud.storif[0] = 3;
    stud.storif[1] = 0;
    stud.etorif[1] = -1;
    stud.jlist[0] = stud.jlist[1] = -1;
    load({apex, member(1000)}, {stud});
    dad_ComAll();
    const T_kj_harih& a = kj_harih[1];
    EXPECT_EQ(a.tpos[1], 50);
    EXPECT_EQ(a.zaipos[1], 50);
    EXPECT_EQ(kj_harih[2].tpos[1], 30);
    EXPECT_EQ(kj_harih[2].zaipos[1], 30);
    EXPECT_EQ(kj_harih[2].tpos[0], 0);  // a free start: no position
    EXPECT_EQ(kj_hashirah[0].tpos[0], 30);  // the stud's start, asked with end flag 1
    EXPECT_EQ(kj_hashirah[0].zaipos[0], 30);
    EXPECT_NEAR(std::abs(static_cast<double>(a.zure[1])), 1.5, 1e-6);
    EXPECT_NEAR(std::abs(static_cast<double>(a.cntz[3][0]) - 3000.0), 1.5, 1e-6);
    EXPECT_EQ(a.gasend[1], 1);  // an apex shift keeps the request
}

}  // namespace
