// Low-wall lines, pieces between openings, outlines and the checks against
// the foundations under them.
#include "tests/libc/ntb_kiso_support.h"

namespace {

using namespace kisotest;

TEST(KisoWall, MoveLineAxesDoNotDependOnTheLineDirection)
{
    struct Row {
        ZxPoint2d a, b;
        ZxVector2d u;  // the expected plan axis
    };
    const double r = std::sqrt(0.5);
    const double s = 1 / std::hypot(100.0, 1000.0);
    const Row rows[] = {
        {{0, 0}, {1000, 0}, {1, 0}},
        {{1000, 0}, {0, 0}, {1, 0}},
        {{0, 0}, {1000, 1000}, {r, r}},           // 45 degrees runs along x
        {{1000, 1000}, {0, 0}, {r, r}},
        {{0, 0}, {100, 1000}, {100 * s, 1000 * s}},  // steep: ordered by y
        {{100, 1000}, {0, 0}, {100 * s, 1000 * s}},
    };
    for (const Row& row : rows) {
        ZxPoint3d line[2] = {{row.a.x, row.a.y, 0}, {row.b.x, row.b.y, 0}};
        ZxVector3d uvw[3];
        qor_getMoveLine(line, 100, 0, uvw);
        EXPECT_NEAR(uvw[0].x, row.u.x, 1e-9);
        EXPECT_NEAR(uvw[0].y, row.u.y, 1e-9);
        EXPECT_NEAR(uvw[1].x, -row.u.y, 1e-9);  // v = w x u
        EXPECT_NEAR(uvw[1].y, row.u.x, 1e-9);
        EXPECT_EQ(uvw[2].z, 1);
        EXPECT_NEAR(line[0].x, row.a.x - 100 * row.u.y, 1e-9);
        EXPECT_NEAR(line[0].y, row.a.y + 100 * row.u.x, 1e-9);
    }
    ZxPoint3d line[2] = {{0, 0, 0}, {1000, 0, 0}};
    ZxVector3d uvw[3];
    qor_getMoveLine(line, 100, 2, uvw);  // the opposite side
    EXPECT_EQ(line[1].y, -100);
}

class KisoWalls : public Kiso {
protected:
    void SetUp() override
    {
        Kiso::SetUp();
        fill(kj_walllist, KJ_WALLLIST_MEMNO, {walllist(6000, 1500)});
    }
};

TEST_F(KisoWalls, PiecesBetweenOpenings)
{
    T_kj_inpwall w = wall({0, 0}, {6000, 0}, 100);
    w.dCutp[1][2] = 200;
    fill(kj_inpwall, KJ_INPWALL_MEMNO, {w});
    ZxSeg3d p[4];
    int n = 0;
    qor_getWallLine(0, &n, p);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(p[0].p2.x, 6000);

    // The openings are measured from the real start and moved sideways like the wall.
    w.jzahyo[0][1] = -50;
    w.dMoveHorzVal = 50;
    const double openings[3][2] = {{3000, 500}, {1000, 500}, {5000, 200}};
    for (int i = 0; i < 3; ++i) {
        w.dKaiko[i][0] = openings[i][0];
        w.dKaiko[i][1] = openings[i][1];
    }
    fill(kj_inpwall, KJ_INPWALL_MEMNO, {w});
    qor_getWallLine(0, &n, p);
    ASSERT_EQ(n, 4);
    const double want[4][2] = {{0, 1000}, {1500, 3000}, {3500, 5000}, {5200, 6000}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(p[i].p1.x, want[i][0], 1e-9) << i;
        EXPECT_NEAR(p[i].p2.x, want[i][1], 1e-9) << i;
        EXPECT_EQ(p[i].p1.z, 100);
        EXPECT_EQ(p[i].p2.z, 200);
    }
    // An opening whose distance and width lie within 0.1 is none.
    w.dKaiko[0][0] = w.dKaiko[1][0] = w.dKaiko[2][0] = 0.1;
    w.dKaiko[0][1] = w.dKaiko[1][1] = w.dKaiko[2][1] = -0.1;
    fill(kj_inpwall, KJ_INPWALL_MEMNO, {w});
    qor_getWallLine(0, &n, p);
    EXPECT_EQ(n, 1);
}

TEST_F(KisoWalls, OutlinesFollowTheEndPlanes)
{
    const double r = std::sqrt(0.5);
    T_kj_inpwall w = wall({0, 0}, {6000, 0}, 0);
    KISO_SET3(w.dCutv[1], r, r, 0);
    w.dKaiko[0][0] = 2000;
    w.dKaiko[0][1] = 1000;
    fill(kj_inpwall, KJ_INPWALL_MEMNO, {w});
    ZxPoint2d out[4 * kWallAreaStride];
    int np = 0, c[4] = {0, 0, 0, 0};
    qor_getWallArea_fuse(0, 0, &np, c, out);
    ASSERT_EQ(np, 1);
    EXPECT_TRUE(same_points(pts(out, c[0]), {{0, 75}, {5925, 75}, {6075, -75}, {0, -75}, {0, 75}}));
    qor_getWallArea_fuse(0, 1, &np, c, out);
    ASSERT_EQ(np, 2);
    EXPECT_EQ(c[0], 5);
    EXPECT_TRUE(same_points(pts(out + kWallAreaStride, c[1]), {{3000, 75}, {5925, 75}, {6075, -75}, {3000, -75}, {3000, 75}}));

    KISO_SET3(w.dCutv[0], 0, 1, 0);  // the end plane holds the wall line
    fill(kj_inpwall, KJ_INPWALL_MEMNO, {w});
    qor_getWallArea_fuse(0, 0, &np, c, out);
    EXPECT_EQ(c[0], -1);

    const double line[4] = {0, 0, 0, 0};
    int n = 0;
    qor_getWallArea(line, 100, &n, out);
    EXPECT_EQ(n, -1);
}

TEST_F(KisoWalls, ColumnFoundationUnderAWallEnd)
{
    fill(kj_Kisoh, KJ_KISOH_MEMNO, {pad(2, 0, 0, 0, 0, 500), pad(0, 0, 0, 0, 0, 500)});
    struct Row {
        double bottom;
        int end;
        int want, index;
    };
    const Row rows[] = {{500, 0, 2, -1}, {499.95, 0, 2, -1}, {300, 0, 1, 1}, {300, 1, 0, -1}};
    for (const Row& r : rows) {
        T_kj_inpwall w = wall({0, 0}, {6000, 0}, r.bottom);
        fill(kj_inpwall, KJ_INPWALL_MEMNO, {w});
        int k = 9;
        EXPECT_EQ(qor_ChkWallToriKisoC(0, r.end, &k), r.want) << r.bottom;
        EXPECT_EQ(k, r.index) << r.bottom;
    }
    int k = 9;
    EXPECT_EQ(qor_ChkWallToriKisoC(-1, 0, &k), 0);
}

TEST_F(KisoWalls, FoundationsUnderAWall)
{
    fill(kj_KisoGlist, KJ_KISOGLIST_MEMNO, {glist(10000, 2000)});
    fill(kj_Kisoh, KJ_KISOH_MEMNO,
         {beam(1, 0, {0, 5000}, {6000, 5000}, 0), beam(1, 0, {3000, -1000}, {3000, 1000}, 0),
          beam(1, 0, {0, 0}, {6000, 0}, 0), pad(0, 0, 0, 0, 0, 1)});
    fill(kj_inpwall, KJ_INPWALL_MEMNO, {wall({0, 0}, {6000, 0}, 0)});
    EXPECT_EQ(qor_ChkWallLineOnKisoG(0, 0), 1);
    EXPECT_EQ(qor_ChkWallLineOnKisoG(0, 1), 0);  // crosses it
    EXPECT_EQ(qor_ChkWallLineOnKisoG(0, 2), 0);
    EXPECT_EQ(qor_ChkWallLineOnKisoG(0, 3), 1);  // not a beam
    std::vector<int> idx, flags;
    qor_ChkWallOnKisoGParallel(0, idx, flags);
    EXPECT_EQ(idx, (std::vector<int>{2, 1}));
    EXPECT_EQ(flags, (std::vector<int>{1, 0}));
}

}  // namespace
