// Steel-section standards: built-up section weights, the further size-text
// forms, plate size texts and size checks against the masters.
#include "libc/kih/qor_kih.h"
#include "libc/ntb/qor_ntb.h"

#include "tests/libc/kih_support.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

TEST(BuiltUpSections, WeightAndSurfacePerMetre)
{
    double tanw = 0, mens = 0;
    const double h[4] = {300, 150, 6.5, 9};
    EXPECT_EQ(ssk_BHtanjyu(h, &tanw, &mens), 0);
    EXPECT_NEAR(tanw, 35.58405, 1e-12);
    EXPECT_DOUBLE_EQ(mens, 1.2);
    // The box converts with the single-precision tenth: it shows in the last digits.
    const double box[4] = {300, 300, 12, 999};
    EXPECT_EQ(ssk_BBOXtanjyu(box, &tanw, &mens), 0);
    EXPECT_EQ(tanw, 108.51840323410036);
    EXPECT_EQ(mens, 1.2000000178813934);
}

using kihtest::base_rec;
using kihtest::group;
using kihtest::size_rec;

std::vector<T_kzm_touroku> registry()
{
    std::vector<T_kzm_touroku> r = ntbtest::group_registry(60);
    r[0] = group(1, "H", {"NK", "NK", "N", "N"}, 10, 0, 1);
    r[4] = group(5, "CO", {"N", "N"}, 10);
    r[13] = group(14, "FB", {"MK", "MK"}, 10);
    r[14] = group(15, "PL", {"NK"}, 10, 2, 4);
    r[20] = group(21, "AB", {"M", "M", "CK"}, 49, 0, 1);
    r[39] = group(40, "FP", {"MK", "MK", "X", "MK", "X", "MK"}, 50, 2, 2);
    r[56] = group(57, "TP", {"N", "N", "N", "N"}, 10);
    r[2] = group(3, "CT", {"N", "N"}, 10);
    r[22] = group(23, "NR", {"N", "N", "N", "N"}, 10);
    r[37] = group(38, "BS", {"M", "M", "C"}, 10);
    return r;
}

class KihText : public ::testing::Test {
protected:
    void SetUp() override
    {
        kihtest::load(job, registry(),
                      {size_rec({3000, 1500, 65, 90}, 36.7), size_rec({4000, 1500, 90, 90}, 55.8), size_rec({90}, 0),
                       size_rec({120}, 0), size_rec({160}, 0)},
                      {base_rec(0, 0, "M24", 3.5, "ABR-400 N", 24), base_rec(0, 0, "M30", 5.5, "ABR-490", 30),
                       base_rec(10, 20, "", 8.0, "FP 10")});
        kzm_base[2].s4 = 40;
        kzm_base[2].s6 = 60;
    }
    ntbtest::Masters job;
};

std::string text2(int uratype, int inflag, int code, double length, std::initializer_list<int> s,
                  std::initializer_list<int> e)
{
    std::int16_t a[4] = {}, b[4] = {};
    int i = 0;
    for (int x : s) a[i++] = static_cast<std::int16_t>(x);
    i = 0;
    for (int x : e) b[i++] = static_cast<std::int16_t>(x);
    char out[80] = "unwritten";
    const int r = qor_kzmsz2(uratype, inflag, code, length, a, b, out, sizeof out);
    return std::to_string(r) + ":" + out;
}

TEST_F(KihText, RangesAndCutLength)
{
    // Only the first two columns show ranges unless the tens digit asks for all.
    EXPECT_EQ(text2(0, 1, 1, 0, {3000, 1500, 65, 90}, {4000, 1500, 90, 90}), "0:H-300～400x150x6.5x9");
    EXPECT_EQ(text2(0, 11, 1, 0, {3000, 1500, 65, 90}, {4000, 1500, 90, 90}), "0:H-300～400x150x6.5～9x9");
    // An empty end text shows the start alone.
    EXPECT_EQ(text2(0, 11, 1, 0, {3000, 1500, 65, 90}, {0, 0, 0, 0}), "0:H-300x150x6.5x9");
    // The rounded cut length replaces the text from the second 'x' on.
    EXPECT_EQ(text2(0, 1, 1, 1234.5, {3000, 1500, 65, 90}, {4000, 1500, 65, 90}), "0:H-300～400x150 切断=1235");
    EXPECT_EQ(text2(0, 1, 1, 1234.49, {3000}, {3000}), "0:H-300 切断=1234");
    EXPECT_EQ(text2(0, 1, 1, 0.4, {3000}, {3000}), "0:H-300");
    // A backing of material 5: its third and fourth values, the suffix always.
    EXPECT_EQ(text2(12, 1, 14, 0, {9, 32, 60, 2}, {9, 32, 90, 2}), "0:CO-6～9x.2[ｺﾗﾑ裏当□]");
    EXPECT_EQ(text2(0, 1, 77, 0, {1}, {1}), "-1:unwritten");
}

TEST_F(KihText, TaperedMemberShowsItsFaces)
{
    const std::int16_t v[4] = {3000, 2000, 90, 4};
    char out[64] = {};
    EXPECT_EQ(qor_kzmsz(0, 1, 57, v, out, sizeof out, "", -1), 0);
    EXPECT_STREQ(out, "TP-300x200x9(4面)");
}

