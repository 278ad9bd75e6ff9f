// Rib edge welds: one edge against the flanges and the web, and the six
// edges of a rib by its direction and fix flags.
#include "libc/ntb/qor_ntb_beamaux.h"

#include "tests/libc/ntb_support.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using ntbtest::fill;

// Grooves (1-based): 1 a fillet without gap, 2 a groove weld 6 mm / 35
// degrees, 3 a fillet with 2 mm, 4 a groove weld 7 mm / 45 degrees.
T_kj_kaisaki groove(int ycode, double g, int ksd)
{
    T_kj_kaisaki k{};
    k.ycode = static_cast<std::int16_t>(ycode);
    k.g[0] = g;
    k.ksd = static_cast<std::int16_t>(ksd);
    return k;
}

class RibWeld : public ::testing::Test {
protected:
    void SetUp() override
    {
        job.load(ntbtest::group_registry(4));
        job.mas(MAS_YOUSETSU_MEMNO, 3, 3);
        ntbtest::empty_tables();
        ASSERT_TRUE(mas_yousetsu.assign_zero(3));
        for (std::size_t i = 0; i < 3; ++i) mas_yousetsu[i].stype = 2;  // a fixed gap
        mas_kanri[MAS_YOUSETSU_MEMNO].yuk = 3;
        fill(kj_kaisaki, inp_kanri, KJ_KAISAKI_MEMNO,
             {groove(1, 0, 0), groove(3, 6, 35), groove(1, 2, 0), groove(3, 7, 45)});
        places({{25, 1}, {26, 3}, {47, 4}, {48, 3}, {49, 2}, {50, 2}});
    }
    // Weld place p uses groove g.
    void places(std::initializer_list<std::pair<int, int>> use)
    {
        std::vector<T_kj_yousetsu> apps(50);
        for (auto [p, g] : use) apps[static_cast<std::size_t>(p - 1)].rpoint[0] = static_cast<std::int16_t>(g);
        fill(kj_yousetsu, inp_kanri, KJ_YOUSETSU_MEMNO, apps);
    }
    ntbtest::Masters job;
    const double clear[3] = {1.5, 2.5, 3.5};
};

