// Sort keys, bit arrays, secondary-member lists, dummy list entries, length
// rounding, the sleeve order and the groove gaps of the weld tables.
#include "libc/etc/qor_etc.h"
#include "libc/ntb/qor_ntb.h"

#include "tests/libc/ntb_support.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using ntbtest::fill;

// A standard whose output order (kikout, the int16 at byte 10) is `order`.
T_mas_kikaku standard(const char* name, int order)
{
    T_mas_kikaku k = ntbtest::standard(name);
    qor::rec::put<std::int16_t, 10>(k, static_cast<std::int16_t>(order));
    return k;
}

class SortKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::vector<T_kzm_touroku> reg = ntbtest::group_registry(71);
        reg[15].param8 = 305;  // registry number 16: steel order 5
        reg[14].param8 = 100;  // 15: an order of 0 counts as 1
        std::vector<T_mas_kikaku> kik(100, ntbtest::standard("X"));
        kik[0] = standard("SS400", 212);  // order 12
        kik[1] = standard("SN490B", 0);
        kik[99] = standard("none", 0);
        job.load(reg, kik);
        ntbtest::empty_tables();
    }
    ntbtest::Masters job;
};

TEST_F(SortKeys, KeysOfStandardAndSteel)
{
    struct Case {
        const char* what;
        int kzkik, ch, kzcode;
        int no1, no2, no3;
    };
    const Case cases[] = {
        // Group 16 (class 7), standard 1 (order 12), registry number 16 (order 5).
        {"master orders", 1, 0, 1616, 7 * 10000 + 12 * 100 + 1, 16 + 5 * 100, 0},
        {"placeholder 47 without an order", 47, 0, 1616, 9 * 10000 + 94 * 100 + 47, 16 + 500, 0},
        {"standard 0 reads as 100: class 0 whatever the group", 0, 0, 1616, 90 * 100 + 100, 516, 0},
        {"standard without an order: 1", 2, 0, 101, 2 * 10000 + 1 * 100 + 2, 1 + 1 * 100, 0},
        {"registry number without a record: order 99", 2, 0, 1699, 7 * 10000 + 100 + 2, 99 + 99 * 100, 0},
        {"steel order 0 counts as 1", 2, 0, 1515, 2 * 10000 + 100 + 2, 15 + 100, 0},
        {"group beyond 71: class 0", 2, 0, 7201, 1 * 100 + 2, 1 + 100, 0},
        {"group 18: class 6", 2, 0, 1801, 6 * 10000 + 100 + 2, 1 + 100, 0},
        {"second standard", 1, 48, 1616, 71201, 516, 9 * 10000 + 93 * 100 + 48},
        {"second standard with the same key", 100, 100, 1616, 9100, 516, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int k1 = -1, k2 = -1, k3 = -1;
        EXPECT_EQ(qor_KK_sortkey(0, c.kzkik, c.ch, c.kzcode, &k1, &k2, &k3), c.no1 * 10000 + c.no2);
        EXPECT_EQ(k1, c.no1);
        EXPECT_EQ(k2, c.no2);
        EXPECT_EQ(k3, c.no3);
    }
}

TEST_F(SortKeys, SleeveOrderByStandardThenFields)
{
    T_kj_sleeve a{}, b{};
    a.kikaku = 1;  // orders 12 and 1 of the standards decide first
    b.kikaku = 2;
    EXPECT_GT(qor_sleeve_compare(a, b), 0);
    EXPECT_LT(qor_sleeve_compare(b, a), 0);
    b.kikaku = 1;
    EXPECT_EQ(qor_sleeve_compare(a, b), 0);
    a.kei = 100;
    b.kei = 100;
    a.skey60[4] = -1;  // signed: -1 goes first
    EXPECT_LT(qor_sleeve_compare(a, b), 0);
    b.enpl = -5;       // an earlier field decides
    EXPECT_GT(qor_sleeve_compare(a, b), 0);
}

TEST(BitArray, BitsFromTheMostSignificantEnd)
{
    std::uint8_t bits[3] = {0, 0, 0xFF};
    EXPECT_EQ(qor_bitarray('1', bits, 9), 0);
    EXPECT_EQ(bits[1], 64);
    EXPECT_EQ(qor_bitarray('?', bits, 9), 1);
    EXPECT_EQ(qor_bitarray('?', bits, 8), 0);
    qor_bitarray('1', bits, 0);
    EXPECT_EQ(bits[0], 128);
    qor_bitarray('0', bits, 23);
    EXPECT_EQ(bits[2], 0xFE);
    // Negative indices name no bit: nothing before the array is written.
    std::uint8_t guard[4] = {0xAA, 0, 0, 0};
    for (int n : {-1, -8, -16, -9}) {
        EXPECT_EQ(qor_bitarray('1', guard + 1, n), 0);
        EXPECT_EQ(qor_bitarray('?', guard + 1, n), 0);
    }
    EXPECT_EQ(guard[0], 0xAA);
    qortest::CaptureStdout out;
    EXPECT_EQ(qor_bitarray('x', bits, 1), 0);
    EXPECT_EQ(out.finish(), "qor_bit MODE ERR(x)\n");
}

TEST(Round, StepTable)
{
    struct Case {
        double len;
        int type, want;
    };
    const Case cases[] = {
        {12.3, 0, 13},     {12.0, 0, 12},     {12.0999, 0, 13},  {12.0998, 0, 12},   // type 0: up from .0999
        {1234.2, 1, 1235}, {1234.05, 1, 1235}, {1237.0, 1, 1240}, {1231.0, 1, 1230},
        {1236.0, 1, 1235}, {1232.0, 2, 1230}, {1233.0, 2, 1235}, {1238.0, 2, 1240},
        {1230.0, 3, 1230}, {1231.0, 3, 1235}, {1236.0, 3, 1240}, {1231.0, 4, 1230},
        {1235.0, 4, 1235}, {1236.0, 4, 1240}, {1230.4, 5, 1230}, {1230.51, 5, 1235},
        {1237.0, -1, 1230}, {1237.0, 6, 1230},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.len << " type " << c.type);
        EXPECT_EQ(qor_round(c.len, c.type), c.want);
    }
    EXPECT_EQ(qor_round(2147483646.0, 3), INT32_MIN);  // beyond int: the conversion's overflow value
}

