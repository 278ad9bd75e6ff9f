// Slab loops of floor parts cut by foundations, their extra thickness and
// low walls; the stores that keep them; the loop limit and its warning.
#include "tests/libc/libc_test.h"
#include "tests/libc/ntb_kiso_support.h"

#include "libc/etc/qor_etc.h"

namespace {

using namespace kisotest;

// A floor of kind `type` over the 6000 square, counter-clockwise as entered,
// slab list 0 in part 0 at level 0.
T_kj_inpyuka floor_rec(int type = 2, int list0 = 0, int list1 = -1)
{
    T_kj_inpyuka y{};
    y.fdflg = static_cast<std::int16_t>(type);
    const double p[5][2] = {{0, 0}, {6000, 0}, {6000, 6000}, {0, 6000}, {0, 0}};
    y.nloop = 5;
    for (int i = 0; i < 5; ++i) KISO_SET3(y.jloop[i], p[i][0], p[i][1], 0);
    y.slablistp = static_cast<std::int16_t>(list0);
    y.set_slablistp2(static_cast<std::int16_t>(list1));
    y.level = 0;
    y.level2 = -1000;
    return y;
}

T_kj_slablist slablist(int thick)
{
    T_kj_slablist l{};
    l.wsize[1] = static_cast<std::int16_t>(thick);
    return l;
}

class Slab : public libctest::LibcTest {
protected:
    void SetUp() override
    {
        ntbtest::empty_tables();
        fill(kj_slablist, KJ_SLABLIST_MEMNO, {slablist(1500)});  // 150 thick: from 0 down to -150
        fill(kj_KisoGlist, KJ_KISOGLIST_MEMNO, {glist(10000, 2000)});
        fill(kj_KisoNlist, KJ_KISONLIST_MEMNO, {glist(10000, 2000, 10000, 4000)});
        fill(kj_KisoClist, KJ_KISOCLIST_MEMNO, {clist(10000, 10000)});
        fill(kj_inpyuka, KJ_INPYUKA_MEMNO, {floor_rec()});
    }
    // The loops of floor 0, part `part`.
    int run(int part = 0, int errflag = 0)
    {
        cap = qor_GetKisoRyoikiTan_callocSize(-1);
        const auto c = static_cast<std::size_t>(cap);
        loops.assign(kSlabLoopMax * c, ZxPoint2d{});
        counts.assign(kSlabLoopMax, 0);
        rect.assign(kSlabLoopMax, {});
        kiri.assign(16 * c, ZxPoint2d{});
        kiri_counts.assign(16, 0);
        nKiri = 16;
        const int r = qor_getSlabArea(0, part, errflag, 1, out());
        return r;
    }
    QorSlabLoops out()
    {
        return QorSlabLoops{&nLoop, counts.data(), loops.data(), reinterpret_cast<double(*)[4]>(rect.data()),
                            &nKiri, kiri_counts.data(), kiri.data()};
    }
    Pts loop(int i) const { return pts(loops.data() + static_cast<std::size_t>(i * cap), counts[static_cast<std::size_t>(i)]); }
    int cap = 0, nLoop = -1, nKiri = 0;
    std::vector<ZxPoint2d> loops, kiri;
    std::vector<int> counts, kiri_counts;
    std::vector<std::array<double, 4>> rect;
};

TEST_F(Slab, PartWithoutListEntryHasNoLoops)
{
    EXPECT_EQ(run(1), 0);
    EXPECT_EQ(nLoop, 0);
    EXPECT_EQ(nKiri, 0);
}

TEST_F(Slab, MembersOutsideTheSlabHeightLeaveItWhole)
{
    // A beam whose top is the slab bottom (the 0.1 band counts as apart), and
    // a column foundation wholly inside the slab (a hole is not cut).
    fill(kj_Kisoh, KJ_KISOH_MEMNO,
         {beam(1, 0, {3000, -1000}, {3000, 7000}, -650), pad(0, 0, 3000, 3000, -1000, 0)});
    EXPECT_EQ(run(), 0);
    ASSERT_EQ(nLoop, 1);
    EXPECT_TRUE(same_points(loop(0), {{0, 0}, {0, 6000}, {6000, 6000}, {6000, 0}, {0, 0}}));  // clockwise
    EXPECT_EQ(rect[0], (std::array<double, 4>{0, 0, 6000, 6000}));
    ASSERT_EQ(nKiri, 1);  // the column foundation overlaps the slab's height
    EXPECT_NEAR(cw_area(pts(kiri.data(), kiri_counts[0])), 1000.0 * 1000, 1e-6);
}

TEST_F(Slab, BeamAcrossSplitsTheSlab)
{
    fill(kj_Kisoh, KJ_KISOH_MEMNO, {beam(1, 0, {3000, -1000}, {3000, 7000}, -500)});
    EXPECT_EQ(run(), 0);
    ASSERT_EQ(nLoop, 2);
    std::vector<std::array<double, 4>> got(rect.begin(), rect.begin() + 2);
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got[0], (std::array<double, 4>{0, 0, 2900, 6000}));
    EXPECT_EQ(got[1], (std::array<double, 4>{3100, 0, 6000, 6000}));
    EXPECT_GT(cw_area(loop(0)), 0);
    EXPECT_GT(cw_area(loop(1)), 0);
}

