// Position lines of member ends and position codes along a beam.
#include "tests/dadc/dad_links_support.h"

namespace {

// A beam on list entry `glist` from (0, 0) to (6000, 0), apex at 3000, with
// joints measured from the start grid point.
T_kj_harih beam(int glist, bool gable, std::vector<double> joints = {})
{
    T_kj_harih h{};
    h.glist = static_cast<std::int16_t>(glist);
    if (gable) h.buzaiflg[0] = 0x08;
    h.zahyo[1][0] = 6000;
    h.zahyo[2][0] = 3000;
    h.cntz[1][0] = h.cntz[2][0] = gable ? 3000 : 6000;
    h.cntz[3][0] = 6000;
    for (int e = 0; e < 2; ++e) {
        h.buzaiz[e][0][0] = 1;
        h.buzaiz[e][1][1] = 1;
        h.buzaiz[e][2][2] = 1;
    }
    h.jointc = static_cast<std::int16_t>(joints.size());
    for (std::size_t i = 0; i < joints.size(); ++i) {
        h.jtype[i] = 12;
        h.joint[i] = joints[i];
    }
    for (auto& j : h.jlist) j = -1;
    return h;
}

class PosLine : public dadtest::MemberTest {
protected:
    void load(const std::vector<T_kj_harih>& beams)
    {
        T_kj_harilist bracket{};
        bracket.type = 1;
        T_kj_harilist small{};
        small.type = 3;
        fill(kj_harilist, KJ_HARILIST_MEMNO, {bracket, small});
        T_kj_tugitelist joint{};
        joint.jtype = 1;
        fill(kj_tugitelist, KJ_TUGITELIST_MEMNO, {joint});
        fill(kj_comspec, KJ_COMSPEC_MEMNO, {T_kj_comspec{}});
        fill(kj_harih, KJ_HARIH_MEMNO, beams);
    }
};

TEST_F(PosLine, PositionCodesAlongABeam)
{
    load({beam(0, false, {1000, 5000}), beam(1, true)});
    EXPECT_EQ(dad_hariposget(0, 1, -1, 0, 0, 500), 1);  // start region, no haunch
    EXPECT_EQ(dad_hariposget(0, 1, -1, 0, 0, 3000), 20);
    EXPECT_EQ(dad_hariposget(0, 1, -1, 0, 0, 6000), 11);
    EXPECT_EQ(dad_hariposget(0, 1, -1, 0, 1, 2999), 30);
    EXPECT_EQ(dad_hariposget(0, 1, -1, 0, 1, 3001), 40);
}

TEST_F(PosLine, AnEndWithoutGussetJointIsTheCentreLine)
{
    T_kj_harih b = beam(1, false);
    b.jlist[0] = 0;  // an ordinary joint kind
    load({b});
    double line[2][3] = {};
    dad_posline(1, 0, 1, line);
    EXPECT_EQ(line[0][0], 0.0);
    EXPECT_EQ(line[1][0], 6000.0);
    EXPECT_EQ(line[1][1], 0.0);
}

TEST_F(PosLine, HaunchedEndsRefineTheEndRegions)
{
    // A haunch of 300 at each end (H 600 at the ends, 400 in the middle):
    // inside it the code stays 0 or 10, past it 1 or 11. Ends at missing
    // nodes are reported with the measurement's error and still get a code.
    T_kj_harilist haunched{};
    haunched.type = 1;
    haunched.htype = 3;
    haunched.su[0].kcode = haunched.su[1].kcode = 101;
    haunched.size[0][0] = 600;
    haunched.size[1][0] = 400;
    fill(kj_harilist, KJ_HARILIST_MEMNO, {haunched});
    fill(kj_tugitelist, KJ_TUGITELIST_MEMNO, {T_kj_tugitelist{}});
    fill(kj_comspec, KJ_COMSPEC_MEMNO, {T_kj_comspec{}});
    T_kj_harih b = beam(0, false, {1000, 5000});
    b.hunch[0] = b.hunch[1] = 300;
    T_kj_harih lost = b;
    lost.storif[0] = lost.etorif[0] = 9;
    lost.sesk[0] = lost.sesk[1] = -1;
    lost.inpP = 3;
    fill(kj_harih, KJ_HARIH_MEMNO, {b, lost});
    EXPECT_EQ(dad_hariposget(0, 1, -1, 0, 0, 200), 0);
    EXPECT_EQ(dad_hariposget(0, 1, -1, 0, 0, 500), 1);
    EXPECT_EQ(dad_hariposget(0, 1, -1, 0, 0, 5800), 10);
    EXPECT_EQ(dad_hariposget(0, 1, -1, 0, 0, 5500), 11);
    EXPECT_EQ(dad_hariposget(0, 1, -1, 0, 1, 500), 1);
    EXPECT_EQ(dad_hariposget(0, 1, -1, 0, 1, 5500), 11);
    EXPECT_EQ(count(error_list(), 384), 2);
}

}  // namespace
