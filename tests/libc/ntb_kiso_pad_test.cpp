// Outlines of column foundations and independent footings, the extra
// thickness lookup and the rounding of rotation angles.
#include "tests/libc/ntb_kiso_support.h"

#include <numbers>

namespace {

using namespace kisotest;

TEST_F(Kiso, CapacityGrowsWithExtraThicknessAndFoundations)
{
    EXPECT_EQ(qor_GetKisoRyoikiTan_callocSize(1), 32);
    EXPECT_EQ(qor_GetKisoRyoikiTan_callocSize(3), 32);
    fill(kj_Kisoh, KJ_KISOH_MEMNO, {pad(0, 0, 0, 0, 0, 1), pad(0, 0, 0, 0, 0, 1), pad(0, 0, 0, 0, 0, 1)});
    EXPECT_EQ(qor_GetKisoRyoikiTan_callocSize(-1), 32 + 12);
    fill(kj_inpKMasi, KJ_INPKMASI_MEMNO,
         {masi(1, 1, {}), masi(1, 2, {}), masi(2, 1, {}), masi(0, 1, {}), masi(1, 3, {})});
    EXPECT_EQ(qor_GetKisoRyoikiTan_callocSize(0), 32);
    EXPECT_EQ(qor_GetKisoRyoikiTan_callocSize(2), 32);
    EXPECT_EQ(qor_GetKisoRyoikiTan_callocSize(1), 32 + 4 * 3);
    EXPECT_EQ(qor_GetKisoRyoikiTan_callocSize(-1), 32 + 4 * 3 + 12);
}

TEST_F(Kiso, ExtraThicknessLookup)
{
    fill(kj_inpKMasi, KJ_INPKMASI_MEMNO,
         {masi(1, 7, {}, 0), masi(1, 7, {}, 1), masi(2, 7, {}), masi(1, 8, {}), masi(1, 7, {}, 0)});
    std::vector<int> idx{99};
    EXPECT_EQ(qor_getKisoMasiIdx(1, 7, -1, idx), 0);
    EXPECT_EQ(idx, (std::vector<int>{0, 1, 4}));
    EXPECT_EQ(qor_getKisoMasiIdx(1, 7, 1, idx), 1);
    EXPECT_EQ(idx, (std::vector<int>{1}));
    EXPECT_EQ(qor_getKisoMasiIdx(1, 0, -1, idx), -1);  // selection 0 is none
    EXPECT_TRUE(idx.empty());
    EXPECT_EQ(qor_getKisoMasiIdx(0, 7, -1, idx), -1);
}

TEST_F(Kiso, AngleRounding)
{
    constexpr double deg = std::numbers::pi / 180;
    struct Row {
        double a;
        double want;
        int swap, quad;
    };
    const Row rows[] = {
        {0.7767, 90 * deg, 1, 1},         // 44.5 degrees: within 0.01 rad of the band
        {44.4 * deg, 0, 0, 0},
        {134 * deg, 90 * deg, 1, 1},
        {180 * deg, 180 * deg, 0, 2},
        {300 * deg, 270 * deg, 1, 3},
        {400 * deg, 0, 0, 0},             // not normalised
        {-45 * deg + 0.01, -90 * deg, 1, 3},  // upper bound of the band included
        {-45 * deg + 0.0101, 0, 0, 0},
        {-180 * deg, -180 * deg, 0, 2},
        {-300 * deg, -270 * deg, 1, 1},
    };
    for (const Row& r : rows) {
        int swap = -1, quad = -1;
        EXPECT_DOUBLE_EQ(qor_getMarumeKaku(r.a, &swap, &quad), r.want) << r.a;
        EXPECT_EQ(swap, r.swap) << r.a;
        EXPECT_EQ(quad, r.quad) << r.a;
        EXPECT_DOUBLE_EQ(qor_getMarumeKaku_Flag(r.a, &swap), r.want);
    }
}

class KisoC : public Kiso {
protected:
    void SetUp() override
    {
        Kiso::SetUp();
        fill(kj_KisoClist, KJ_KISOCLIST_MEMNO, {clist(10000, 6000), clist(0, 6000)});
        fill(kj_inphashira, KJ_INPHASHIRA_MEMNO, {column(0), column(5)});
        fill(kj_inpKMasi, KJ_INPKMASI_MEMNO, {masi(0, 5, {100, 0, 300, 0, 150})});
    }
};

TEST_F(KisoC, WithoutExtraThicknessTheOutlineIsTheRectangle)
{
    fill(kj_Kisoh, KJ_KISOH_MEMNO, {pad(0, 0, 100, 200, 0, 500, 0)});  // selection 0: none
    ZxPoint2d p[32], bare[32], lp[64];
    int starts[2], counts[2];
    QorKisoLoops loops{2, 0, starts, counts, lp};
    int n = 0, nb = 0;
    double add = -1;
    qor_getKisoCArea_Calc(0, p, &n, bare, &nb, &loops, 0, 100, 200, 0, &add);
    const Pts rect{{600, 500}, {600, -100}, {-400, -100}, {-400, 500}, {600, 500}};
    EXPECT_TRUE(same_points(pts(p, n), rect));
    EXPECT_TRUE(same_points(pts(bare, nb), rect));
    EXPECT_EQ(loops.count, 0);
    EXPECT_EQ(add, 0);
}

TEST_F(KisoC, ExtraThicknessMovesEachSideAndGivesLoops)
{
    fill(kj_Kisoh, KJ_KISOH_MEMNO, {pad(0, 0, 0, 0, 0, 500, 1)});
    ZxPoint2d p[32], bare[32], lp[64];
    int starts[2], counts[2];
    QorKisoLoops loops{2, 0, starts, counts, lp};
    int n = 0, nb = 0;
    double add = 0;
    qor_getKisoCArea_Calc(0, p, &n, bare, &nb, &loops, 0, 0, 0, 0, &add);
    // Right +100, left +300: a strip on each side.
    EXPECT_TRUE(same_points(pts(p, n), {{600, 300}, {600, -300}, {-800, -300}, {-800, 300}, {600, 300}}));
    EXPECT_EQ(add, 150);
    ASSERT_EQ(loops.count, 2);
    double area = 0;
    for (int l = 0; l < 2; ++l) area += cw_area(pts(lp + starts[l], counts[l]));
    EXPECT_NEAR(area, 400.0 * 600, 1e-6);

    // Mode 2 leaves the sides out but still reports the height added on top.
    add = 0;
    qor_getKisoCArea(0, p, &n, 2, &add);
    EXPECT_TRUE(same_points(pts(p, n), {{500, 300}, {500, -300}, {-500, -300}, {-500, 300}, {500, 300}}));
    EXPECT_EQ(add, 150);
}

TEST_F(KisoC, RoundedAngleTurnsTheRectangle)
{
    fill(kj_Kisoh, KJ_KISOH_MEMNO, {pad(0, 0, 0, 0, 0, 500, 0, 1.56)});
    ZxPoint2d p[32];
    int n = 0;
    double add = 0;
    qor_getKisoCArea(0, p, &n, 1, &add);  // 1.56 rad rounds to 90 degrees
    EXPECT_TRUE(same_points(pts(p, n), {{-300, 500}, {300, 500}, {300, -500}, {-300, -500}, {-300, 500}}));
}

TEST_F(KisoC, FailuresAndOtherKinds)
{
    fill(kj_Kisoh, KJ_KISOH_MEMNO,
         {pad(0, 1, 0, 0, 0, 500), pad(0, 9, 0, 0, 0, 500), beam(1, 0, {0, 0}, {1000, 0}, 0)});
    ZxPoint2d p[32];
    int n = 7;
    double add = 1;
    qor_getKisoCArea(0, p, &n, 0, &add);  // a size of 0
    EXPECT_EQ(n, -1);
    n = 7;
    qor_getKisoCArea(1, p, &n, 0, &add);  // a list entry beyond the list
    EXPECT_EQ(n, -1);
    n = 7;
    qor_getKisoCArea(2, p, &n, 0, &add);  // a foundation beam: count untouched
    EXPECT_EQ(n, 7);
    EXPECT_EQ(add, 0);
}

TEST_F(Kiso, FootingCornersChamferAndNotch)
{
    // 2000 x 1000 at (0, 0): top-left chamfer 100 x 50, top-right notch 200 x 100,
    // bottom-left chamfer with cuts of 0 (two coincident points), bottom-right square.
    fill(kj_KisoDlist, KJ_KISODLIST_MEMNO,
         {dlist(20000, 10000, {{1, 1000, 500}, {2, 2000, 1000}, {1, 0, 0}, {0, 0, 0}})});
    fill(kj_Kisoh, KJ_KISOH_MEMNO, {pad(2, 0, 0, 0, 0, 500, -1, std::numbers::pi / 2), pad(0, 0, 0, 0, 0, 1)});
    ZxPoint2d p[32];
    int n = 0;
    qor_getKisoDArea(0, p, &n, -1);
    const Pts want{{-1000, 450}, {-900, 500}, {800, 500},    {800, 400},
                   {1000, 400},  {1000, -500}, {-1000, -500}, {-1000, 450}};
    EXPECT_TRUE(same_points(pts(p, n), want));
    EXPECT_GT(cw_area(pts(p, n)), 0);  // clockwise

    qor_getKisoDArea(0, p, &n, 0);  // as stored: a quarter turn
    EXPECT_NEAR(p[0].x, -450, 1e-9);
    EXPECT_NEAR(p[0].y, -1000, 1e-9);

    qor_getKisoDArea(1, p, &n, 0);
    EXPECT_EQ(n, 0);
}

}  // namespace