class Hosoku : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(hmem.assign_zero(1), true);
        ntbtest::empty_tables();
    }
    static T_kj_Hosoku rec(int kaino, int kind, int member, int piece, int prev = -1, int next = -1)
    {
        T_kj_Hosoku h{};
        h.kaino = static_cast<std::int16_t>(kaino);
        h.torif[0][0] = kind;
        h.torif[0][1] = member;
        h.torif[0][4] = piece;
        h.Renzoku[0] = static_cast<std::int16_t>(prev);
        h.Renzoku[1] = static_cast<std::int16_t>(next);
        return h;
    }
    std::vector<int> got(int hc) const
    {
        std::vector<int> v;
        for (int i = 0; i < hc; ++i) v.push_back(hmem[static_cast<std::size_t>(i)]);
        return v;
    }
    QorArray<int> hmem{"hmem_test"};
};

TEST_F(Hosoku, MembersOfAColumnAndOfABeamPiece)
{
    T_kj_hashirah col{};
    col.hosokuflg = 1;
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {T_kj_hashirah{}, col});
    T_kj_harih beam{};
    beam.hosokuflg = 1;
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, {beam, beam});
    fill(kj_Hosoku, inp_kanri, KJ_HOSOKU_MEMNO,
         {rec(1, 1, 1, 0), rec(1, 3, 1, 2), rec(-1, 2, 1, 0), rec(1, 2, 1, 0), rec(1, 4, 1, 2), rec(1, 4, 1, 3),
          rec(1, 2, 0, 0)});
    int hc = -1;
    EXPECT_EQ(qor_Hosoku_get(0, 1, -1, 0, &hc, hmem), 0);
    EXPECT_EQ(got(hc), (std::vector<int>{0, 3}));
    qor_Hosoku_get(0, 1, 2, 0, &hc, hmem);
    EXPECT_EQ(got(hc), (std::vector<int>{1, 4}));
    qor_Hosoku_get(0, 0, -1, 0, &hc, hmem);  // column 0 carries no flag
    EXPECT_EQ(hc, 0);
    qor_Hosoku_get(0, 9, 2, 0, &hc, hmem);   // no such beam
    EXPECT_EQ(hc, 0);
    qor_Hosoku_get(5, 1, -1, 0, &hc, hmem);
    EXPECT_EQ(hc, 0);
}

