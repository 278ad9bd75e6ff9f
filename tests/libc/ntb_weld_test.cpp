// Weld runs and joined thicknesses of sections welded to plates, the root
// gap rule and one-piece flange welds.
#include "libc/ntb/qor_ntb_colmjnt.h"

#include "libc/etc/qor_etc.h"
#include "tests/libc/ntb_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

using ntbtest::fill;

struct Weld {
    int cnt = -1;
    double len[4]{};
    int ilen[4]{};
    double ura[4]{};
};

Weld weld(int kzcode, const std::vector<double>& size, const std::vector<double>& cut, int fwflg, int scrtype = 0,
          int fdtype = 0, double urade = 0, double uraatu = 0, std::vector<double> add = {0, 0, 0, 0})
{
    double kz[6] = {0, 0, 0, 0, 0, 0};
    for (std::size_t i = 0; i < size.size(); ++i) kz[i] = size[i];
    double cs[4] = {0, 0, 0, 0};
    for (std::size_t i = 0; i < cut.size(); ++i) cs[i] = cut[i];
    Weld w;
    for (int i = 0; i < 4; ++i) w.len[i] = w.ura[i] = -1, w.ilen[i] = -1;
    qor_weldlen(add[0], add[1], add[2], add[3], fdtype, scrtype, fwflg, urade, uraatu, kzcode, kz, cs, &w.cnt, w.len,
                w.ilen, w.ura);
    return w;
}

class WeldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        job.load(ntbtest::group_registry(50));
        ntbtest::empty_tables();
    }
    ntbtest::Masters job;
};

TEST_F(WeldTest, FlangeAndWebRunsOfAnH)
{
    // H 400 x 200 x 9 x 12: flange cut 200, backing 5, end additions 10 and 12.
    const std::vector<double> h = {400, 200, 9, 12, 13};
    Weld w = weld(101, h, {200, 200, 376, 376}, 0, 1, 0, 5, 0, {10, 0, 12, 0});
    EXPECT_EQ(w.cnt, 2);
    EXPECT_DOUBLE_EQ(w.len[0], 110.5);
    EXPECT_DOUBLE_EQ(w.len[1], 112.5);
    EXPECT_EQ(w.ilen[0], 111);
    EXPECT_EQ(w.ilen[1], 113);
    EXPECT_EQ(w.ura[0], 5.0);
    EXPECT_EQ(w.ura[1], 5.0);
    EXPECT_EQ(w.len[2], 0.0);  // cleared
    EXPECT_EQ(w.ilen[3], 0);
    // One run across: 2 urade + cut + both additions, backing 2 urade; the
    // second flange takes additions 1 and 3.
    w = weld(101, h, {200, 190, 376, 376}, 1, 0, 0, 5, 0, {0, 7, 0, 8});
    EXPECT_EQ(w.cnt, 1);
    EXPECT_DOUBLE_EQ(w.len[0], 10 + 190 + 7 + 8);
    EXPECT_DOUBLE_EQ(w.ura[0], 10.0);
    // The web: the cut less both flanges.
    w = weld(201, h, {200, 200, 376, 376}, 2, 1, 0, 5);
    EXPECT_EQ(w.cnt, 1);
    EXPECT_DOUBLE_EQ(w.len[0], 352.0);
    EXPECT_EQ(w.ura[0], 0.0);
    // A side number outside 0 to 3 names no cut: no run.
    for (int side : {4, -1}) {
        w = weld(101, h, {200, 200, 376, 376}, side, 1, 0, 5);
        EXPECT_EQ(w.cnt, 0) << side;
        EXPECT_EQ(w.len[0], 0.0) << side;
    }
}

