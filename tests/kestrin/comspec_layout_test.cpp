#include "kestrin/records/QorComSpec.h"

#include "tests/support/test_support.h"

#include <cstdint>

namespace {

using Layout = CQorComSpec::Layout;
using EndLayout = CQorComSpec::EndLayout;

// A result whose every output starts at -7, to show what a query leaves.
Layout query(const CQorComSpec& t, int side, int code, int forced, int mode)
{
    Layout o;
    o.code = o.set = -7;
    o.dims = {-7, -7, -7, -7, -7, -7};
    o.z = o.pos = o.pitch = o.extent = o.hasi = o.heri = -7;
    t.QueryLayout(side, code, forced, mode, o);
    return o;
}

EndLayout end_query(const CQorComSpec& t, int endCode, int code, int pair, int count)
{
    EndLayout o;
    t.QueryEndLayout(endCode, code, pair, 0, 0, count, o);
    return o;
}

CQorComSpec table(const T_kj_comspec& rec)
{
    CQorComSpec t;
    t.SetRecords(&rec, 1);
    return t;
}

}  // namespace

TEST(ComSpecLayout, MemberCodeAndGalvanizedSwitch)
{
    T_kj_comspec r{};
    r.pc_pos = 100;           // L1 of the first set, plain
    r.pc_v1[0].pos = 200;     // the same, galvanized
    r.pc_pos2 = 300;          // L1 of the second set
    r.pc_v1[1].pos = 400;
    r.pc_thick1[0] = 38;      // plate thickness, side 1, plain and galvanized
    r.pc_thick1[1] = 44;
    r.pc_thick[0] = 34;       // side 0
    r.pc_thick[1] = 36;
    r.pc_second = 1;
    r.nk_pitch = 55;
    CQorComSpec t = table(r);

    // Code 7: d 3, galvanized.
    Layout a = query(t, 1, 7, 0, 0);
    EXPECT_EQ(a.code, 15);
    EXPECT_EQ(a.set, 1);
    EXPECT_DOUBLE_EQ(a.pos, 20.0);  // the first set through d = 3, the galvanized override
    EXPECT_EQ(a.dims[0], 44);
    EXPECT_DOUBLE_EQ(a.extent, 64.4);
    EXPECT_EQ(a.z, 0.0);

    // Code 115: d 7, not galvanized; a code above 100 leaves the sizes alone.
    Layout b = query(t, 1, 115, 0, 0);
    EXPECT_DOUBLE_EQ(b.pos, 30.0);
    EXPECT_EQ(b.dims[0], -7);

    // Code 4: d 4, not galvanized; the pitch falls back to the other cleats'
    // pitch when the second set has none.
    Layout c = query(t, 0, 4, 0, 0);
    EXPECT_EQ(c.dims[0], 34);
    EXPECT_DOUBLE_EQ(c.pitch, 5.5);
    EXPECT_DOUBLE_EQ(c.pos, 30.0);
}

TEST(ComSpecLayout, SwitchOneGivesLayout40)
{
    T_kj_comspec r{};
    r.fp_sw_pc = 1;
    for (std::size_t i = 0; i < 4; ++i) r.fp_key2[0][i] = static_cast<std::int16_t>(10 * (i + 1));
    CQorComSpec t = table(r);
    Layout o = query(t, 0, 1, 0, 0);
    EXPECT_EQ(o.code, 40);
    EXPECT_EQ(o.set, 0);
    EXPECT_EQ(o.dims, (std::array<int, 6>{10, 20, 30, 40, 1, -7}));
    EXPECT_DOUBLE_EQ(o.pos, 4.0);  // dims[3] / 10
    EXPECT_DOUBLE_EQ(o.extent, 61.0);
    // A forced choice 2 selects the psL2flg keys.
    r.fp_key_ps[0][0] = 7;
    t = table(r);
    o = query(t, 0, 1, 2, 0);
    EXPECT_EQ(o.set, 1);
    EXPECT_EQ(o.dims[0], 7);
}

