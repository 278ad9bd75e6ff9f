// Text layout and character routines: number ranges, key values, filter
// extensions, text widths and frames, alignment, base-line order, arcs
// clipped to boxes, and the Shift-JIS helpers.
#include "mox/MoxString.h"
#include "mox/MoxTextLayout.h"
#include "tests/support/test_support.h"

#include <climits>
#include <cmath>
#include <string>
#include <vector>

using qortest::Sjis;

namespace {

constexpr double kEps = 1e-9;

void expect_point(const ZxPoint2d& p, double x, double y, const std::string& what = "")
{
    EXPECT_NEAR(p.x, x, kEps) << what;
    EXPECT_NEAR(p.y, y, kEps) << what;
}

}  // namespace

TEST(TextStrings, ExpandNumberRange)
{
    struct Case {
        const char* text;
        int result;
        std::vector<std::string> list;  // "keep" when the list stays as it was
    };
    const std::vector<std::string> keep{"keep"};
    const Case cases[] = {
        {"3-5", 3, {"3", "4", "5"}},
        {"-3", 3, {"1", "2", "3"}},  // open start: the default low
        {"7-", 3, {"7", "8", "9"}},  // open end: the default high
        {"4", 1, {"4"}},
        {"9-3", 0, {}},  // low above high: an empty list
        {"3-7-9", 0, keep},
        {"a-3", 0, keep},
        {"", 0, keep},
        {"-", 9, {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},  // both ends open
        {"柱-3", 0, keep},
        {"3--5", 0, keep},
    };
    for (const Case& c : cases) {
        std::vector<std::string> list = keep;
        EXPECT_EQ(MoxExpandNumberRange(c.text, "-", 1, 9, list), c.result) << c.text;
        EXPECT_EQ(list, c.list) << c.text;
    }
    // A range that ends at the largest int ends.
    std::vector<std::string> list;
    EXPECT_EQ(MoxExpandNumberRange("2147483646-", "-", 1, INT_MAX, list), 2);
    EXPECT_EQ(list.back(), "2147483647");
    // Any character of the separator set cuts.
    EXPECT_EQ(MoxExpandNumberRange("2~4", "~,", 0, 0, list), 3);
}

TEST(TextStrings, NumericText)
{
    EXPECT_TRUE(MoxIsNumericText("", 0, 0));
    EXPECT_TRUE(MoxIsNumericText("0123456789", 0, 0));
    EXPECT_FALSE(MoxIsNumericText("-1", 0, 0));
    EXPECT_TRUE(MoxIsNumericText("--1-", 1, 0));
    EXPECT_FALSE(MoxIsNumericText("1.5", 1, 0));
    EXPECT_TRUE(MoxIsNumericText("1..5", 0, 1));
    EXPECT_FALSE(MoxIsNumericText("１", 1, 1));
}

TEST(TextStrings, KeyValue)
{
    struct Case {
        const char* line;
        bool found;
        const char* value;
    };
    const Case cases[] = {
        {"KEY=\"abc\"", true, "abc"},
        {"KEY=abc", true, "abc"},
        {"KEY=", true, ""},
        {"KEY=\"", true, ""},
        {"KEY=\"\"", true, ""},
        {"KEY=a\"b\"", true, "a\"b"},
        {"KEY=表", true, "表"},  // a 0x5C trail byte stays
        {"KEYS=1", false, "old"},
        {"KEY", false, "old"},
        {"key=1", false, "old"},
        {" KEY=1", false, "old"},
    };
    for (const Case& c : cases) {
        std::string v = "old";
        EXPECT_EQ(MoxGetKeyValue(c.line, "KEY", v), c.found) << c.line;
        EXPECT_EQ(Sjis(v), Sjis(c.value)) << c.line;
    }
}

TEST(TextStrings, FilterExtensions)
{
    struct Case {
        const char* filter;
        std::vector<std::string> ext;
    };
    const Case cases[] = {
        {"CAD (*.cad;*.dxf)", {".cad", ".dxf"}},
        {"図面ファイル(*.cad)|*.cad|", {".cad"}},  // the second has no ';' or ')' after it
        {"All (*)", {}},
        {"*.abc", {}},  // neither ';' nor ')' ends it
        {"", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> out{"first"};
        MoxGetFilterExtensions(c.filter, out);
        std::vector<std::string> want{"first"};
        want.insert(want.end(), c.ext.begin(), c.ext.end());
        EXPECT_EQ(out, want) << c.filter;
    }
    // Only the first 1023 bytes count.
    std::vector<std::string> out;
    MoxGetFilterExtensions(std::string(1018, 'x') + "*.ab;*.cd;", out);
    EXPECT_EQ(out, (std::vector<std::string>{".ab"}));
    out.clear();
    MoxGetFilterExtensions(std::string(1019, 'x') + "*.ab;", out);
    EXPECT_TRUE(out.empty());
}

TEST(TextGeometry, Width)
{
    struct Case {
        const char* text;
        double width;
    };
    const Case cases[] = {
        {"AB柱", 9.0},  // (2 + 2) 2 + (2 + 1 - 1) 0.5
        {"", -0.5},
        {"ｱ", 2.0},  // half-width katakana is single-byte
        {"柱表", 8.5},
        {"A\x88", 4.5},  // a lone lead byte at the end counts as one cell
    };
    for (const Case& c : cases) {
        double w = 0.0;
        MoxTextWidth(c.text, 2.0, 0.5, w);
        EXPECT_DOUBLE_EQ(w, c.width) << c.text;
    }
}

TEST(TextGeometry, Frame)
{
    ZxPoint2d f[5];
    ASSERT_EQ(MoxTextFrame(3.0, 2.0, 0.5, {0, 0}, {1, 0}, "ABCD\nEF", f, "\n", 1.0), 1);
    expect_point(f[0], 0, 0);
    expect_point(f[1], 0, 7);
    expect_point(f[2], 9.5, 7);
    expect_point(f[3], 9.5, 0);
    expect_point(f[4], 0, 0);

    // Along +y the text grows to the left; one line without a separator.
    ASSERT_EQ(MoxTextFrame(3.0, 2.0, 0.5, {1, 1}, {0, 1}, "AB", f, nullptr, 1.0), 1);
    expect_point(f[1], -2, 1);
    expect_point(f[2], -2, 5.5);
    expect_point(f[3], 1, 5.5);

    // A separator inside a double-byte character is no separator: one line of 3 bytes.
    ASSERT_EQ(MoxTextFrame(1.0, 1.0, 0.0, {0, 0}, {1, 0}, "表x", f, "\\", 0.0), 1);
    expect_point(f[2], 3, 1);

    ZxPoint2d keep[5] = {{7, 7}, {7, 7}, {7, 7}, {7, 7}, {7, 7}};
    EXPECT_EQ(MoxTextFrame(3.0, 2.0, 0.5, {0, 0}, {1, 0}, "", keep, nullptr, 1.0), 0);
    EXPECT_EQ(MoxTextFrame(3.0, 2.0, 0.5, {0, 0}, {1, 0}, "\n", keep, "\n", 1.0), 0);
    EXPECT_EQ(MoxTextFrame(3.0, 0.0, 0.0, {0, 0}, {1, 0}, "AB", keep, nullptr, 1.0), 0);  // no width
    expect_point(keep[2], 7, 7);
}

TEST(TextGeometry, OffsetsAndAnchors)
{
    struct Case {
        int v, h;
        double x, y;
    };
    const Case cases[] = {
        {0, 0, 0, 0}, {0, 1, 5, 0}, {0, 2, 10, 0}, {1, 0, 0, 1.5}, {2, 1, 5, 3}, {2, 7, 10, 3},
    };
    for (const Case& c : cases) {
        ZxPoint2d out{};
        MoxTextOffsetPoint(c.v, c.h, 0, {0, 0}, {1, 0}, 3.0, 10.0, out);
        expect_point(out, c.x, c.y, std::to_string(c.v) + "," + std::to_string(c.h));
        MoxTextOffsetPoint(c.v, c.h, 1, {0, 0}, {1, 0}, 3.0, 10.0, out);
        expect_point(out, -c.x, -c.y);
    }
    // The anchor of a text and back: "AB柱" is 9 wide with w = 2, s = 0.5.
    ZxPoint2d anchor{}, base{};
    MoxTextAnchorPoint(false, 2, 1, {1, 1}, {0, 1}, 3.0, 2.0, 0.5, "AB柱", anchor);
    expect_point(anchor, -0.5, 10);
    MoxTextAnchorPoint(true, 2, 1, anchor, {0, 1}, 3.0, 2.0, 0.5, "AB柱", base);
    expect_point(base, 1, 1);
}

TEST(TextGeometry, AlignCode)
{
    int row = -1, column = -1, code = 7;
    EXPECT_EQ(MoxAlignCode(1, row, column, code), 0);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(column, 1);
    for (int bad : {9, -1}) {
        code = bad;
        EXPECT_EQ(MoxAlignCode(1, row, column, code), 1);
        EXPECT_EQ(row, 2);
    }
    row = 2;
    column = 2;
    EXPECT_EQ(MoxAlignCode(0, row, column, code), 0);
    EXPECT_EQ(code, 8);
    row = 3;
    EXPECT_EQ(MoxAlignCode(0, row, column, code), 1);
    EXPECT_EQ(code, 8);
}

TEST(TextGeometry, BaseOrder)
{
    struct Case {
        bool order;
        ZxPoint2d p, q;
        int result, code;
        ZxPoint2d first;
        ZxVector2d dir;
    };
    const Case cases[] = {
        {true, {10, 0}, {0, 0}, -1, 2, {0, 0}, {1, 0}},
        {false, {10, 0}, {0, 0}, -1, 1, {10, 0}, {-1, 0}},
        {true, {0, 0}, {10, 0}, 0, 1, {0, 0}, {1, 0}},
        {true, {0, 0}, {0, 10}, 0, 1, {0, 0}, {0, 1}},     // straight up reads upward
        {true, {0, 0}, {0, -10}, -1, 2, {0, -10}, {0, 1}},  // straight down is turned
        {true, {0, 0}, {-2, 1e6}, -1, 2, {-2, 1e6}, {2e-6, -1}},     // 2e-6 rad past up
        {true, {0, 0}, {-0.5, 1e6}, 0, 1, {0, 0}, {-5e-7, 1}},       // within the 1e-6 to spare
    };
    for (const Case& c : cases) {
        ZxPoint2d first{}, second{};
        ZxVector2d dir{};
        int code = 0;
        EXPECT_EQ(MoxTextBaseOrder(c.order, c.p, c.q, first, second, dir, code), c.result);
        EXPECT_EQ(code, c.code);
        expect_point(first, c.first.x, c.first.y);
        EXPECT_NEAR(dir.x, c.dir.x, 1e-9);
        EXPECT_NEAR(dir.y, c.dir.y, 1e-9);
    }
    ZxPoint2d first{5, 5}, second{};
    ZxVector2d dir{};
    int code = 9;
    EXPECT_EQ(MoxTextBaseOrder(true, {1, 1}, {1.00005, 1}, first, second, dir, code), 1);
    EXPECT_EQ(code, 9);
    expect_point(first, 5, 5);
}

TEST(TextGeometry, ArcsInABox)
{
    const MoxBox2d box{0, 0, 6, 6};
    const ZxPoint2d c{3, 3};
    const double tol = 0.0001;
    std::vector<ZxPoint2d> cs, ss, es;
    int count = -1;

    // Radius 4: the circle crosses every edge twice; the arcs inside are those round the corners.
    EXPECT_EQ(MoxArcBoxRelation(false, c, {7, 3}, {7, 3}, box, tol), 2);
    ASSERT_EQ(MoxClipArcToBox(false, c, {7, 3}, {7, 3}, box, tol, cs, ss, es, count), 0);
    ASSERT_EQ(count, 4);
    ASSERT_EQ(ss.size(), 4u);
    const double k = std::sqrt(7.0);
    for (int i = 0; i < 4; ++i) {
        // Each piece runs counter-clockwise from one edge to the next, round one corner.
        const ZxPoint2d s = ss[static_cast<std::size_t>(i)], e = es[static_cast<std::size_t>(i)];
        expect_point(cs[static_cast<std::size_t>(i)], 3, 3);
        EXPECT_NEAR(std::hypot(s.x - 3, s.y - 3), 4.0, 1e-9);
        EXPECT_NEAR(std::hypot(e.x - 3, e.y - 3), 4.0, 1e-9);
        const double cross = (s.x - 3) * (e.y - 3) - (s.y - 3) * (e.x - 3);
        EXPECT_GT(cross, 0.0);
        const double mx = (s.x + e.x) / 2, my = (s.y + e.y) / 2;
        EXPECT_TRUE((mx > 3) != (mx < 3) && (my > 3) != (my < 3));  // towards a corner
    }
    // In order of angle from the start point (7, 3): the top-right corner first.
    expect_point(ss[0], 6, 3 + k);
    expect_point(es[0], 3 + k, 6);

    // Radius 5: the box lies inside the circle; no piece.
    EXPECT_EQ(MoxArcBoxRelation(false, c, {8, 3}, {8, 3}, box, tol), 0);
    EXPECT_EQ(MoxClipArcToBox(false, c, {8, 3}, {8, 3}, box, tol, cs, ss, es, count), 1);
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(cs.empty());

    // Radius 2: wholly inside, one piece.
    EXPECT_EQ(MoxArcBoxRelation(false, c, {5, 3}, {5, 3}, box, tol), 1);
    EXPECT_EQ(MoxClipArcToBox(false, c, {5, 3}, {5, 3}, box, tol, cs, ss, es, count), 2);
    EXPECT_EQ(count, 1);
    expect_point(ss[0], 5, 3);

    // A quarter arc of radius 4 from (7, 3) to (3, 7): only its middle lies inside.
    EXPECT_EQ(MoxArcBoxRelation(true, c, {7, 3}, {3, 7}, box, tol), 2);
    ASSERT_EQ(MoxClipArcToBox(true, c, {7, 3}, {3, 7}, box, tol, cs, ss, es, count), 0);
    ASSERT_EQ(count, 1);
    expect_point(ss[0], 6, 3 + k);
    expect_point(es[0], 3 + k, 6);

    // Far away: apart.
    EXPECT_EQ(MoxClipArcToBox(false, {50, 50}, {51, 50}, {51, 50}, box, tol, cs, ss, es, count), 1);
    EXPECT_EQ(count, 0);
}

TEST(TextCharacters, SplitCharRuns)
{
    std::vector<int> kinds{9};
    std::vector<std::string> runs{"x"};
    MoxSplitCharRuns("AB柱表ｱC", kinds, runs);
    EXPECT_EQ(kinds, (std::vector<int>{1, 2, 1}));
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(Sjis(runs[0]), Sjis("AB"));
    EXPECT_EQ(Sjis(runs[1]), Sjis("柱表"));
    EXPECT_EQ(Sjis(runs[2]), Sjis("ｱC"));

    // A lead byte without its trail byte stands alone; nothing is read past the text.
    MoxSplitCharRuns(std::string_view("表\x88", 3), kinds, runs);
    EXPECT_EQ(kinds, (std::vector<int>{2, 1}));
    EXPECT_EQ(runs[1], "\x88");
    MoxSplitCharRuns("", kinds, runs);
    EXPECT_TRUE(kinds.empty());
    EXPECT_TRUE(runs.empty());
}

TEST(TextCharacters, SjisToJis)
{
    struct Case {
        const char* ch;
        unsigned jis;
    };
    const Case cases[] = {
        {"\x81\x40", 0x2121}, {"\x81\x7E", 0x215F}, {"\x81\x80", 0x2160}, {"\x82\x9F", 0x2421},
        {"亜", 0x3021},       {"\xE0\x40", 0x5F21}, {"\xFA\x56", 0x2147}, {"\xFA\x57", 0x2149},
        {"\x88\xA0", 0x3022}, {"\xEA\xA4", 0x7426},
    };
    for (const Case& c : cases) {
        unsigned char b1 = static_cast<unsigned char>(c.ch[0]), b2 = static_cast<unsigned char>(c.ch[1]);
        MoxSjisToJis(b1, b2);
        EXPECT_EQ((b1 << 8) | b2, c.jis) << std::hex << c.jis;
    }
}

TEST(TextCharacters, FullWidth)
{
    auto convert = [](unsigned from, unsigned to) {
        std::string s;
        for (unsigned code = from; code <= to; ++code) {
            unsigned char out[2] = {};
            EXPECT_EQ(MoxToFullWidth(static_cast<unsigned char>(code), out), 0) << code;
            s.append(reinterpret_cast<const char*>(out), 2);
        }
        return s;
    };
    EXPECT_EQ(Sjis(convert(0x20, 0x7E)),
              Sjis("　！＂＃＄％＆＇（）＊＋，－．／０１２３４５６７８９：；＜＝＞？＠ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯ"
                   "ＰＱＲＳＴＵＶＷＸＹＺ［￥］＾＿｀ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｘｙｚ｛｜｝￣"));
    EXPECT_EQ(Sjis(convert(0xA1, 0xDF)),
              Sjis("。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホ"
                   "マミムメモヤユヨラリルレロワン゛゜"));
    for (unsigned code = 0x7F; code <= 0xA0; ++code) {
        unsigned char out[2] = {};
        MoxToFullWidth(static_cast<unsigned char>(code), out);
        EXPECT_EQ(out[0], 0x81);
        EXPECT_EQ(out[1], 0x40);
    }
    // The quote and the apostrophe go to the codes JIS 0x2149 and 0x2147.
    unsigned char q[2], a[2];
    MoxToFullWidth('"', q);
    MoxToFullWidth('\'', a);
    MoxSjisToJis(q[0], q[1]);
    MoxSjisToJis(a[0], a[1]);
    EXPECT_EQ((q[0] << 8) | q[1], 0x2149);
    EXPECT_EQ((a[0] << 8) | a[1], 0x2147);

    unsigned char keep[2] = {1, 2};
    EXPECT_EQ(MoxToFullWidth(0x1F, keep), 1);
    EXPECT_EQ(MoxToFullWidth(0xE0, keep), 1);
    EXPECT_EQ(keep[0], 1);
}