TEST_F(Slab, StripFootingCutsWithItsBeamAndItsBase)
{
    struct Row {
        double centre;  // beam from centre - 500 to centre + 500; base from centre - 500, 400 high
        double gap;     // half the width of the cut
    };
    for (const Row& r : {Row{-300, 100}, Row{100, 500}}) {
        fill(kj_Kisoh, KJ_KISOH_MEMNO, {beam(3, 0, {3000, -1000}, {3000, 7000}, r.centre)});
        EXPECT_EQ(run(), 0);
        ASSERT_EQ(nLoop, 2) << r.centre;
        const double xmax = std::min(rect[0][2], rect[1][2]);
        EXPECT_NEAR(xmax, 3000 - r.gap, 1e-9) << r.centre;
    }
}

TEST_F(Slab, ExtraThicknessUnderTheBeamCutsToo)
{
    // The beam stops at -150 (the slab bottom); its bottom thickness does not
    // reach the slab, its top thickness of 100 on a beam stopping at -200 does.
    fill(kj_inphari, KJ_INPHARI_MEMNO, {beam_input({3000, -1000}, {3000, 7000}, 5)});
    fill(kj_inpKMasi, KJ_INPKMASI_MEMNO, {masi(1, 5, {0, 0, 100, 0, 0}, 1, 1000, 2000)});
    fill(kj_Kisoh, KJ_KISOH_MEMNO, {beam(1, 0, {3000, -1000}, {3000, 7000}, -700, 0)});
    EXPECT_EQ(run(), 0);
    ASSERT_EQ(nLoop, 1);
    EXPECT_NEAR(cw_area(loop(0)), 6000.0 * 6000 - 200.0 * 2000, 1e-6);
    ASSERT_EQ(nKiri, 1);  // the thickness, not the beam
    EXPECT_NEAR(cw_area(pts(kiri.data(), kiri_counts[0])), 200.0 * 2000, 1e-6);
}

TEST_F(Slab, LowWallCutsTheSlabEdge)
{
    fill(kj_walllist, KJ_WALLLIST_MEMNO, {walllist(6000, 2000)});
    fill(kj_inpwall, KJ_INPWALL_MEMNO, {wall({0, 0}, {6000, 0}, -500)});
    EXPECT_EQ(run(), 0);
    ASSERT_EQ(nLoop, 1);
    EXPECT_EQ(rect[0], (std::array<double, 4>{0, 100, 6000, 6000}));
}

TEST_F(Slab, EdgeAlongAWallOnItsSupportingBeamMovesToTheWallFace)
{
    // The beam under the slab edge y = 0 carries this floor; the wall on it
    // stops short of the corners, above the slab.
    fill(kj_walllist, KJ_WALLLIST_MEMNO, {walllist(6000, 2000)});
    fill(kj_inpwall, KJ_INPWALL_MEMNO, {wall({1000, 0}, {5000, 0}, 0)});
    T_kj_Kisoh b = beam(1, 0, {0, 0}, {6000, 0}, -650);
    b.nYukap = 0;
    b.nYukaPart = 0;
    b.nTopHoseiKind = 1;
    fill(kj_Kisoh, KJ_KISOH_MEMNO, {b});
    EXPECT_EQ(run(), 0);
    ASSERT_EQ(nLoop, 1);
    EXPECT_EQ(rect[0], (std::array<double, 4>{0, 100, 6000, 6000}));

    b.nYukap = 3;  // another floor's beam: its top (-150) is the slab bottom, so it still counts
    fill(kj_Kisoh, KJ_KISOH_MEMNO, {b});
    run();
    EXPECT_EQ(rect[0], (std::array<double, 4>{0, 100, 6000, 6000}));
    b.nTopHoseiKind = 0;  // not supporting a floor
    fill(kj_Kisoh, KJ_KISOH_MEMNO, {b});
    run();
    EXPECT_EQ(rect[0], (std::array<double, 4>{0, 0, 6000, 6000}));
}

TEST_F(Slab, LoopLimitRefusesTheCut)
{
    // Loop 0 split in two while 100 loops are held.
    cap = 32;
    std::vector<ZxPoint2d> lp(static_cast<std::size_t>(kSlabLoopMax * cap));
    std::vector<int> cn(kSlabLoopMax, 5);
    const ZxPoint2d sq[5] = {{0, 0}, {0, 100}, {100, 100}, {100, 0}, {0, 0}};
    for (int i = 0; i < kSlabLoopMax; ++i) std::copy(sq, sq + 5, lp.begin() + i * cap);
    const ZxPoint2d bar[5] = {{40, -10}, {40, 110}, {60, 110}, {60, -10}, {40, -10}};
    int n = kSlabLoopMax;
    EXPECT_EQ(qor_getSlabArea_Kiri(cap, &n, cn.data(), lp.data(), 0, 5, bar), -2);
    EXPECT_EQ(n, kSlabLoopMax);
    n = kSlabLoopMax - 1;
    EXPECT_EQ(qor_getSlabArea_Kiri(cap, &n, cn.data(), lp.data(), 0, 5, bar), 1);
    EXPECT_EQ(n, kSlabLoopMax);
    // A member covering a loop removes it: a loop disappeared.
    const ZxPoint2d all[5] = {{-10, -10}, {-10, 110}, {110, 110}, {110, -10}, {-10, -10}};
    EXPECT_EQ(qor_getSlabArea_Kiri(cap, &n, cn.data(), lp.data(), 3, 5, all), 3);
    EXPECT_EQ(n, kSlabLoopMax - 1);
}

