// The grid-line value sets and crossing frames behind a column's grid-line values.
#include "dadc/dad_touri.h"
#include "tests/dadc/checks_support.h"

namespace {

class TouriFamily : public checktest::Checks {
protected:
    static T_kj_kihtouri grid(double value, int side)
    {
        T_kj_kihtouri g{};
        g.zoku = 0x80;
        g.value = value;
        g.sotoflg[0] = static_cast<std::int16_t>(side);
        return g;
    }
    static T_kj_nantouri slant(double sx, double sy, double ex, double ey, int houko, int side)
    {
        T_kj_nantouri n{};
        n.sxy[0] = sx;
        n.sxy[1] = sy;
        n.exy[0] = ex;
        n.exy[1] = ey;
        n.hoko = static_cast<std::int16_t>(houko);
        n.soto1 = static_cast<std::int16_t>(side);
        n.zoku = 0x80;
        return n;
    }
};

TEST_F(TouriFamily, BasicLinesAndMissingDirections)
{
    fill(kj_kihtourix, KJ_KIHTOURIX_MEMNO, {grid(100, -1)});
    int soto[2] = {9, 9};
    double val[2] = {7, 7}, cg[2] = {7, 7};
    std::uint8_t bit[2] = {0, 0};
    dad_GetTouriValue(2, 0, 1, -1, soto, val, cg, bit);
    EXPECT_EQ(soto[0], -1);
    EXPECT_EQ(val[0], 100);
    EXPECT_EQ(bit[0], 0x80);
    EXPECT_EQ(soto[1], 9);  // a negative index leaves the direction as it was
    EXPECT_EQ(val[1], 7);
}

TEST_F(TouriFamily, ReferenceLineDirections)
{
    fill(kj_kihtourix, KJ_KIHTOURIX_MEMNO, {grid(100, 1), grid(200, -1)});
    fill(kj_nantouri, KJ_NANTOURI_MEMNO, {slant(0, 0, 1000, 1000, 1, 1), slant(0, 0, 1000, 1000, 0, 1)});
    int tno[2], sflg[2], soto[2];
    double val[2], cg[2];
    std::uint8_t bit[2];
    {
        // Two lines of constant x: both set out x, the second wins, y stays empty.
        const int flg[2] = {1, 1}, tp[2] = {0, 1};
        ASSERT_EQ(dad_GetZkTouriValue(flg, tp, tno, sflg, soto, val, cg, bit), 0);
        EXPECT_EQ(tno[0], 0);
        EXPECT_EQ(tno[1], 0);
        EXPECT_EQ(val[0], 200);
        EXPECT_EQ(sflg[0], 1);
        EXPECT_EQ(sflg[1], 0);
        EXPECT_EQ(val[1], 0);
    }
    for (int line : {0, 1}) {
        // A slanted line beside a line of constant x sets out y, whatever its direction.
        SCOPED_TRACE(line);
        const int flg[2] = {2, 1}, tp[2] = {line, 0};
        ASSERT_EQ(dad_GetZkTouriValue(flg, tp, tno, sflg, soto, val, cg, bit), 0);
        EXPECT_EQ(tno[0], 1);
        EXPECT_EQ(tno[1], 0);
    }
    const int bad[2] = {5, 1}, tp[2] = {0, 0};
    EXPECT_EQ(dad_GetZkTouriValue(bad, tp, tno, sflg, soto, val, cg, bit), 1);
}

TEST_F(TouriFamily, SlantedLinesAtARightAngle)
{
    // 0 and 1 meet at their start points at a right angle; 2 shares no end with 0.
    fill(kj_nantouri, KJ_NANTOURI_MEMNO,
         {slant(0, 0, 1000, 1000, 0, 1), slant(0, 0, -1000, 1000, 0, -1), slant(500, 0, -500, 1000, 0, -1)});
    const int flg[2] = {2, 2};
    const double val[2] = {0, 0}, cg[2] = {0, 0};
    const std::uint8_t bit[2] = {0x80, 0};
    const int differ[2] = {1, -1}, same[2] = {1, 1};
    const int meet[2] = {0, 1}, apart[2] = {0, 2};
    EXPECT_EQ(dad_GetZkTouriValueChk(flg, meet, differ, val, cg, bit), 1);
    EXPECT_EQ(dad_GetZkTouriValueChk(flg, meet, same, val, cg, bit), 0);
    EXPECT_EQ(dad_GetZkTouriValueChk(flg, apart, differ, val, cg, bit), 0);
    const std::uint8_t none[2] = {0, 0};
    EXPECT_EQ(dad_GetZkTouriValueChk(flg, meet, differ, val, cg, none), 0);
}

TEST_F(TouriFamily, FramesFromAuxiliaryLinesAndNodes)
{
    T_kj_hashirah c{};
    c.zahyo[0][0] = 1000;
    c.sesk[0] = 0;
    fill(kj_hashirah, KJ_HASHIRAH_MEMNO, {c});
    T_kj_inpline along_y{};
    along_y.point[1][0] = 0.1;  // the points differ in x by exactly 0.1
    along_y.point[1][1] = 1000;
    along_y.new_line[0][1] = 1000;  // drawn downwards
    fill(kj_inpline, KJ_INPLINE_MEMNO, {along_y});
    ZxPoint2d xten{}, yten{};
    ZxVector2d xvec{}, yvec{};
    ASSERT_EQ(dad_GetColmTouriValK(0, 0, &xten, &xvec, &yten, &yvec), 0);
    EXPECT_EQ(xten.x, 1000);
    EXPECT_EQ(xvec.y, 1);  // turned to point up
    EXPECT_EQ(yvec.x, 1);

    T_kj_setten at{}, east{};
    at.xy2[0] = 1000;
    at.nextx = 1;
    at.nexty = at.nextr[0] = at.nextr[1] = -1;
    east.xy2[0] = 3000;
    fill(kj_setten, KJ_SETTEN_MEMNO, {at, east});
    const int iz[2] = {0, 0}, is[2] = {0, 0};
    const double fv[2] = {0, 0}, fc[2] = {0, 0};
    const std::uint8_t tb[2] = {0, 0};
    ZxPoint2d xl[2] = {}, yl[2] = {};
    EXPECT_EQ(dad_GetColmTouriValS(0, iz, is, fv, fc, tb, xl, yl), 1);  // one neighbour: no frame
}

}  // namespace