TEST(ComSpecLayout, LipCleatsInModeOne)
{
    T_kj_comspec r{};
    r.nk7_uti_second = 1;
    r.nk7_uti.size[0] = 11;
    r.nk7_uti.pos = 50;
    r.nk7_uti.hasi = 60;
    r.nk7_uti.heri = 70;
    r.nk7_uti2.size[0] = 22;
    r.nk7_uti2.pos = 150;
    r.nk7_uti2.pitch = 80;
    r.nk7_uti2.hasi = 160;
    r.nk7_uti2.heri = 170;
    CQorComSpec t = table(r);
    // Code 2: the second set by default; d 2 takes the second set's sizes.
    Layout o = query(t, 0, 2, 0, 1);
    EXPECT_EQ(o.set, 1);
    EXPECT_EQ(o.dims[0], 22);
    EXPECT_DOUBLE_EQ(o.pos, 15.0);
    EXPECT_DOUBLE_EQ(o.pitch, 8.0);
    EXPECT_DOUBLE_EQ(o.hasi, 16.0);
    EXPECT_DOUBLE_EQ(o.heri, 17.0);
    // A forced first set.
    o = query(t, 0, 2, 1, 1);
    EXPECT_EQ(o.set, 0);
    EXPECT_EQ(o.dims[0], 11);
    EXPECT_DOUBLE_EQ(o.pos, 5.0);
    EXPECT_DOUBLE_EQ(o.heri, 7.0);
}

TEST(ComSpecLayout, FixedLayout)
{
    T_kj_comspec r{};
    r.lipp_d = 100;
    r.lipp_e = 355;
    r.lipp_c = 3;
    r.lip5 = 9;
    r.slope_len = 120;
    r.lipp_a = 1;
    r.lipp_b = 2;
    r.lipp_t4 = 4;
    CQorComSpec t = table(r);
    CQorComSpec::FixedLayout o;
    o.filler = {9, 9, 9};
    for (int code : {1, 7, 115}) {
        int ret = t.QueryLayoutFixed(0, code, 1, 0, o);
        EXPECT_EQ(o.layout.code, 15) << code;
        EXPECT_EQ(o.layout.dims[1], 0) << code;
        EXPECT_EQ(ret, 129) << code;  // dims[2] + filler[2]
    }
    EXPECT_EQ(o.filler, (std::array<int, 3>{30, 0, 9}));
    EXPECT_EQ(o.layout.dims[0], 285);  // (35.5 - 10) * 10 + 30
    EXPECT_DOUBLE_EQ(o.length, static_cast<double>(285.0f / 10.0f));
    EXPECT_DOUBLE_EQ(o.layout.extent, 12.9);
    t.QueryLayoutFixed(0, 1, 3, 0, o);
    EXPECT_EQ(o.filler, (std::array<int, 3>{1, 2, 4}));
}

TEST(ComSpecLayout, EndLayoutSpacing)
{
    T_kj_comspec r{};
    r.nk_pitch = 55;
    r.nk_v1[0].pitch = 66;
    r.nk_hasi = 20;
    r.nk_heri = 30;
    r.clear = 40;
    CQorComSpec t = table(r);
    // Code 10: kind 3 without galvanizing; the pitch counts only with a count above 1.
    EndLayout o = end_query(t, 0, 10, 0, 1);
    EXPECT_EQ(o.pitch, 0.0);
    EXPECT_EQ(o.code, 15);
    o = end_query(t, 0, 10, 0, 2);
    EXPECT_DOUBLE_EQ(o.pitch, 5.5);
    EXPECT_DOUBLE_EQ(o.hasi, 2.0);
    EXPECT_DOUBLE_EQ(o.heri, 3.0);
    EXPECT_DOUBLE_EQ(o.clear, 40.0);
    EXPECT_DOUBLE_EQ(o.width, 2 * 2.0 + 5.5);
    // Code 11: kind 7, galvanized: the galvanized pitch overrides.
    o = end_query(t, 0, 11, 0, 1);
    EXPECT_DOUBLE_EQ(o.pitch, 6.6);
    // A pair without the half-pitch switch: pitch2 = 2 hasi + clear.
    o = end_query(t, 0, 11, 1, 1);
    EXPECT_DOUBLE_EQ(o.pitch2, 2 * 2.0 + 40.0);
    EXPECT_DOUBLE_EQ(o.width, 2 * (2.0 + 6.6 + o.pitch2 / 2));
}