TEST_F(RibWeld, OneEdgeAgainstFlangesAndWeb)
{
    struct Case {
        const char* what;
        int fln, web, rev;
        int rtkno;
        double gap, ang;
        int ryno;
    } cases[] = {
        {"a fixed flange with a groove weld decides alone", 1, 1, 1, 49, 6, 35, 3},
        {"the web", 0, 1, 1, 47, 7, 45, 3},
        {"the opposite flange", 0, 0, 1, 48, 2, 0, 1},
        {"nothing fixed: place 25 without gap takes clear[0]", 0, 0, 0, 25, 1.5, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int ryno = 9, rtkno = 9;
        double gap = 9, ang = 9;
        EXPECT_EQ(qor_Hrib_HenInfoFlange(c.fln, c.web, c.rev, clear, 12, &ryno, &rtkno, &gap, &ang), 0);
        EXPECT_EQ(rtkno, c.rtkno);
        EXPECT_DOUBLE_EQ(gap, c.gap);
        EXPECT_DOUBLE_EQ(ang, c.ang);
        EXPECT_EQ(ryno, c.ryno);
    }
    // A fillet at place 49: the web's place 47 wins.
    places({{25, 1}, {47, 4}, {48, 3}, {49, 3}});
    int ryno = 0, rtkno = 0;
    double gap = 0, ang = 0;
    qor_Hrib_HenInfoFlange(1, 1, 0, clear, 12, &ryno, &rtkno, &gap, &ang);
    EXPECT_EQ(rtkno, 47);
    EXPECT_EQ(ryno, 3);
    // Without a weld record the place's gap is absent: clear[2].
    places({});
    qor_Hrib_HenInfoFlange(0, 1, 0, clear, 12, &ryno, &rtkno, &gap, &ang);
    EXPECT_EQ(rtkno, 25);  // code 0 falls through to place 25
    EXPECT_DOUBLE_EQ(gap, 1.5);
}

struct Edges {
    int rtkno[9];
    double gap[9], ang[9];
};

TEST_F(RibWeld, CaseAFixedRib)
{
    const int sub[2] = {0, 1}, fix[4] = {1, 0, 0, 0};
    Edges e{};
    EXPECT_EQ(qor_Hrib_HenInfo(0, 0, sub, fix, clear, 12, e.rtkno, e.gap, e.ang), 0);
    EXPECT_EQ(e.rtkno[0], 50);
    EXPECT_EQ(e.rtkno[1], 50);
    EXPECT_DOUBLE_EQ(e.gap[0], 6);
    // Edge 2: (fixflg[3], fixflg[0]) = (0, 1): the opposite flange, place 48.
    EXPECT_EQ(e.rtkno[2], 48);
    // Edge 5: (1, 0): the fixed flange with its groove weld.
    EXPECT_EQ(e.rtkno[5], 49);
    for (int k : {3, 4}) {
        EXPECT_EQ(e.rtkno[k], -1);
        EXPECT_DOUBLE_EQ(e.gap[k], 2.5);
    }
    // Not fixed: places 26 and 25.
    const int loose[4] = {0, 1, 1, 0};
    qor_Hrib_HenInfo(0, 0, sub, loose, clear, 12, e.rtkno, e.gap, e.ang);
    EXPECT_EQ(e.rtkno[0], 26);
    EXPECT_DOUBLE_EQ(e.gap[0], 2);
    EXPECT_EQ(e.rtkno[2], 25);
    EXPECT_DOUBLE_EQ(e.gap[2], 1.5);
    EXPECT_EQ(e.rtkno[8], 0);
}

TEST_F(RibWeld, CaseBFreeRibGapsByDirection)
{
    const int sub[2] = {0, 0};
    struct Case {
        int hoko, cg;
        double g1, g3;
    } cases[] = {{0, 0, 0, 1.5}, {0, 1, 1.5, 3.5}, {2, 1, 3.5, 1.5}};
    for (const Case& c : cases) {
        // A fix the direction does not look at: fixflg[2] for 0 and 1, fixflg[0] for 2 and 3.
        const int f[4] = {c.hoko / 2, 0, 1 - c.hoko / 2, 0};
        Edges e{};
        qor_Hrib_HenInfo(c.cg, c.hoko, sub, f, clear, 12, e.rtkno, e.gap, e.ang);
        EXPECT_EQ(e.rtkno[0], 26);
        EXPECT_EQ(e.rtkno[1], 25);
        EXPECT_DOUBLE_EQ(e.gap[1], c.g1);
        EXPECT_DOUBLE_EQ(e.gap[3], c.g3);
        EXPECT_EQ(e.rtkno[2], -1);
        // Edges 4 and 5 are never set in case B.
        EXPECT_EQ(e.rtkno[4], 0);
        EXPECT_EQ(e.rtkno[5], 0);
    }
}

TEST_F(RibWeld, CaseBBoundRibWithoutGapsTakesClear2)
{
    // No gaps at any place: both flange edges come out at 0, so edge 3 (direction 0) takes clear[2].
    std::vector<T_kj_kaisaki> none = {groove(1, 0, 0)};
    fill(kj_kaisaki, inp_kanri, KJ_KAISAKI_MEMNO, none);
    places({{25, 1}, {47, 1}, {48, 1}, {49, 1}, {50, 1}});
    const int sub[2] = {0, 0}, fix[4] = {1, 0, 0, 0};
    Edges e{};
    qor_Hrib_HenInfo(0, 1, sub, fix, clear, 12, e.rtkno, e.gap, e.ang);
    EXPECT_EQ(e.rtkno[0], 50);
    EXPECT_EQ(e.rtkno[1], 47);  // (fixflg[3], fixflg[0], fixflg[1]): the web
    EXPECT_DOUBLE_EQ(e.gap[1], 0);
    EXPECT_DOUBLE_EQ(e.gap[3], 3.5);
}

}  // namespace
