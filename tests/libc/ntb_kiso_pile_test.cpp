// Pile rows and positions of pile groups, and the web bars of foundation beams.
#include "tests/libc/ntb_kiso_support.h"

#include <algorithm>

namespace {

using namespace kisotest;

TEST(KisoPile, RowsByCountAndChoice)
{
    const int want[10][3] = {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 2, 0}, {1, 2, 0},
                             {3, 0, 0}, {2, 0, 0}, {3, 0, 0}, {2, 3, 0}, {3, 0, 0}};
    for (int n = 0; n < 10; ++n) {
        for (int c = 0; c < 3; ++c) EXPECT_EQ(qor_kiso_GetPRetu(n, c), want[n][c]) << n << " " << c;
    }
    EXPECT_EQ(qor_kiso_GetPRetu(10, 0), 0);
}

// Positions sorted by rows from the top, left to right, for comparison.
Pts layout(int n, int rows, int pata, double kank, double heri = 0, double* size = nullptr)
{
    ZxPoint2d pos[9];
    double sz[2] = {-1, -1};
    const int c = qor_kiso_GetPPos(n, rows, pata, heri, kank, sz, pos);
    if (size) {
        size[0] = sz[0];
        size[1] = sz[1];
    }
    return c > 0 ? pts(pos, c) : Pts{};
}

TEST(KisoPile, PositionsOfTheGroupShapes)
{
    const double k = 1000;
    const double h = k * std::sqrt(3.0) / 2;
    const double d = k * std::sqrt(2.0) / 2;
    EXPECT_TRUE(same_points(layout(4, 2, 0, k), {{-500, 500}, {500, 500}, {-500, -500}, {500, -500}}));
    EXPECT_TRUE(same_points(layout(4, 2, 1, k), {{0, 500}, {-1000, -500}, {0, -500}, {1000, -500}}));
    EXPECT_TRUE(same_points(layout(5, 3, 0, k), {{-d, d}, {d, d}, {0, 0}, {-d, -d}, {d, -d}}, 1e-9));
    EXPECT_TRUE(same_points(layout(3, 2, 0, k), {{0, h / 2}, {-500, -h / 2}, {500, -h / 2}}, 1e-9));
    EXPECT_TRUE(same_points(layout(3, 2, 1, k), {{-500, 500}, {-500, -500}, {500, -500}}));
    EXPECT_TRUE(same_points(layout(3, 2, 2, k), {{500, 500}, {-500, -500}, {500, -500}}));
    // 7 piles in rows of 2, 3 and 2; 8 in rows of 3, 2 and 3; rows sqrt(3)/2 apart.
    const Pts seven = layout(7, 3, 0, k);
    ASSERT_EQ(seven.size(), 7u);
    EXPECT_NEAR(seven[0].y, h, 1e-9);
    EXPECT_NEAR(seven[2].y, 0, 1e-9);
    EXPECT_NEAR(seven[5].y, -h, 1e-9);
    const Pts eight = layout(8, 3, 0, k);
    ASSERT_EQ(eight.size(), 8u);
    EXPECT_EQ(std::count_if(eight.begin(), eight.end(), [](const ZxPoint2d& p) { return std::fabs(p.y) < 1e-9; }), 2);
}

TEST(KisoPile, FootingSizeAndFailures)
{
    double size[2];
    EXPECT_TRUE(same_points(layout(1, 1, 0, 1000, 400, size), {{0, 0}}));
    EXPECT_EQ(size[0], 800);
    EXPECT_EQ(size[1], 800);
    layout(6, 2, 0, 1000, 400, size);
    EXPECT_EQ(size[0], 2800);
    EXPECT_EQ(size[1], 1800);
    ZxPoint2d pos[9];
    EXPECT_EQ(qor_kiso_GetPPos(0, 1, 0, 400, 1000, size, pos), 0);
    EXPECT_EQ(size[0], 0);
    EXPECT_EQ(qor_kiso_GetPPos(2, 0, 0, 400, 1000, size, pos), -1);
    EXPECT_EQ(qor_kiso_GetPPos(2, 3, 0, 400, 1000, size, pos), -1);
}

TEST_F(Kiso, WebBarsFromTheListOrTheSpec)
{
    T_kj_KisoGlist own = glist(10000, 4000);
    own.lcr[1].depth = 1200;
    own.nHaraHon = 3;
    own.nHaraKei = 13;
    T_kj_KisoGlist from_spec = glist(10000, 4000);
    const double depths[3] = {999.9, 999.8, 2500};
    for (int i = 0; i < 3; ++i) from_spec.lcr[i].depth = depths[i];
    fill(kj_KisoGlist, KJ_KISOGLIST_MEMNO, {own, from_spec});
    fill(kj_KisoNlist, KJ_KISONLIST_MEMNO, {from_spec});
    T_kj_KisoSpec spec{};
    const std::int16_t limits[4] = {600, 1000, 1500, 2000};
    const std::int16_t counts[5] = {2, 4, 5, 8, 10};
    for (int i = 0; i < 4; ++i) spec.nHaraLimit[i] = limits[i];
    for (int i = 0; i < 5; ++i) spec.nHaraCnt[i] = counts[i];
    fill(kj_KisoSpec, KJ_KISOSPEC_MEMNO, {spec});

    int hon = 0, kei = 0;
    double pitch = 0;
    EXPECT_EQ(qor_getKisoHaraKin(0, 0, 1, &hon, &kei, &pitch), 0);
    EXPECT_EQ(hon, 6);
    EXPECT_EQ(kei, 13);
    EXPECT_DOUBLE_EQ(pitch, 1200.0 / 4);
    struct Row {
        int flag, list, lcr;
        int hon;
        double pitch;
    };
    const Row rows[] = {
        {0, 1, 0, 4, 999.9 / 3},   // at the limit minus 0.1: past it, count 5
        {0, 1, 1, 4, 999.8 / 3},   // just below: 4
        {0, 1, 2, 10, 2500.0 / 6}, // above the last limit
        {1, 0, 0, 4, 999.9 / 3},   // the strip-footing list
    };
    for (const Row& r : rows) {
        EXPECT_EQ(qor_getKisoHaraKin(r.flag, r.list, r.lcr, &hon, &kei, &pitch), 0);
        EXPECT_EQ(hon, r.hon) << r.lcr;
        EXPECT_DOUBLE_EQ(pitch, r.pitch) << r.lcr;
    }
    EXPECT_EQ(qor_getKisoHaraKin(0, 5, 0, &hon, &kei, &pitch), -1);
    EXPECT_EQ(qor_getKisoHaraKin(0, 0, 3, &hon, &kei, &pitch), -1);
}

}  // namespace
