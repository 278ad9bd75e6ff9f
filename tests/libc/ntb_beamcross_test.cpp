// Crossing points and crossing lists of beams, studs continuing at a beam.
#include "tests/libc/ntb_beamcross_support.h"

#include <gtest/gtest.h>

namespace {

using namespace beamcrosstest;
using beamlinetest::listed;

using CrossPoints = Cross;

TEST_F(CrossPoints, SideFromWhichABeamEndComesIn)
{
    beams({listed(-1), along_y(3000, -2000, 0), along_y(3000, 2000, 0)});
    EXPECT_EQ(qor_haricross(0, 0, 1, 1), 0);  // comes in from -Y
    EXPECT_EQ(qor_haricross(0, 0, 2, 1), 1);  // from +Y
    T_kj_harih y = listed(-1);
    sideways(y);  // the side is then buzaiz[0][1], which points up
    beams({y, along_y(3000, -2000, 0)});
    EXPECT_EQ(qor_haricross(0, 0, 1, 1), 0);
}

TEST_F(CrossPoints, ParallelBeamGivesNoPointAndLeavesItAlone)
{
    T_kj_harih h = listed(-1), p = listed(-1);
    sideways(h);
    sideways(p);  // its face normal is Y: the X axis runs in its plane
    beams({h, p});
    double cr[3] = {7, 7, 7};
    EXPECT_EQ(qor_hari_haricrp(0, 0, 1, 0, cr), 1);
    EXPECT_EQ(cr[0], 7);
}

TEST_F(CrossPoints, Mode1MeetsASingleOpenSectionAtItsBack)
{
    std::vector<T_kzm_touroku> r = ntbtest::group_registry(10);
    r[0].kindType2 = 5;  // an open section of one piece
    r[0].groupFlag = 1;
    job.load(r);
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {beamlinetest::hlist(400, 400, 400)});
    T_kj_harih h = listed(-1), b = along_y(3000, -2000, 0);
    sideways(h);
    b.glist = 0;
    beams({h, b});
    double c0[3] = {}, c1[3] = {};
    ASSERT_EQ(qor_hari_haricrp(0, 0, 1, 1, c0), 0);
    ASSERT_EQ(qor_hari_haricrp(1, 0, 1, 1, c1), 0);
    EXPECT_NEAR(c0[0], 3000, 1e-9);
    EXPECT_NEAR(c1[0], 3100, 1e-9);  // half the width 200 behind v = -X
    r[0].groupFlag = 2;  // two pieces: no shift
    job.load(r);
    ASSERT_EQ(qor_hari_haricrp(1, 0, 1, 1, c1), 0);
    EXPECT_NEAR(c1[0], 3000, 1e-9);
}

// Beam 0 laid sideways along X at level 1000; beam 1 along Y (sideways) ends
// on it at x 3000; stud 0 at x 2000 is recorded at its head and at support 1.
class CrossList : public Cross {
protected:
    void SetUp() override
    {
        Cross::SetUp();
        T_kj_harih h = listed(-1), b = along_y(3000, -2000, 0);
        sideways(h);
        sideways(b);
        records({h, b}, {rec(3, 1, 1), rec(2, 0, 1)}, {rec(2, 0, 21), rec(3, 1, 1)});
        studs({stud(2000, 0)});
    }
    int list(double x, double y, int cap)
    {
        const double p[3] = {x, y, 1000};
        n = cap;
        qor_kousa_hari(0, 0, p, &n, ktype, kousa, ktanb);
        return n;
    }
    int n = 0, ktype[4] = {}, kousa[4] = {}, ktanb[4] = {};
};

TEST_F(CrossList, MembersWithinATenthOfAMillimetreOfThePoint)
{
    EXPECT_EQ(list(3000, 0, 4), 1);
    EXPECT_EQ(ktype[0], 3);
    EXPECT_EQ(kousa[0], 1);
    EXPECT_EQ(ktanb[0], 1);
    EXPECT_EQ(list(3000, 0.099, 4), 1);
    EXPECT_EQ(list(3000, 0.1, 4), 0);
    EXPECT_EQ(list(3000, 0, 0), 0);  // no room
}

