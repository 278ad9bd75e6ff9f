// Outlines of foundation beams and strip footings with their extra
// thickness, the members at their ends, and the increase and decrease areas
// under footings and strip-footing bases.
#include "tests/libc/ntb_kiso_support.h"

#include <algorithm>

namespace {

using namespace kisotest;

// Extent of a point list: x min, y min, x max, y max.
std::array<double, 4> extent(const Pts& p)
{
    std::array<double, 4> e{1e300, 1e300, -1e300, -1e300};
    for (const ZxPoint2d& q : p) {
        e[0] = std::min(e[0], q.x);
        e[1] = std::min(e[1], q.y);
        e[2] = std::max(e[2], q.x);
        e[3] = std::max(e[3], q.y);
    }
    return e;
}

TEST_F(Kiso, RectangleAroundACentreLineFollowsTheEndPlanes)
{
    const ZxPoint3d line[2] = {{0, 0, 0}, {1000, 0, 0}};
    const double r = std::sqrt(0.5);
    const ZxVector3d square[2] = {{1, 0, 0}, {1, 0, 0}};
    const ZxVector3d skew[2] = {{1, 0, 0}, {r, r, 0}};
    const ZxVector3d across[2] = {{1, 0, 0}, {0, 1, 0}};
    ZxPoint2d p[5];
    int n = 0;
    qor_getAreaFromLineVecWidth(line, square, 200, p, &n);
    EXPECT_TRUE(same_points(pts(p, n), {{0, 100}, {1000, 100}, {1000, -100}, {0, -100}, {0, 100}}));
    qor_getAreaFromLineVecWidth(line, skew, 200, p, &n);
    EXPECT_TRUE(same_points(pts(p, n), {{0, 100}, {900, 100}, {1100, -100}, {0, -100}, {0, 100}}));
    qor_getAreaFromLineVecWidth(line, across, 200, p, &n);  // the end plane holds the line
    EXPECT_EQ(n, -1);
}

class KisoG : public Kiso {
protected:
    void SetUp() override
    {
        Kiso::SetUp();
        fill(kj_KisoGlist, KJ_KISOGLIST_MEMNO, {glist(10000, 2000), glist(655, 2000)});
        fill(kj_KisoNlist, KJ_KISONLIST_MEMNO, {glist(10000, 1000, 10000, 4000)});
        fill(kj_inphari, KJ_INPHARI_MEMNO, {beam_input({0, 0}, {1000, 0}, 5)});
    }
    std::vector<KMasiGNInpRec> recs;
    std::vector<KMasiGNInpOverRec> over;
    ZxPoint2d p[64];
    int n = 0;
};

TEST_F(KisoG, BeamOutlineOfOtherKindsFails)
{
    fill(kj_Kisoh, KJ_KISOH_MEMNO,
         {pad(0, 0, 0, 0, 0, 1), pad(2, 0, 0, 0, 0, 1), beam(1, 0, {0, 0}, {1000, 0}, 0),
          beam(1, 7, {0, 0}, {1000, 0}, 0)});
    for (int k : {0, 1, 3}) {
        n = 5;
        qor_getKisoNGMotoArea(1, k, p, &n);
        EXPECT_EQ(n, -1) << k;
    }
    qor_getKisoNGMotoArea(1, 2, p, &n);  // no beam input: not widened
    EXPECT_TRUE(same_points(pts(p, n), {{0, 100}, {1000, 100}, {1000, -100}, {0, -100}, {0, 100}}));
}

TEST_F(KisoG, WholeLengthSideThicknessWidensTheOutline)
{
    fill(kj_inpKMasi, KJ_INPKMASI_MEMNO,
         {masi(1, 5, {100, 0, 0, 0, 0}), masi(1, 5, {0.0001, 0, 0.0001, 0, 0}), masi(2, 5, {300, 0, 0, 0, 0})});
    fill(kj_Kisoh, KJ_KISOH_MEMNO, {beam(1, 0, {0, 0}, {1000, 0}, 0, 0)});
    qor_getKisoNGMotoArea_Calc(1, 0, p, &n, recs, over);
    EXPECT_EQ(extent(pts(p, n)), (std::array<double, 4>{0, -100, 1000, 200}));
    EXPECT_NEAR(cw_area(pts(p, n)), 1000.0 * 300, 1e-6);
    ASSERT_EQ(recs.size(), 1u);  // the record of thicknesses 0.0001 is skipped; kind 2 is not a beam's
    const KMasiGNInpRec& r = recs[0];
    EXPECT_EQ(r.nMasiIdx, 0);
    EXPECT_EQ(r.nCntKisoGNMasip[0], 5);
    EXPECT_EQ(r.nCntKisoGNMasip[1] + r.nCntKisoGNMasip[2] + r.nCntKisoGNMasip[3], 0);
    EXPECT_TRUE(same_points(pts(r.poly[0], 5), {{0, 200}, {1000, 200}, {1000, 100}, {0, 100}, {0, 200}}));
    EXPECT_NEAR(r.dLength, 1000, 1e-9);
    EXPECT_TRUE(same_points(pts(r.facePt, 1), {{500, 200}}));
    EXPECT_TRUE(over.empty());

    qor_getKisoNGMotoArea(0, 0, p, &n);  // flag 0: the bare outline
    EXPECT_NEAR(cw_area(pts(p, n)), 1000.0 * 200, 1e-6);
}

TEST_F(KisoG, TopThicknessIsDroppedUnderATopAdjustment)
{
    fill(kj_inpKMasi, KJ_INPKMASI_MEMNO, {masi(1, 5, {0, 0, 50, 0, 0})});
    T_kj_Kisoh b = beam(1, 0, {0, 0}, {1000, 0}, 0, 0);
    fill(kj_Kisoh, KJ_KISOH_MEMNO, {b});
    qor_getKisoNGMotoArea_Calc(1, 0, p, &n, recs, over);
    ASSERT_EQ(recs.size(), 1u);
    EXPECT_EQ(recs[0].nCntKisoGNMasip[2], 5);
    EXPECT_NEAR(cw_area(pts(recs[0].poly[2], 5)), 1000.0 * 200, 1e-6);

    b.dTopHosei = 10;
    fill(kj_Kisoh, KJ_KISOH_MEMNO, {b});
    qor_getKisoNGMotoArea_Calc(1, 0, p, &n, recs, over);
    EXPECT_TRUE(recs.empty());
}

TEST_F(KisoG, PartialRangeAndItsOverlapWithABottomThickness)
{
    fill(kj_inpKMasi, KJ_INPKMASI_MEMNO,
         {masi(1, 5, {100, 0, 0, 0, 0}, 1, 200, 300), masi(1, 5, {0, 0, 0, 50, 0}),
          masi(1, 5, {0, 80, 0, 0, 0}, 1, -100, 300)});
    fill(kj_Kisoh, KJ_KISOH_MEMNO, {beam(1, 0, {0, 0}, {1000, 0}, 0, 0)});
    qor_getKisoNGMotoArea_Calc(1, 0, p, &n, recs, over);
    ASSERT_EQ(recs.size(), 3u);
    EXPECT_TRUE(same_points(pts(recs[0].poly[0], 5), {{200, 200}, {500, 200}, {500, 100}, {200, 100}, {200, 200}}));
    EXPECT_NEAR(recs[0].dLength, 300, 1e-9);
    // A range that starts before the beam is clamped to the beam's start.
    EXPECT_TRUE(same_points(pts(recs[2].poly[1], 5), {{0, -100}, {200, -100}, {200, -180}, {0, -180}, {0, -100}}));
    EXPECT_NEAR(cw_area(pts(p, n)), 1000.0 * 200 + 300 * 100 + 200 * 80, 1e-6);

    // Both side records run along the bottom thickness of record 1.
    ASSERT_EQ(over.size(), 2u);
    EXPECT_EQ(over[0].nSide, 0);
    EXPECT_EQ(over[0].nRec, 0);
    EXPECT_EQ(over[0].nSide2, 3);
    EXPECT_EQ(over[0].nRec2, 1);
    EXPECT_NEAR(over[0].dLength, 300, 1e-9);
    EXPECT_EQ(over[0].dAtu, 100);
    EXPECT_EQ(over[0].dAtu2, 50);
    EXPECT_TRUE(same_points(pts(over[0].poly, over[0].nCntKisoGNMasip_Over), pts(recs[0].poly[0], 5)));
    EXPECT_EQ(over[1].nRec, 2);
    EXPECT_EQ(over[1].nSide, 1);
    EXPECT_NEAR(over[1].dLength, 200, 1e-9);
}

TEST_F(KisoG, AttachedMemberOfABeamEnd)
{
    // Beam 0 ends at (1000, 0): a foundation beam span and a strip-footing span pass there.
    fill(kj_Kisoh, KJ_KISOH_MEMNO,
         {beam(1, 0, {0, 0}, {1000, 0}, 0), beam(1, 0, {1000, -600}, {1000, 600}, 0),
          beam(3, 0, {1000, -500}, {1000, 500}, 0), beam(1, 0, {1000, -900}, {1000, 900}, 0),
          pad(0, 0, 0, 0, 0, 1), pad(2, 0, 0, 0, 0, 1)});
    int t = 0;
    qor_getKisoGToriIdx(0, 0, 1000, 0, &t);
    EXPECT_EQ(t, 2);  // the strip footing, although a beam comes first
    qor_getKisoGToriIdx(2, 0, 1000, 0, &t);
    EXPECT_EQ(t, 0);  // only beams (0 ends there, 1 and 3 pass through): the first
    qor_getKisoGToriIdx(0, 0, 0, 0, &t);
    EXPECT_EQ(t, 4);  // mode 0: the column foundation at the start
    qor_getKisoGToriIdx(0, 1, 0, 0, &t);
    EXPECT_EQ(t, 5);  // mode 1: the footing
    qor_getKisoGToriIdx(0, 0, 500, 500, &t);
    EXPECT_EQ(t, -1);
}

TEST_F(KisoG, BeamOutlineCutByItsEndMembers)
{
    fill(kj_KisoClist, KJ_KISOCLIST_MEMNO, {clist(6000, 6000)});
    fill(kj_Kisoh, KJ_KISOH_MEMNO, {beam(1, 0, {0, 0}, {3000, 0}, 0), pad(0, 0, 0, 0, 0, 1)});
    ZxPoint2d o0[64], o1[64];
    int c0 = -1, c1 = -1, t0 = -2, t1 = -2;
    qor_getKisoGArea_GetTanbuInfo(0, p, &n, o0, o1, &c0, &c1, &t0, &t1);
    EXPECT_EQ(extent(pts(p, n)), (std::array<double, 4>{300, -100, 3000, 100}));
    EXPECT_EQ(t0, 1);
    EXPECT_EQ(t1, -1);
    EXPECT_NEAR(cw_area(pts(o0, c0)), 300.0 * 200, 1e-6);
    EXPECT_EQ(c1, 0);

    fill(kj_Kisoh, KJ_KISOH_MEMNO, {beam(1, 0, {0, 0}, {3000, 0}, 0)});  // nothing at either end
    qor_getKisoGArea_GetTanbuInfo(0, p, &n, o0, o1, &c0, &c1, &t0, &t1);
    EXPECT_TRUE(same_points(pts(p, n), {{0, 100}, {3000, 100}, {3000, -100}, {0, -100}, {0, 100}}));
    EXPECT_EQ(c0 + c1, 0);
    EXPECT_EQ(t0 + t1, -2);
}

class Zogen : public KisoG {
protected:
    void SetUp() override
    {
        KisoG::SetUp();
        fill(kj_KisoDlist, KJ_KISODLIST_MEMNO, {dlist(10000, 10000)});
    }
    // Areas of beam 0 in mode m.
    int areas(int m, int beam_index = 0)
    {
        const int nk = ntb_kiso_count(kj_Kisoh, KJ_KISOH_MEMNO);
        const int cap = qor_GetKisoRyoikiTan_callocSize(1);
        const auto a = static_cast<std::size_t>(2 * nk + 2);
        starts.assign(a, 0);
        counts.assign(a, 0);
        producers.assign(a, -1);
        heights.assign(a, 0);
        apts.assign(a * static_cast<std::size_t>(cap), ZxPoint2d{});
        int na = 0;
        qor_getKisoGZogenArea(m, beam_index, {&na, starts.data(), counts.data(), apts.data(), heights.data(),
                                              producers.data()});
        return na;
    }
    Pts area(int m) const
    {
        const auto i = static_cast<std::size_t>(m);
        return pts(apts.data() + starts[i], counts[i]);
    }
    std::vector<int> starts, counts, producers;
    std::vector<double> heights;
    std::vector<ZxPoint2d> apts;
};

TEST_F(Zogen, FootingUnderTheBeamEnd)
{
    struct Row {
        double centre;  // beam centre level; the beam is 1000 deep, the footing 0 to 500
        int areas;
        double height;
    };
    const Row rows[] = {
        {700, 1, -300},     // sinks 300 into the footing
        {1200, 1, 200},     // stops 200 above it
        {1000.05, 0, 0},    // its bottom within 0.1 of the footing top
    };
    for (const Row& r : rows) {
        fill(kj_Kisoh, KJ_KISOH_MEMNO, {beam(1, 0, {0, 0}, {3000, 0}, r.centre), pad(2, 0, 0, 0, 0, 500)});
        ASSERT_EQ(areas(0), r.areas) << r.centre;
        if (r.areas == 0) continue;
        EXPECT_NEAR(heights[0], r.height, 1e-9);
        EXPECT_EQ(producers[0], 1);
        EXPECT_EQ(extent(area(0)), (std::array<double, 4>{0, -100, 500, 100}));
    }
    fill(kj_Kisoh, KJ_KISOH_MEMNO, {beam(1, 0, {0, 0}, {3000, 0}, 700)});
    EXPECT_EQ(areas(0), 0);
    fill(kj_Kisoh, KJ_KISOH_MEMNO, {pad(2, 0, 0, 0, 0, 500)});
    EXPECT_EQ(areas(0), -1);  // not a foundation beam
}

TEST_F(Zogen, HeightUsesWholeMillimetresOfTheDepth)
{
    // Depth 655 tenths: half 32, full 65. Top 32 over a footing top of -100.
    fill(kj_Kisoh, KJ_KISOH_MEMNO, {beam(1, 1, {0, 0}, {3000, 0}, 0), pad(2, 0, 0, 0, -600, -100)});
    double h = 0;
    qor_getKisoGZogenArea_Height(0, 0, 1, &h);
    EXPECT_DOUBLE_EQ(h, 32 + 100 - 65);
    qor_getKisoGZogenArea_Height(0, -1, 1, &h);
    EXPECT_EQ(h, 0);
}

TEST_F(Zogen, AttachmentKindSuppressesTheIncrease)
{
    T_kj_Kisoh b = beam(1, 0, {0, 0}, {3000, 0}, 1200);
    b.nToriKind[0] = 1;
    fill(kj_Kisoh, KJ_KISOH_MEMNO, {b, pad(2, 0, 0, 0, 0, 500)});
    EXPECT_EQ(areas(0), 1);
    EXPECT_EQ(areas(1), 0);
    b.nToriKind[0] = 2;
    fill(kj_Kisoh, KJ_KISOH_MEMNO, {b, pad(2, 0, 0, 0, 0, 500)});
    EXPECT_EQ(areas(0), 0);
}

TEST_F(Zogen, BottomThicknessDeepensOrGivesWayToTheArea)
{
    // A bottom thickness along the whole beam is larger than the area: the
    // area goes 50 deeper.
    fill(kj_inpKMasi, KJ_INPKMASI_MEMNO, {masi(1, 5, {0, 0, 0, 50, 0})});
    fill(kj_Kisoh, KJ_KISOH_MEMNO, {beam(1, 0, {0, 0}, {3000, 0}, 700, 0), pad(2, 0, 0, 0, 0, 500)});
    ASSERT_EQ(areas(0), 1);
    EXPECT_NEAR(heights[0], -350, 1e-9);
    qor_getKisoGNMasi_Inp(0, recs, over);
    ASSERT_EQ(recs.size(), 1u);
    EXPECT_EQ(recs[0].nCntKisoGNMasip[3], 5);

    // One that covers just the area gives way: the record loses its bottom
    // thickness and the side thickness over it loses its overlap.
    fill(kj_inpKMasi, KJ_INPKMASI_MEMNO, {masi(1, 5, {0, 0, 0, 50, 0}, 1, 0, 500), masi(1, 5, {100, 0, 0, 0, 0}, 1, 0, 500)});
    ASSERT_EQ(areas(0), 1);
    EXPECT_NEAR(heights[0], -300, 1e-9);
    qor_getKisoGNMasi_Inp(0, recs, over);
    ASSERT_EQ(recs.size(), 2u);
    EXPECT_EQ(recs[0].nCntKisoGNMasip[3], 0);
    EXPECT_EQ(recs[0].dAtu[3], 0);
    ASSERT_EQ(over.size(), 1u);
    EXPECT_EQ(over[0].nRec2, 0);
    EXPECT_EQ(over[0].nCntKisoGNMasip_Over, 0);
    EXPECT_EQ(over[0].dLength, 0);
    qor_getKisoNGMotoArea_Calc(1, 0, p, &n, recs, over);  // without the areas the overlap stands
    ASSERT_EQ(over.size(), 1u);
    EXPECT_EQ(over[0].nCntKisoGNMasip_Over, 5);
}

TEST_F(Zogen, StripFootingsOnlyWhereNoFootingMeetsTheEnd)
{
    // Footing at the start; strip footings through the start (2) and the end (3),
    // bases 400 high centred at 100 (top 300) under a beam bottom at 200.
    fill(kj_Kisoh, KJ_KISOH_MEMNO,
         {beam(1, 0, {0, 0}, {3000, 0}, 700), pad(2, 0, 0, 0, -500, 0), beam(3, 0, {0, -2000}, {0, 2000}, 100),
          beam(3, 0, {3000, -2000}, {3000, 2000}, 100)});
    const int na = areas(0);
    std::vector<int> by;
    for (int m = 0; m < na; ++m) by.push_back(producers[static_cast<std::size_t>(m)]);
    ASSERT_EQ(by, (std::vector<int>{1, 3}));
    EXPECT_NEAR(heights[1], -100, 1e-9);

    std::vector<int> s(6), c(6), pr(6);
    std::vector<double> hs(6);
    std::vector<ZxPoint2d> q(6 * 32);
    int nm = -1;
    EXPECT_EQ(qor_getMashiuti(0, 3, {&nm, s.data(), c.data(), q.data(), hs.data(), pr.data()}), 0);
    ASSERT_EQ(nm, 1);
    EXPECT_NEAR(hs[0], -100, 1e-9);
    EXPECT_TRUE(same_points(pts(q.data() + s[0], c[0]), area(1)));
}

}  // namespace