TEST_F(WeldTest, BoxRunsAndCornerRadius)
{
    // Corner radius 0 raised to 2 t below a depth of 400, 3 t from 400 on.
    Weld w = weld(501, {350, 350, 12, 0}, {300, 300, 300, 300}, 0, 0, 1);
    EXPECT_EQ(w.cnt, 1);
    const double q350 = (24 - 12) * 2 * 3.141593 / 4;
    EXPECT_DOUBLE_EQ(w.len[0], 4 * (300 - 48) + 4 * q350);
    w = weld(501, {400, 400, 12, 0}, {300, 300, 300, 300}, 0, 0, 1);
    const double q400 = (36 - 12) * 2 * 3.141593 / 4;
    EXPECT_DOUBLE_EQ(w.len[0], 4 * (300 - 72) + 4 * q400);
    // All round in four runs: a total of 1000 (radius 12 = t, no arcs).
    w = weld(501, {300, 300, 12, 12}, {274, 274, 274, 274}, 0, 0, 3);
    EXPECT_EQ(w.cnt, 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(w.len[i], 250.0);
        EXPECT_EQ(w.ilen[i], 250);
    }
    w = weld(501, {300, 300, 12, 12}, {274, 274, 274, 274}, 0, 0, 2);
    EXPECT_EQ(w.cnt, 2);
    EXPECT_DOUBLE_EQ(w.len[1], 500.0);
    // Side by side: the narrow sides lose twice the backing thickness.
    w = weld(501, {300, 200, 12, 12}, {300, 200, 300, 200}, 0, 0, 0, 0, 4.5);
    EXPECT_EQ(w.cnt, 4);
    EXPECT_DOUBLE_EQ(w.len[0], 276.0);
    EXPECT_DOUBLE_EQ(w.len[1], 176.0 - 9.0);
    EXPECT_DOUBLE_EQ(w.len[3], 176.0 - 9.0);
    w = weld(3001, {200, 300, 10}, {200, 300, 200, 300}, 0, 0, 0, 0, 4.5);
    EXPECT_DOUBLE_EQ(w.len[0], 180.0 - 9.0);
    EXPECT_DOUBLE_EQ(w.len[1], 280.0);
}

TEST_F(WeldTest, OtherGroups)
{
    struct Case {
        int code;
        std::vector<double> size, cut;
        int fwflg, cnt;
        double len0;
    } cases[] = {
        {601, {100, 10}, {}, 0, 1, (100 - 20) * 3.141593},
        {701, {200, 80, 7.5, 11, 12}, {200, 80, 200, 80}, 2, 1, 200 - 2 * 23},
        {701, {200, 80, 7.5, 11, 12}, {80, 200, 200, 80}, 0, 1, 80 - 7.5 - 12 + 5},
        {4201, {200, 80, 7.5, 11, 12}, {80, 200, 200, 80}, 0, 2, 80 - 7.5 - 12 + 5},
        {801, {65, 65, 6, 8, 4}, {65, 65}, 0, 1, 2 * (65 - (6 - 8 - 4)) + 8 * 2 * 3.141593 * 0.25},
        {1001, {200, 100, 0, 3.2}, {200, 100, 200, 100}, 0, 1,
         600 - 4 * 12.8 + (6.4 - 3.2) * 2 * 3.141593 * 0.25 * 4},
        {1101, {200, 100, 0, 3.2}, {200, 100, 200, 100}, 0, 2,
         600 - 4 * 12.8 + (6.4 - 3.2) * 2 * 3.141593 * 0.25 * 4},
        {1301, {100, 50, 5}, {100, 50}, 0, 0, 0.0},
    };
    for (const Case& c : cases) {
        Weld w = weld(c.code, c.size, c.cut, c.fwflg, 0, 0, 5);
        EXPECT_EQ(w.cnt, c.cnt) << c.code;
        EXPECT_DOUBLE_EQ(w.len[0], c.len0) << c.code;
        if (c.cnt == 2) {
            EXPECT_DOUBLE_EQ(w.len[1], c.len0) << c.code;
        }
    }
}