TEST_F(Slab, HundredAndFirstLoopWritesOneWarning)
{
    qortest::EnvGuard wk("QOR_WKINP", work.path());
    qor_initworkpath();
    qor_error_member("INIT_ERROR_FILE", "WARNING_LOG.buhc", 0, 0, 0);
    // 100 beams 10 wide across a slab 100 x 10100: 101 strips, the last cut refused.
    T_kj_inpyuka y = floor_rec();
    const double p[5][2] = {{0, 0}, {10100, 0}, {10100, 100}, {0, 100}, {0, 0}};
    for (int i = 0; i < 5; ++i) KISO_SET3(y.jloop[i], p[i][0], p[i][1], 0);
    fill(kj_inpyuka, KJ_INPYUKA_MEMNO, {y});
    fill(kj_KisoGlist, KJ_KISOGLIST_MEMNO, {glist(10000, 100)});
    std::vector<T_kj_Kisoh> beams;
    for (int i = 0; i < 100; ++i) {
        const double x = 100 + 100.0 * i + 5;
        beams.push_back(beam(1, 0, {x, -100}, {x, 200}, -500));
    }
    fill(kj_Kisoh, KJ_KISOH_MEMNO, beams);
    EXPECT_EQ(run(0, 1), 2);
    EXPECT_EQ(nLoop, kSlabLoopMax);
    const std::string list = qortest::read_bytes(work.file("WARNING_LOG.buhc"));
    const std::string line = std::string("床     000000 ") +
                             "スラブと重なる基礎部材（地中梁・布基礎等）によるスラブの分割回数が多すぎます。"
                             "スラブの配置範囲を小さくして下さい [Ｗ１**] qor_getSlabArea";
    EXPECT_NE(list.find(line), std::string::npos) << libctest::utf8(list);
    EXPECT_EQ(list.find(line), list.rfind(line));
}

TEST_F(Slab, StoresKeepEveryFloorPart)
{
    // Floor 0 (pit, both parts), floor 1 an ordinary floor (no slab), floor 2
    // split by the beam. Part 1 of floor 0 lies at -1000 and meets the column foundations.
    T_kj_inpyuka split = floor_rec();
    fill(kj_inpyuka, KJ_INPYUKA_MEMNO, {floor_rec(2, 0, 0), floor_rec(1), split});
    fill(kj_Kisoh, KJ_KISOH_MEMNO,
         {beam(1, 0, {3000, -1000}, {3000, 7000}, -500), pad(0, 0, 0, 0, -1500, -900), pad(0, 0, 6000, 0, -1500, -900),
          pad(0, 0, 6000, 6000, -1500, -900)});
    qor_getSlabArea_Make(0);
    ASSERT_EQ(gm_SlabBunData.size(), 3u);
    run();  // for the buffers
    EXPECT_EQ(qor_getSlabArea_Get(0, 0, 1, out()), 0);
    EXPECT_EQ(nLoop, 2);
    EXPECT_EQ(nKiri, 1);
    nKiri = 16;
    EXPECT_EQ(qor_getSlabArea_Get(0, 1, 1, out()), 0);
    EXPECT_EQ(nLoop, 1);
    ASSERT_EQ(nKiri, 3);  // the three column foundations, in order
    const double xs[3] = {0, 6000, 6000};
    for (int i = 0; i < 3; ++i) {
        const Pts k = pts(kiri.data() + i * cap, kiri_counts[static_cast<std::size_t>(i)]);
        double cx = 0;
        for (std::size_t j = 0; j + 1 < k.size(); ++j) cx += k[j].x / static_cast<double>(k.size() - 1);
        EXPECT_NEAR(cx, xs[i], 1e-9) << i;
    }
    EXPECT_NEAR(cw_area(loop(0)), 6000.0 * 6000 - 3 * 500.0 * 500, 1e-6);
    EXPECT_EQ(qor_getSlabArea_Get(1, 0, 0, out()), 0);
    EXPECT_EQ(nLoop, 0);
    EXPECT_EQ(qor_getSlabArea_Get(2, 0, 0, out()), 0);
    EXPECT_EQ(nLoop, 2);
    EXPECT_EQ(qor_getSlabArea_Get(7, 0, 0, out()), 0);  // no such floor
    EXPECT_EQ(nLoop, 0);
    qor_getSlabArea_Free();
    EXPECT_EQ(qor_getSlabArea_Get(2, 0, 0, out()), 0);  // freed points are not read
    EXPECT_EQ(nLoop, 0);
}

}  // namespace