TEST_F(CrossList, StudsFromBothRecordListsBeamsOnlyFromTheFirst)
{
    ASSERT_EQ(list(2000, 0, 4), 2);
    EXPECT_EQ(ktype[0], 2);
    EXPECT_EQ(ktanb[0], 1);
    EXPECT_EQ(ktype[1], 2);
    EXPECT_EQ(ktanb[1], 21);
    EXPECT_EQ(list(2000, 0, 1), 1);  // capacity bounds the list
    double cr[3] = {};
    EXPECT_EQ(qor_hari_mabacrp(0, 0, 0, 0, 29, cr), 1);  // no such support
}

// Upright beam 0 along X; beam 1 along Y ends on it at x 3000; studs near
// the line of beam 1.
class CrossStuds : public Cross {
protected:
    void run(const std::vector<T_kj_hashirah>& s, const std::vector<T_kj_kousa>& k, int ura = 0, bool yoko = false)
    {
        T_kj_harih b = along_y(3000, -2000, 0);
        if (yoko) sideways(b);
        records({listed(-1), b}, k);
        studs(s);
        urarib(ura);
        qor_hari_mabacrs(0, 0, 1, 1, &nm, maba, mlr, mhen);
    }
    int nm = -1, maba[6] = {}, mlr[6] = {}, mhen[6] = {};
};

TEST_F(CrossStuds, StudsOnTheCrossingBeamLine)
{
    T_kj_hashirah turned = stud(3000, 0);
    set3(turned.buzaiz[1], 0, 1, 0);
    T_kj_hashirah skipped = stud(3000, 0);
    skipped.tugitype[1] = 6;
    const std::vector<T_kj_hashirah> s = {stud(3000.1, 0), stud(3000.5, 0), turned, skipped};
    const std::vector<T_kj_kousa> k = {rec(2, 0, 0), rec(2, 1, 1), rec(2, 2, 0), rec(2, 3, 1)};
    run(s, k);
    ASSERT_EQ(nm, 1);  // 0.1 off is taken with no setting; 0.5 is not
    EXPECT_EQ(maba[0], 0);
    EXPECT_EQ(mlr[0], 0);
    EXPECT_EQ(mhen[0], 3);  // a foot stands on the upper face
    run(s, k, 1);
    ASSERT_EQ(nm, 2);
    EXPECT_EQ(maba[1], 1);
    EXPECT_EQ(mhen[1], 1);  // a head hangs from the lower face
    run(s, k, 1, true);
    EXPECT_EQ(nm, 0);  // a sideways crossing beam has none
}

TEST_F(CrossStuds, AtMostSix)
{
    run({stud(3000, 0)}, std::vector<T_kj_kousa>(7, rec(2, 0, 0)));
    EXPECT_EQ(nm, 6);
}

TEST_F(CrossStuds, ContinuingStud)
{
    T_kj_hashirah low = stud(3000, 0), up = stud(3000, 0), turned = stud(3000, 0);
    low.etorif[2] = 2;
    low.etorif[3] = 1;
    low.storif[2] = 3;
    low.storif[3] = 1;
    turned.etorif[2] = 2;
    turned.etorif[3] = 2;
    set3(up.cntz, 3000, 0, 1000);
    T_kj_hashirah t = up;
    set3(t.buzaiz[1], 0, 1, 0);
    records({listed(-1)}, {rec(2, 0, 1), rec(2, 1, 0), rec(2, 3, 0)});
    studs({low, up, turned, t});
    int maba = 0, mlr = 0, mhen = 0;
    qor_hari_mabaren(0, 0, 0, 1, &maba, &mlr, &mhen);
    EXPECT_EQ(maba, 1);
    EXPECT_EQ(mlr, 0);
    EXPECT_EQ(mhen, 3);
    qor_hari_mabaren(0, 0, 0, 0, &maba, &mlr, &mhen);  // the foot's attachment is not a stud
    EXPECT_EQ(maba, -1);
    EXPECT_EQ(mhen, 0);
    turned.etorif[3] = 3;  // continues into a stud turned square to it
    studs({low, up, turned, t});
    qor_hari_mabaren(0, 0, 2, 1, &maba, &mlr, &mhen);
    EXPECT_EQ(maba, -1);
}

}  // namespace