TEST_F(Hosoku, RunThroughARecordFollowsBothLinks)
{
    // 2 <- 0 <-> 1 -> 3 (empty) -> 4; record 0 is the start, links (prev, next).
    fill(kj_Hosoku, inp_kanri, KJ_HOSOKU_MEMNO,
         {rec(1, 1, 0, 0, 2, 1), rec(1, 1, 0, 0, 0, 3), rec(1, 1, 0, 0, -1, 0), rec(-1, 1, 0, 0, 1, 4),
          rec(1, 1, 0, 0, 3, -1)});
    int hc = -1;
    qor_Hosoku_get(1, 1, 0, 0, &hc, hmem);
    EXPECT_EQ(got(hc), (std::vector<int>{1, 0, 2, 4}));  // the empty record 3 is overwritten by 4
    qor_Hosoku_get(1, 3, 0, 0, &hc, hmem);               // an empty start counts nothing but is followed
    EXPECT_EQ(got(hc), (std::vector<int>{1, 0, 2, 4}));
}

TEST_F(Hosoku, DamagedLinksEndTheWalk)
{
    // A cycle 0 -> 1 -> 2 -> 1 and a link outside the records.
    fill(kj_Hosoku, inp_kanri, KJ_HOSOKU_MEMNO,
         {rec(1, 1, 0, 0, 7, 1), rec(1, 1, 0, 0, -1, 2), rec(1, 1, 0, 0, -1, 1)});
    int hc = -1;
    qor_Hosoku_get(1, 0, 0, 0, &hc, hmem);
    EXPECT_EQ(got(hc), (std::vector<int>{0, 1, 2}));
    qor_Hosoku_get(1, 9, 0, 0, &hc, hmem);
    EXPECT_EQ(hc, 0);
}

TEST(DummyList, ColumnBeamAndJointEntries)
{
    ntbtest::empty_tables();
    T_kj_hashiralist stud{}, col{};
    stud.coltype = 2;
    stud.dmyzai = 1;
    col.dmyzai = 1;
    fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO, {stud, col});
    T_kj_harilist b0{}, b1{};
    b1.dmyzai = 1;
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {b0, b1});
    T_kj_tugitelist j3{}, j3g{}, j5{};
    j3.jtype = 3;
    j3g.jtype = 3;
    j3g.guskei = 3;
    j5.jtype = 5;
    fill(kj_tugitelist, inp_kanri, KJ_TUGITELIST_MEMNO, {j3, j3g, j5});
    const int cases[][3] = {{0, 0, 1}, {0, 1, 0}, {0, -1, 0}, {1, 0, 0}, {1, 1, 1}, {1, -1, 0},
                            {2, 0, 1}, {2, 1, 0}, {2, 2, 1}, {2, -1, 1}, {3, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c[0] << "/" << c[1]);
        EXPECT_EQ(qor_dammyList(c[0], c[1]), c[2]);
    }
}