TEST_F(KihText, GroupRules)
{
    struct Case {
        int code;
        std::int16_t size[4];
        const char* ctype;
        int mode;
        const char* text;
    } const cases[] = {
        // Studs: 'M' before the diameter, a one-character second value gets a '0'.
        {38, {16, 5, 0, 0}, "N", -1, "BS-M16x05N"},
        {38, {16, 0, 0, 0}, "N", -1, "BS-M16N"},
        {38, {16, 5, 0, 0}, "N", 2, "BS-KB5N"},
        // A cut T named by its text.
        {3, {1000, 500, 0, 0}, "T100x50", -1, "CT-T100x50(W厚4.5 F厚7)"},
        {3, {1250, 500, 0, 0}, "T125x60", -1, "CT-T125x60(W厚5 F厚8)"},
        {3, {1250, 500, 0, 0}, "", -1, "CT-125x50"},
        // The second value is left out and the later ones move up.
        {23, {100, 200, 300, 400}, "", -1, "NR-10x30x40"},
    };
    for (const Case& c : cases) {
        char ctype[10] = {};
        kihtest::put_field(ctype, c.ctype);
        char out[64] = {};
        EXPECT_EQ(qor_kzmsz(0, 1, c.code, c.size, out, sizeof out, ctype, c.mode), 0);
        EXPECT_STREQ(out, c.text) << c.code << " " << c.mode;
    }
}

TEST_F(KihText, SixValueSectionByBaseName)
{
    const std::int16_t v[6] = {10, 20, 0, 40, 0, 60};
    struct Case {
        int flag;
        const char* text;
    } const cases[] = {{0, "FP-FP 10"}, {1, "FP-FP 10 10x20x40x60"}, {2, "FP 10"}, {12, "FP10"}, {11, "FP-FP1010x20x40x60"}};
    for (const Case& c : cases) {
        char out[64] = {};
        EXPECT_EQ(qor_kzmszFP(c.flag, 40, v, out, sizeof out), 0);
        EXPECT_STREQ(out, c.text) << c.flag;
    }
    char out[64] = "unwritten";
    EXPECT_EQ(qor_kzmszFP(3, 40, v, out, sizeof out), 0);
    EXPECT_STREQ(out, "unwritten");
    const std::int16_t w[6] = {10, 20, 0, 40, 0, 61};
    EXPECT_EQ(qor_kzmszFP(0, 40, w, out, sizeof out), -2);
    EXPECT_STREQ(out, "ｺｳｻﾞｲ ｻｲｽﾞ ﾅｼ");
    EXPECT_EQ(qor_kzmszFP(0, 77, w, out, sizeof out), -1);
    EXPECT_STREQ(out, "ｺｳｻﾞｲ ﾅｼ");
}

TEST_F(KihText, BaseItemByNameAndBolt)
{
    const std::int16_t area[30] = {};
    struct Case {
        int flag, bolt;
        const char* ctype;
        int ret;
        const char* text;
    } const cases[] = {
        {0, 0, "M24", 0, "AB-ABR-400 N-24"},  // the item's own bolt diameter
        {1, 16, "M24", 0, "ABR-400 N-16"},
        {101, 16, "M24", 0, "ABR-400 N"},
        {3, 0, "M24", 0, "ABRx400 N"},
        {13, 0, "M24", 0, "ABRx400N"},
        {100, 0, "M30", 0, "AB-ABR-490"},
        {0, 0, "M36", -2, "ｺｳｻﾞｲ ｻｲｽﾞ ﾅｼ"},
    };
    for (const Case& c : cases) {
        char ctype[10] = {};
        ntbtest::put_field(ctype, c.ctype);
        char out[64] = {};
        EXPECT_EQ(qor_kzmszBASE(c.flag, c.bolt, 21, area, out, sizeof out, ctype), c.ret) << c.flag;
        EXPECT_STREQ(out, c.text) << c.flag;
    }
    // A group without a base-name form.
    const std::int16_t h[30] = {3000, 1500};
    char out[64] = {};
    EXPECT_EQ(qor_kzmszBASE(0, 0, 1, h, out, sizeof out, ""), 0);
    EXPECT_STREQ(out, "ｺｳｻﾞｲ ｻｲｽﾞ ﾅｼ");
}

TEST(PlateSizeText, FormsOfThePlateText)
{
    struct Case {
        int form, kind, sep;
        std::int16_t size[3];
        int show;
        const char* text;
    } const cases[] = {
        {0, 0, 0, {90, 200, 300}, 1, "PL  -    9x 200x 300"},
        {0, 0, 1, {65, 200, 0}, 1, "PL  -  6.5* 200"},
        {0, 0, 0, {0, 0, 300}, 1, "PL  -     x    x 300"},
        {0, 0, 0, {90, 0, 0}, 1, "PL  -    9"},
        {0, 0, 0, {90, 200, 300}, 0, "PL  -    9"},
        {1, 3, 1, {120, 150, 0}, 0, "PL  -   12* 150φ"},
        {1, 1, 0, {0, 100, 200}, 0, "PL  -     x型切( 100X 200)"},
    };
    for (const Case& c : cases) {
        char out[64] = {};
        EXPECT_EQ(ssk_out_plsize(static_cast<std::int16_t>(c.form), static_cast<std::int16_t>(c.kind), c.sep, c.size,
                                 c.show, out, sizeof out),
                  0);
        EXPECT_STREQ(out, c.text);
    }
}

}  // namespace