TEST_F(WeldTest, JoinedThicknesses)
{
    const double size[4] = {400, 200, 9, 12};
    const double add[2] = {1.5, 2.5};
    struct Case {
        int code, loop;
        double wt[3];
    } cases[] = {
        {101, 3, {13.5, 14.5, 9}}, {4101, 3, {13.5, 14.5, 9}}, {501, 1, {9, 0, 0}}, {4301, 1, {9, 0, 0}},
        {601, 1, {200, 0, 0}},     {4201, 3, {9, 9, 9}},       {1101, 1, {12, 0, 0}}, {1401, -1, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        double wt[3] = {-1, -1, -1};
        int loop = 0;
        qor_weld_itaatu(c.code, size, add, wt, &loop);
        EXPECT_EQ(loop, c.loop) << c.code;
        for (int k = 0; k < 3; ++k) EXPECT_DOUBLE_EQ(wt[k], c.wt[k]) << c.code << " " << k;
    }
}

TEST_F(WeldTest, WebRootGapFollowsTheFlangeGap)
{
    T_kj_hashiralist h{}, box{};
    h.kcode = 101;
    box.kcode = 501;
    fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO, {h, box});
    T_kj_moyadolist m{};
    m.kcode = 2901;
    fill(kj_moyadolist, inp_kanri, KJ_MOYADOLIST_MEMNO, {m});
    qor_initworkpath();
    qor_error("INIT_ERROR_FILE", "ERROR_LOG.txt", 0);
    const int rec[3] = {4, 0, 17};

    // A web gap 0.05 above the flange gap counts as equal.
    double gap[3] = {6, 8, 6.05};
    qor_weld_ChkWebFlnGap(1, 0, 0, 0, rec, gap);
    EXPECT_NEAR(gap[0], -0.05, 1e-12);
    EXPECT_NEAR(gap[1], 1.95, 1e-12);
    EXPECT_DOUBLE_EQ(gap[2], 6.05);
    // A larger one takes the flange gap, reported once.
    double big[3] = {6, 8, 7};
    qor_weld_ChkWebFlnGap(1, 1, 0, 0, rec, big);
    EXPECT_EQ(big[0], 0.0);
    EXPECT_EQ(big[1], 0.0);
    EXPECT_EQ(big[2], 6.0);
    // Without the message flag it is corrected silently.
    double quiet[3] = {5, 0, 9};
    qor_weld_ChkWebFlnGap(0, 0, 0, 0, rec, quiet);
    EXPECT_EQ(quiet[2], 5.0);
    // Untouched: a box section, no list entry, a skip.
    for (int listp : {1, -1, 7}) {
        double keep[3] = {6, 8, 7};
        qor_weld_ChkWebFlnGap(1, 0, listp, 0, rec, keep);
        EXPECT_EQ(keep[2], 7.0) << listp;
    }
    double keep[3] = {6, 8, 7};
    qor_weld_ChkWebFlnGap(1, 0, 0, 1, rec, keep);
    EXPECT_EQ(keep[2], 7.0);
    qor_error("END_ERROR_FILE", "", 0);

    const std::string list = qortest::read_bytes(job.job() + "ERROR_LOG.txt");
    const std::string text =
        "(No. 17,   4)ｳｪﾌﾞﾙｰﾄｷﾞｬｯﾌﾟ(7.0)がﾌﾗﾝｼﾞﾙｰﾄｷﾞｬｯﾌﾟ(6.0)より大きいため,ﾌﾗﾝｼﾞに合わせます";
    EXPECT_TRUE(ntbtest::has(list, text)) << list;
    EXPECT_TRUE(ntbtest::has(list, "qor_weld_ChkWebFlnGap"));
    EXPECT_FALSE(ntbtest::has(list, "(9.0)"));
}

TEST_F(WeldTest, OnePieceFlangeWeldByBeamType)
{
    // Detailed types come from the list entry; k is its word at byte 364.
    std::vector<T_kj_harilist> lists;
    std::vector<T_kj_harih> beams;
    struct Case {
        int type2, k, end0, end1;
    } cases[] = {
        {17, 3, 1, 1}, {27, 1, 1, 0}, {17, 2, 0, 1}, {27, 0, 0, 0}, {57, 2, 1, 1},
        {67, 4, 0, 0}, {127, 1, 1, 0}, {127, 2, 0, 0}, {12, 3, 0, 0},
    };
    for (const Case& c : cases) {
        T_kj_harilist g{};
        g.type = 1;
        g.type2 = static_cast<std::int16_t>(c.type2);
        g.ittai = static_cast<std::int16_t>(c.k);
        T_kj_harih h{};
        h.glist = static_cast<std::int16_t>(lists.size());
        lists.push_back(g);
        beams.push_back(h);
    }
    T_kj_harih orphan{};
    orphan.glist = -1;
    beams.push_back(orphan);
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, lists);
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, beams);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(qor_fweld_ittai(static_cast<int>(i), 0), cases[i].end0) << cases[i].type2 << " " << cases[i].k;
        EXPECT_EQ(qor_fweld_ittai(static_cast<int>(i), 1), cases[i].end1) << cases[i].type2 << " " << cases[i].k;
    }
    EXPECT_EQ(qor_fweld_ittai(static_cast<int>(std::size(cases)), 0), 0);
    EXPECT_EQ(qor_fweld_ittai(-1, 0), 0);
}