TEST(ComSpecLayout, InnerCleatTakesItsSetAndPosition)
{
    T_kj_comspec r{};
    r.nk_uti_second = 1;
    r.nk_md_pitch = 10;
    r.nk_uti[0][0].hasi = 30;
    r.nk_uti[0][1].size[0] = 90;
    r.nk_uti[0][1].pos = 250;
    r.nk_uti[0][1].pitch = 40;
    r.nk_uti[0][1].hasi = 50;
    r.nk_uti[0][1].heri = 60;
    CQorComSpec t = table(r);
    // End code 11: an inner cleat of family 1; code 2 (kind 2) with the second set.
    EndLayout o = end_query(t, 11, 2, 0, 1);
    EXPECT_EQ(o.set, 1);
    EXPECT_EQ(o.code, 8);
    EXPECT_DOUBLE_EQ(o.pitch, 4.0);
    EXPECT_DOUBLE_EQ(o.hasi, 5.0);
    EXPECT_DOUBLE_EQ(o.heri, 6.0);
    EXPECT_EQ(o.dims[0], 90);
    EXPECT_EQ(o.dims[5], 250);           // the bolt position, tenths
    EXPECT_DOUBLE_EQ(o.width, 9.0);      // kinds 1 and 2: the first size
    // The first set, forced: the hasi of the first set.
    t.QueryEndLayout(11, 2, 0, 1, 0, 1, o);
    EXPECT_EQ(o.set, 0);
    EXPECT_DOUBLE_EQ(o.hasi, 3.0);
    EXPECT_DOUBLE_EQ(o.pitch, 0.0);      // the first set gives no pitch
}

TEST(ComSpecLayout, FlatPlateEndTakesTheKeysOfItsBoltLines)
{
    T_kj_comspec r{};
    r.fp_sw = 1;
    for (std::size_t g = 0; g < 3; ++g) {
        for (std::size_t i = 0; i < 4; ++i) r.fp_key3[g][i] = static_cast<std::int16_t>(100 * g + i);
    }
    CQorComSpec t = table(r);
    // Code 2 (kind 2): the bolt-line switch is 1, or 2 for a pair.
    EndLayout o = end_query(t, 0, 2, 0, 1);
    EXPECT_EQ(o.code, 40);
    EXPECT_EQ(o.dims[0], 100);
    EXPECT_EQ(o.dims[3], 103);
    EXPECT_EQ(o.dims[4], 2);
    o = end_query(t, 0, 2, 1, 1);
    EXPECT_EQ(o.dims[0], 200);
    EXPECT_EQ(o.dims[4], 4);
    // Code 1 without a pair: switch 0, one bolt line.
    o = end_query(t, 0, 1, 0, 1);
    EXPECT_EQ(o.dims[1], 1);
    EXPECT_EQ(o.dims[4], 1);
}

TEST(ComSpecLayout, EmptyTableGivesZeros)
{
    CQorComSpec t;
    Layout o = query(t, 0, 1, 0, 0);
    EXPECT_EQ(o.code, 0);
    EXPECT_EQ(o.dims, (std::array<int, 6>{}));
    EXPECT_EQ(o.extent, 0.0);
    EndLayout e;
    e.code = e.set = 9;
    e.dims = {1, 1, 1, 1, 1, 1};
    e.width = e.extent = e.hasi = 1;
    t.QueryEndLayout(0, 1, 1, 0, 0, 0, e);
    EXPECT_EQ(e.code + e.set, 0);
    EXPECT_EQ(e.dims, (std::array<int, 6>{}));
    EXPECT_EQ(e.width + e.extent + e.hasi, 0.0);
}