class Gap : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::vector<T_mas_yousetsu> kinds(3);
        kinds[0].stype = 2;
        kinds[1].stype = 3;
        kinds[2].stype = 4;
        job.load(ntbtest::group_registry(4));
        job.mas(MAS_YOUSETSU_MEMNO, 3, 3);
        ntbtest::empty_tables();
        ASSERT_TRUE(mas_yousetsu.assign_zero(3));
        for (int i = 0; i < 3; ++i) mas_yousetsu[static_cast<std::size_t>(i)] = kinds[static_cast<std::size_t>(i)];
        mas_kanri[MAS_YOUSETSU_MEMNO].yuk = 3;
    }
    static T_kj_kaisaki groove(int ycode, double g0, double g1, int tidimi, int ksd = 35, int muki = 0)
    {
        T_kj_kaisaki k{};
        k.ycode = static_cast<std::int16_t>(ycode);
        k.g[0] = g0;
        k.g[1] = g1;
        k.tidimi = static_cast<std::int16_t>(tidimi);
        k.ksd = static_cast<std::int16_t>(ksd);
        k.muki = static_cast<std::int16_t>(muki);
        k.dSasikomi = 25;
        return k;
    }
    // Applications 1 to n, each with thin groove `thin` and thick groove
    // `thick` above `atu` mm.
    static T_kj_yousetsu app(int thin, int thick, int atu)
    {
        T_kj_yousetsu a{};
        a.rpoint[0] = static_cast<std::int16_t>(thin);
        a.rpoint[2] = static_cast<std::int16_t>(thick);
        a.atu = static_cast<std::int16_t>(atu);
        return a;
    }
    ntbtest::Masters job;
};

