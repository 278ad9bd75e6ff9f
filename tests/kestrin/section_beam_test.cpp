#include "kestrin/KestrinInpMgrs.h"
#include "kestrin/KestrinSectionExtents.h"
#include "tests/support/test_support.h"

#include <vector>

TEST(SectionExtents, PairsByShapeClass)
{
    const double d[3] = {200.0, 100.0, 150.0};
    const struct {
        int flag, cls;
        double gap, first, second;
    } cases[] = {
        {0, 1, 0, 200, 100},   {1, 1, 0, 200, 150},  {1, 41, 0, 200, 150}, {0, 5, 0, 200, 100},
        {0, -9999, 0, 200, 100}, {0, 6, 0, 200, 200}, {0, 27, 0, 200, 200}, {0, 9, 10, 200, 210},
        {0, 43, 4, 200, 204},  {0, 14, 0, 0, 0},     {0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        double pair[2] = {-1, -1};
        GetSectionExtents(c.flag, c.cls, c.gap, d, pair);
        EXPECT_EQ(pair[0], c.first) << c.cls;
        EXPECT_EQ(pair[1], c.second) << c.cls;
    }
    double pair[2];
    GetSectionExtentsOf(1, 0, d, pair);
    EXPECT_EQ(pair[1], 100.0);
}

TEST(SectionExtents, SideExtentByParity)
{
    const double d[3] = {200.0, 100.0, 150.0};
    const struct {
        int side, cls, flag;
        double gap, expect;
    } cases[] = {
        {-1, 1, 0, 0, 100}, {-2, 1, 0, 0, 200}, {3, 60, 0, 0, 100}, {1, 6, 0, 0, 200},
        {0, 9, 0, 10, 410}, {1, 9, 0, 10, 100}, {0, 9, 1, 10, 200}, {1, 9, 1, 10, 210},
        {1, 12, 0, 2, 202}, {0, 14, 0, 0, 100}, {1, 14, 0, 0, 200}, {0, 26, 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetSectionSideExtent(c.side, c.cls, c.flag, c.gap, d), c.expect) << c.cls << "/" << c.side;
    }
}

TEST(BeamSortIndex, OrdersByRecordOrElementNumber)
{
    CKestrinBeamMgr m;
    for (int no : {5, 2, 9}) {
        CKestrinBeam b;
        m.AddRecord(b);
        m.GetAt(m.GetCount() - 1)->SetElementNo(no);
    }
    std::vector<int> list{42};
    const struct {
        int kind;
        std::vector<int> expect;
    } cases[] = {{0, {0, 1, 2}}, {1, {2, 1, 0}}, {2, {1, 0, 2}}, {3, {2, 0, 1}}};
    for (const auto& c : cases) {
        EXPECT_EQ(m.GetSortIndex(c.kind, list, false, false), 3) << c.kind;
        EXPECT_EQ(list, c.expect) << c.kind;
    }
    m.GetAt(0)->m_bDelRec = 1;
    m.GetAt(2)->m_bExcluded = 1;
    m.GetSortIndex(0, list, true, false);
    EXPECT_EQ(list, (std::vector<int>{1, 2}));
    m.GetSortIndex(0, list, false, true);
    EXPECT_EQ(list, (std::vector<int>{0, 1}));
    m.GetAt(1)->SetElementNo(5);  // ties keep record order
    m.GetSortIndex(2, list, false, false);
    EXPECT_EQ(list, (std::vector<int>{0, 1, 2}));
}

TEST(BeamEndBands, BandsAtTheSelectedEnds)
{
    CKestrinBeamSection section;
    section.m_dSizeA = 5.0;
    section.m_dSizeB = 2.0;  // half-width 1 + 5
    const ZxPoint2d p0{0, 0}, p1{100, 0}, p2{50, 20}, p3{200, 0};
    const struct {
        int gasyo, setgo, result;
        std::vector<double> centresX;
    } cases[] = {
        {0, 0, -1, {}},  {1, 0, 0, {100}},  {0, 1, 1, {0}},       {0, 2, 1, {100}},
        {1, 2, 2, {100, 200}}, {2, 1, 1, {0}}, {3, 0, -1, {}},
    };
    for (const auto& c : cases) {
        CKestrinBeam beam;
        beam.m_Data.gasyo = static_cast<std::int16_t>(c.gasyo);
        beam.m_Data.setgo = static_cast<std::int16_t>(c.setgo);
        beam.m_pRelated = &section;
        std::vector<CMoxGeLoop2d> loops(3);
        EXPECT_EQ(beam.MakeEndBands(p0, p1, p2, p3, loops), c.result) << c.gasyo << "/" << c.setgo;
        ASSERT_EQ(loops.size(), c.centresX.size());
        for (std::size_t i = 0; i < loops.size(); ++i) {
            ASSERT_EQ(loops[i].GetCount(), 5);
            double x0 = 0, y0 = 0, x2 = 0, y2 = 0;
            loops[i].GetAtXY(0, x0, y0);
            loops[i].GetAtXY(2, x2, y2);
            EXPECT_DOUBLE_EQ((x0 + x2) / 2, c.centresX[i]);
        }
    }

    // One band's outline: right side from the far end, clockwise, closed.
    CKestrinBeam beam;
    beam.m_pRelated = &section;
    CMoxGeLoop2d loop;
    ASSERT_TRUE(beam.MakeEndBand({10, 0}, {-1, 0}, loop));
    const std::vector<ZxPoint2d> expect{{15, -6}, {5, -6}, {5, 6}, {15, 6}, {15, -6}};
    ASSERT_EQ(loop.GetCount(), static_cast<int>(expect.size()));
    for (int i = 0; i < loop.GetCount(); ++i) {
        double x = 0, y = 0;
        loop.GetAtXY(i, x, y);
        EXPECT_DOUBLE_EQ(x, expect[static_cast<std::size_t>(i)].x) << i;
        EXPECT_DOUBLE_EQ(y, expect[static_cast<std::size_t>(i)].y) << i;
    }

    // An axis of 0.1 or less makes no band.
    CKestrinBeamSection thin;
    thin.m_dSizeA = 0.04;
    thin.m_dSizeB = 2.0;
    beam.m_pRelated = &thin;
    EXPECT_FALSE(beam.MakeEndBand({10, 0}, {1, 0}, loop));
    EXPECT_EQ(loop.GetCount(), 0);

    // Coincident p0 and p1 give no direction: no band (rather than NaN
    // corners), the result as for any selection.
    beam.m_pRelated = &section;
    beam.m_Data.gasyo = 1;
    beam.m_Data.setgo = 1;
    std::vector<CMoxGeLoop2d> none(2);
    EXPECT_EQ(beam.MakeEndBands(p0, p0, p2, p3, none), 2);
    EXPECT_TRUE(none.empty());
    beam.m_Data.gasyo = 0;
    beam.m_Data.setgo = 0;

    // Without a section object of the expected class nothing is made.
    CObject* wrong = RUNTIME_CLASS(CKestrinTouri)->CreateObject();
    beam.m_pRelated = wrong;
    EXPECT_FALSE(beam.MakeEndBand({10, 0}, {1, 0}, loop));
    EXPECT_EQ(loop.GetCount(), 0);
    delete wrong;
    beam.m_pRelated = nullptr;
    beam.m_Data.gasyo = 1;
    std::vector<CMoxGeLoop2d> loops;
    EXPECT_EQ(beam.MakeEndBands(p0, p1, p2, p3, loops), 0);
    EXPECT_TRUE(loops.empty());
}