TEST_F(WeldTest, RunLengthsAtBothCutEnds)
{
    const int flat[2][2] = {{0, 0}, {0, 0}};
    const double none[2][4] = {{0, 0, 0, 0}, {0, 0, 0, 0}};
    const double web0[2][2] = {{0, 0}, {0, 0}};
    const double gr[2] = {0, 0};
    double n[2][4];
    // An H 400 x 200 x 9 x 12 cut square: both flanges 200, the web 376.
    const double h[4] = {400, 200, 9, 12};
    const double h2[4] = {600, 250, 9, 12};
    EXPECT_EQ(qor_kzweld_len(101, 0, flat, 0, none, web0, h, h2, gr, gr, none, n), 1);
    EXPECT_DOUBLE_EQ(n[0][0], 200.0);
    EXPECT_DOUBLE_EQ(n[1][1], 200.0);
    EXPECT_DOUBLE_EQ(n[0][2], 376.0);
    EXPECT_EQ(n[0][3], 0.0);
    // A slanted cut across a flange, the haunch section at the far end, a
    // cut deduction above 0.1 and one below.
    const double slanted[2][4] = {{150, 0, 0, 0}, {0, 0, 0, 0}};
    const double ded[2][4] = {{10, 0.05, 0, 0}, {0, 0, 0, 0}};
    const double web[2][2] = {{0, 0}, {30, 0}};
    EXPECT_EQ(qor_kzweld_len(101, 1, flat, 0, slanted, web, h, h2, gr, gr, ded, n), 1);
    EXPECT_DOUBLE_EQ(n[0][0], 250.0 - 10.0);
    EXPECT_DOUBLE_EQ(n[0][1], 200.0);
    EXPECT_DOUBLE_EQ(n[1][0], 250.0);
    EXPECT_DOUBLE_EQ(n[1][2], std::sqrt(30.0 * 30.0 + 576.0 * 576.0));
    // An arc flange edge: the arc over the chord.
    const int arc[2][2] = {{1, 0}, {0, 0}};
    const double r[2] = {100, 0};
    EXPECT_EQ(qor_kzweld_len(101, 0, arc, 0, none, web0, h, h2, r, gr, none, n), 1);
    EXPECT_NEAR(n[0][0], 100.0 * std::numbers::pi, 1e-9);
    // A T section has one flange: the second run stays 0, the web loses one flange.
    EXPECT_EQ(qor_kzweld_len(301, 0, flat, 0, none, web0, h, h2, gr, gr, ded, n), 1);
    EXPECT_DOUBLE_EQ(n[0][0], 190.0);
    EXPECT_EQ(n[0][1], 0.0);
    EXPECT_DOUBLE_EQ(n[0][2], 388.0);
    // A box: four sides; a round bar: its circumference; an angle: its legs.
    const double box[4] = {300, 200, 9, 12};
    const double boxcut[2][4] = {{0, 0, 0, 0}, {0, 50, 0, 0}};
    EXPECT_EQ(qor_kzweld_len(501, 0, flat, 0, boxcut, web0, box, box, gr, gr, none, n), 1);
    EXPECT_DOUBLE_EQ(n[0][0], 300.0);
    EXPECT_DOUBLE_EQ(n[0][1], 200.0);
    EXPECT_DOUBLE_EQ(n[1][0], std::sqrt(50.0 * 50.0 + 300.0 * 300.0));
    EXPECT_DOUBLE_EQ(n[1][1], std::sqrt(50.0 * 50.0 + 200.0 * 200.0));
    EXPECT_EQ(qor_kzweld_len(601, 0, flat, 0, none, web0, box, box, gr, gr, none, n), 1);
    EXPECT_DOUBLE_EQ(n[1][0], 300.0 * std::numbers::pi);
    EXPECT_EQ(qor_kzweld_len(801, 0, flat, 0, none, web0, box, box, gr, gr, none, n), 1);
    EXPECT_EQ(n[0][1], 200.0);
    // A group not handled: 0 and nothing.
    EXPECT_EQ(qor_kzweld_len(1401, 0, flat, 0, slanted, web0, box, box, gr, gr, none, n), 0);
    EXPECT_EQ(n[0][0], 0.0);
}

}  // namespace