TEST_F(Gap, GapAngleAndShrinkageByGroove)
{
    // Grooves: 1 fixed 3 mm, 2 a factor 0.3 at most 6 less 2 mm, 3 opening
    // the other way, 4 without weld kind, 5 weld kind 33.
    fill(kj_kaisaki, inp_kanri, KJ_KAISAKI_MEMNO,
         {groove(1, 3, 0, 0), groove(3, 0.3, 6, 20), groove(1, 3, 0, 5, 45, 1), groove(0, 3, 0, 0), groove(33, 3, 0, 0),
          groove(2, 0.5, 0, 0)});
    std::vector<T_kj_yousetsu> apps(25, app(1, 2, 9));
    apps[21] = app(3, 3, 0);   // 22: opens the other way, angle kept
    apps[2] = app(3, 3, 0);    // 3
    apps[3] = app(4, 4, 0);    // 4
    apps[4] = app(5, 5, 0);    // 5
    apps[5] = app(9, 9, 0);    // 6: no such groove
    fill(kj_yousetsu, inp_kanri, KJ_YOUSETSU_MEMNO, apps);
    struct Case {
        const char* what;
        int tt;
        double t;
        int ret;
        double gap, ksd, tidimi;
        int muki;
    };
    const Case cases[] = {
        {"9 mm on a 9 mm threshold is thin", 1, 9.0, 0, 3, 35, 0, 0},
        {"9.2 mm is thick: factor gap less 2", 1, 9.2, 1, 9.2 * 0.3 - 2, 35, 2, 0},
        {"25 mm factor gap capped", 1, 25, 1, 4, 35, 2, 0},
        {"application 22 keeps its angle's sign", 22, 9, 2, 3 - 0.5, 45, 0.5, 1},
        {"other applications negate it", 3, 9, 2, 2.5, -45, 0.5, 1},
        {"a groove without weld kind", 4, 9, 3, 0, 0, 0, 0},
        {"a weld kind beyond 32", 5, 9, 4, 0, 35, 0, 0},
        {"a groove outside the table", 6, 9, -1, 0, 0, 0, 0},
        {"an application outside the table", 26, 9, -1, 0, 0, 0, 0},
        {"application 0", 0, 9, -1, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double gap = 9, ksd = 9, tidimi = 9, sas = 9;
        int muki = 9;
        EXPECT_EQ(buh_gap(c.tt, c.t, &gap, &ksd, &tidimi, &muki, &sas), c.ret);
        EXPECT_NEAR(gap, c.gap, 1e-12);
        EXPECT_DOUBLE_EQ(ksd, c.ksd);
        EXPECT_DOUBLE_EQ(tidimi, c.tidimi);
        EXPECT_EQ(muki, c.muki);
    }
}

TEST_F(Gap, ShrinkageBeyondTheGap)
{
    fill(kj_kaisaki, inp_kanri, KJ_KAISAKI_MEMNO, {groove(1, 1, 0, 30)});
    fill(kj_yousetsu, inp_kanri, KJ_YOUSETSU_MEMNO, {app(1, 1, 0)});
    double gap = 0, ksd = 0, tidimi = 0, sas = 0;
    int muki = 0;
    buh_gap(1, 12, &gap, &ksd, &tidimi, &muki, &sas);
    EXPECT_DOUBLE_EQ(gap, -2);  // no floor at zero
    EXPECT_DOUBLE_EQ(tidimi, 3);
}

TEST_F(Gap, DetailSwitchClearsGapAndShrinkage)
{
    // Read once per run: the variable is set before the first call.
    qortest::EnvGuard env("QOR_STEEL_DETAIL_CREATE", "1");
    fill(kj_kaisaki, inp_kanri, KJ_KAISAKI_MEMNO, {groove(1, 1, 0, 30)});
    fill(kj_yousetsu, inp_kanri, KJ_YOUSETSU_MEMNO, {app(1, 1, 0)});
    double gap = 0, ksd = 0, tidimi = 0, sas = 0;
    int muki = 0;
    EXPECT_EQ(buh_gap(1, 12, &gap, &ksd, &tidimi, &muki, &sas), 0);
    EXPECT_EQ(gap, 0);
    EXPECT_EQ(tidimi, 0);
    EXPECT_EQ(ksd, 35);
    EXPECT_DOUBLE_EQ(sas, 2.5);
}

TEST_F(Gap, HintsOfThinPlates)
{
    fill(kj_kaisaki, inp_kanri, KJ_KAISAKI_MEMNO, {groove(1, 2, 0, 0)});
    std::vector<T_kj_yousetsu> apps(8, app(1, 1, 0));
    apps[1].unuse = 1;  // application 2 silences its hints
    fill(kj_yousetsu, inp_kanri, KJ_YOUSETSU_MEMNO, apps);
    qor_error_member("INIT_ERROR_FILE", "WARNING_LOG.buhc", 0, 0, 0);
    double gap = 0, ksd = 0, tidimi = 0, sas = 0;
    int muki = 0;
    buh_gap(7, 4.5, &gap, &ksd, &tidimi, &muki, &sas);  // two lines
    buh_gap(7, 6.0, &gap, &ksd, &tidimi, &muki, &sas);  // not thin
    buh_gap(8, 4.5, &gap, &ksd, &tidimi, &muki, &sas);  // not a hint application
    buh_gap(2, 4.5, &gap, &ksd, &tidimi, &muki, &sas);  // silenced
    qor_error_member("END_ERROR_FILE", "", 0, 0, 0);
    const std::string list = qortest::read_bytes(job.job() + "WARNING_LOG.buhc");
    std::size_t lines = 0;
    for (char ch : list) lines += ch == '\n' ? 1 : 0;
    EXPECT_EQ(lines, 2u) << list;
    // "%1.f" of 4.5 prints 4 (halves to even).
    EXPECT_TRUE(ntbtest::has(list, "WA002 ヒント 本柱でCOLM-100x100x[4]を使用？ ﾙｰﾄｷﾞｬﾌﾟ=2.0分の材長注意して下さい"));
    EXPECT_TRUE(ntbtest::has(list, "WA003 溶接適用NO=7 板厚=4.5⇒ﾙｰﾄｷﾞｬﾌﾟ=2.0 開先角度=35.0 ﾁﾁﾞﾐｼﾛ=0.0"));
}

TEST_F(Gap, PairOfWebPlateApplications)
{
    fill(kj_kaisaki, inp_kanri, KJ_KAISAKI_MEMNO, {groove(1, 3, 0, 0), groove(2, 0.5, 0, 0, 40)});
    std::vector<T_kj_yousetsu> apps(114, app(1, 1, 0));
    apps[113] = app(2, 2, 0);
    fill(kj_yousetsu, inp_kanri, KJ_YOUSETSU_MEMNO, apps);
    int codes[2] = {0, 0};
    double gaps[2] = {0, 0}, angles[2] = {0, 0};
    qor_gap_pair(10, codes, gaps, angles);
    EXPECT_EQ(codes[0], 113);
    EXPECT_EQ(codes[1], 114);
    EXPECT_DOUBLE_EQ(gaps[0], 3);
    EXPECT_DOUBLE_EQ(gaps[1], 5);
    EXPECT_DOUBLE_EQ(angles[0], 35);
    EXPECT_DOUBLE_EQ(angles[1], 40);
}

}  // namespace
