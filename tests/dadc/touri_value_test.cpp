// Grid-line values of a column, recomputed at its real position.
#include "dadc/dad_touri.h"
#include "tests/dadc/checks_support.h"

#include <cmath>

namespace {

class ColmTouri : public checktest::Checks {
protected:
    void SetUp() override
    {
        Checks::SetUp();
        col.zktoriflg[0] = col.zktoriflg[1] = -1;
        col.torip[0] = 1;  // y: basic Y line 0
        col.torip[1] = 0;
        col.torip[2] = 2;  // x: basic X line 0
        col.torip[3] = 0;
        col.zahyo[0][0] = 1000;
        col.inphaship = 0;
        x.zoku = y.zoku = 0x80;  // face values
        x.value = 100;
        x.sotoflg[0] = -1;
        y.value = 50;
        y.sotoflg[0] = 1;
    }
    static T_kj_inpline line(double x0, double y0, double x1, double y1)
    {
        T_kj_inpline l{};
        l.point[0][0] = l.new_line[0][0] = x0;
        l.point[0][1] = l.new_line[0][1] = y0;
        l.point[1][0] = l.new_line[1][0] = x1;
        l.point[1][1] = l.new_line[1][1] = y1;
        return l;
    }
    struct Out {
        int ret;
        int tkflg[2], tsoto[2];
        double tval[2], tcgval[2];
        std::uint8_t tbit[2];
    };
    Out run()
    {
        fill(kj_kihtourix, KJ_KIHTOURIX_MEMNO, {x});
        fill(kj_kihtouriy, KJ_KIHTOURIY_MEMNO, {y});
        fill(kj_hashirah, KJ_HASHIRAH_MEMNO, {col});
        fill(kj_inphashira, KJ_INPHASHIRA_MEMNO, {inp});
        fill(kj_hashiralist, KJ_HASHIRALIST_MEMNO, std::vector<T_kj_hashiralist>(1));
        Out o{};
        o.ret = dad_GetColmTouriVal(0, 0, o.tkflg, o.tsoto, o.tval, o.tcgval, o.tbit);
        return o;
    }
    T_kj_hashirah col{};
    T_kj_kihtouri x{}, y{};
    T_kj_inphashira inp{};
};

TEST_F(ColmTouri, ValuesWithinATenthAreNotRecomputed)
{
    x.value = 0.05;
    y.value = -0.08;
    fill(kj_inpline, KJ_INPLINE_MEMNO, {line(0, 0, 2000, 0)});
    const Out o = run();
    EXPECT_EQ(o.ret, 0);
    EXPECT_EQ(o.tval[0], 0.05);
    EXPECT_EQ(o.tsoto[0], -1);
    EXPECT_EQ(o.tkflg[0] + o.tkflg[1], 2);
}

TEST_F(ColmTouri, TheLaterInsideLineIsUsed)
{
    // Both lines pass through the column; the second, slanted one frames it.
    fill(kj_inpline, KJ_INPLINE_MEMNO, {line(0, 0, 2000, 0), line(0, -1000, 2000, 1000)});
    const Out o = run();
    EXPECT_EQ(o.ret, 1);
    EXPECT_NEAR(o.tval[0], 100, 1e-9);  // x face value, x side -1: the difference negated
    EXPECT_NEAR(o.tval[1], 50 + 50 * std::sqrt(2.0) + 50, 1e-6);
}

TEST_F(ColmTouri, AnEndPointWinsAndNeedsTheNodeFlag)
{
    // The first line ends at the column: the search stops there.
    fill(kj_inpline, KJ_INPLINE_MEMNO, {line(1000, 0, 3000, 0), line(0, -1000, 2000, 1000)});
    EXPECT_EQ(run().ret, 0);  // bit 0 clear

    qor_bit('1', &col.buzaiflg, 0);
    col.sesk[0] = 0;
    T_kj_setten at{}, east{}, north{};
    at.xy2[0] = 1000;
    at.nextx = 1;
    at.nexty = 2;
    at.nextr[0] = at.nextr[1] = -1;
    east.xy2[0] = 3000;
    north.xy2[0] = 1000;
    north.xy2[1] = 2000;
    fill(kj_setten, KJ_SETTEN_MEMNO, {at, east, north});
    const Out o = run();
    EXPECT_EQ(o.ret, 1);
    EXPECT_NEAR(o.tval[0], 100, 1e-9);
    EXPECT_NEAR(o.tval[1], 50, 1e-9);
}

TEST_F(ColmTouri, ASlantedReferenceLineOfKind12TurnsAZeroCentreValueOutward)
{
    // Reference lines: a basic Y line (kind 0, sets out y) and a slanted sub
    // line (kind 12) along Y, which then sets out x with a centre value 0.
    col.zktoriflg[0] = 0;
    col.zktoriflg[1] = 12;
    col.zktorip[0] = col.zktorip[1] = 0;
    inp.ichicode = 1;  // no slanted-line check
    T_kj_nantouri s{};
    s.zoku = 0x40;  // centre value
    s.soto1 = -1;
    s.sxy[0] = s.exy[0] = 1000;
    s.sxy[1] = -1000;
    s.exy[1] = 1000;
    fill(kj_subnantouri, KJ_SUBNANTOURI_MEMNO, {s});
    const Out o = run();
    EXPECT_EQ(o.ret, 1);
    EXPECT_EQ(o.tsoto[0], 1);
    EXPECT_NEAR(o.tval[1], 50, 1e-9);
    EXPECT_EQ(o.tkflg[0] + o.tkflg[1], 2);
}

TEST_F(ColmTouri, AFailedReferenceLookupIsReported)
{
    col.zktoriflg[0] = 5;  // no such kind
    col.zktoriflg[1] = 1;
    const Out o = run();
    EXPECT_EQ(o.ret, 0);
    ASSERT_EQ(dad_ec, 1);
    EXPECT_EQ(dad_errwk[0].msgno, 121);
}

}  // namespace
