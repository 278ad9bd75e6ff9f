#include "mox/MoxString.h"

#include "tests/support/test_support.h"

#include <cstring>
#include <string>
#include <vector>

using qortest::Sjis;
using Pieces = std::vector<std::string>;

TEST(MoxString, LeadingNumbers)
{
    struct Case { const char* text; double number; int integer; };
    const Case cases[] = {
        {"  12.5mm", 12.5, 12},  {"-3e2x", -300.0, -3}, {"+.5", 0.5, 0},
        {"abc", 0.0, 0},         {"", 0.0, 0},          {"1e", 1.0, 1},
        {"0x1A", 0.0, 0},        {"inf", 0.0, 0},       {"99999999999", 99999999999.0, 2147483647},
        {"-99999999999", -99999999999.0, -2147483647 - 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToNumber(c.text), c.number) << c.text;
        EXPECT_EQ(ToInteger(c.text), c.integer) << c.text;
    }
}

TEST(MoxString, SplitRulesDiffer)
{
    Pieces p;
    // Any separator of the set; doubled ones give an empty piece, a trailing one none.
    EXPECT_EQ(MoxSplitString("a,,b;c,", ",;", p), 4);
    EXPECT_EQ(p, (Pieces{"a", "", "b", "c"}));
    EXPECT_EQ(MoxSplitString("", ",", p), 0);
    EXPECT_EQ(MoxSplitString("abc", "", p), 0);

    // A text without the separator gives nothing; a trailing one a final empty piece.
    EXPECT_EQ(MoxSplitAtChar("abc", p, ','), 0);
    EXPECT_TRUE(p.empty());
    EXPECT_EQ(MoxSplitAtChar("a,b,", p, ','), 3);
    EXPECT_EQ(p, (Pieces{"a", "b", ""}));
}

TEST(MoxString, SplitNeverBreaksDoubleByteCharacters)
{
    // 表 is 95 5C and ソ 83 5C: their trail byte is a backslash; ー is 81 5B.
    Pieces p;
    EXPECT_EQ(MoxSplitString("表\\ソ", "\\", p), 2);
    EXPECT_EQ(p, (Pieces{"表", "ソ"}));
    EXPECT_EQ(MoxSplitAtChar("表ソ", p, '\\'), 0);
    MoxSplitQuoted("表,\"ソ,x\"", p, '\\', false);
    EXPECT_EQ(p, (Pieces{"表,ソ,x"}));
}

TEST(MoxString, SplitQuotedCsvRules)
{
    struct Case { const char* text; bool trim; Pieces want; };
    const Case cases[] = {
        {"a,\"b,c\",d", false, {"a", "b,c", "d"}},             // comma inside quotes kept
        {"a,\"say \"\"hi\"\"\",e", false, {"a", "say \"hi\"", "e"}},  // "" gives one quote
        {"a,b,", false, {"a", "b", ""}},                        // final empty field
        {" \"x\" , y ", true, {"x", "y"}},                       // trimmed of blanks, then quotes
        {"\"q,r\"", false, {"\"q", "r\""}},                      // a quote at the start opens nothing
        {"x,\"a\"表\"b\"", false, {"x", "a表\"b"}},                // a double-byte character keeps the quote state
        {"", false, {}},
    };
    for (const auto& c : cases) {
        Pieces p;
        EXPECT_EQ(MoxSplitQuoted(c.text, p, ',', c.trim), 1);
        EXPECT_EQ(p, c.want) << c.text;
    }
}

TEST(MoxString, SortDelimited)
{
    std::string t = "10-b\n2-a\n10-a";
    MoxSortDelimited(1, false, '\n', '-', t);
    EXPECT_EQ(t, "2-a\n10-a\n10-b");
    MoxSortDelimited(1, true, '\n', '-', t);
    EXPECT_EQ(t, "10-b\n10-a\n2-a");
    // By text, a double-byte character after the half-width katakana.
    t = "柱,ｱ,b";
    MoxSortDelimited(0, false, ',', '-', t);
    EXPECT_EQ(Sjis(t), Sjis("b,ｱ,柱"));
}

TEST(MoxString, ReverseAndLeftBytesKeepCharactersWhole)
{
    std::string out;
    EXPECT_FALSE(MoxReverseString("", out));
    EXPECT_TRUE(MoxReverseString("a表b", out));
    EXPECT_EQ(Sjis(out), Sjis("b表a"));

    struct Case { const char* text; std::size_t n; const char* want; };
    const Case cases[] = {{"表表", 3, "表"}, {"a表", 2, "a"}, {"a表", 3, "a表"}, {"abc", 0, ""}};
    for (const auto& c : cases) {
        MoxLeftBytes(c.text, c.n, out);
        EXPECT_EQ(Sjis(out), Sjis(c.want)) << c.n;
    }
}

TEST(MoxString, FormatDouble)
{
    std::string out;
    EXPECT_EQ(MoxFormatDouble(1.5, "%.3f", out, true, false), 1.5);
    EXPECT_EQ(out, "1.5");
    MoxFormatDouble(2.0, "%.3lf", out, true, false);
    EXPECT_EQ(out, "2");
    MoxFormatDouble(0.0, "%.0f", out, false, true);
    EXPECT_EQ(out, "");
    MoxFormatDouble(100.0, "%.0f", out, true, false);
    EXPECT_EQ(out, "100");  // no point: zeros of the integer stay
    MoxFormatDouble(1.0, "%d", out, false, false);
    EXPECT_EQ(out, "");     // a format for another type is refused
    MoxFormatDouble(1.0, "%f%s", out, false, false);
    EXPECT_EQ(out, "");
}

TEST(MoxString, FormatWidthAndPrecisionCappedAtAField)
{
    struct Case { const char* format; std::size_t length; };  // 0: refused
    const Case cases[] = {
        {"%.255f", 257},       // "1." and 255 decimals
        {"%.256f", 0},
        {"%255.1f", 255},
        {"%256.1f", 0},
        {"%-0255.255lf", 257},
        {"%.555555556lf", 0},  // would make printf allocate gigabytes
        {"%99999999999999999999f", 0},
        {"%.00000000000000000002f", 4},  // leading zeros: precision 2
    };
    for (const auto& c : cases) {
        std::string out = "x";
        MoxFormatDouble(1.0, c.format, out, false, false);
        EXPECT_EQ(out.size(), c.length) << c.format;
        double v = 1.0;
        std::string text = "1";
        EXPECT_EQ(MoxFormatNumberText(0, c.format, v, text), c.length ? 0 : 1) << c.format;
    }
}

TEST(MoxString, FormatNumberText)
{
    double v = 0;
    std::string t = "12.500";
    EXPECT_EQ(MoxFormatNumberText(1, "%.2f", v, t), 0);
    EXPECT_EQ(t, "12.5");
    EXPECT_EQ(v, 12.5);
    for (const char* bad : {"1a", "1.2.3", "--1", "1-", ""}) {
        t = bad;
        EXPECT_EQ(MoxFormatNumberText(1, "%.2f", v, t), 1) << bad;
        EXPECT_EQ(t, bad);
    }
    v = 3.0;
    t = "ignored";
    EXPECT_EQ(MoxFormatNumberText(0, "%f", v, t), 0);
    EXPECT_EQ(t, "3");
}

TEST(MoxString, ThousandsSeparators)
{
    struct Case { const char* text; int rc; const char* want; };
    const Case cases[] = {
        {"1234567.891", 0, "1,234,567.891"}, {"-123", 0, "-123"},   {"-1234", 0, "-1,234"},
        {"+123456", 0, "+123,456"},          {".5", 0, ".5"},       {"1000", 0, "1,000"},
        {"12a", 1, ""},
    };
    for (const auto& c : cases) {
        std::string out;
        EXPECT_EQ(MoxAddThousandsSeparators(255, c.text, out), c.rc) << c.text;
        EXPECT_EQ(out, c.want) << c.text;
    }
    std::string out = "keep";
    EXPECT_EQ(MoxAddThousandsSeparators(4, "12345", out), 2);  // "12,345" does not fit
    EXPECT_EQ(out, "");
    std::string t = "9876543";
    MoxSetThousandsSeparators(t);
    EXPECT_EQ(t, "9,876,543");
    t = "n/a";
    MoxSetThousandsSeparators(t);
    EXPECT_EQ(t, "n/a");
}

TEST(MoxString, NormalizeNumberText)
{
    struct Case { const char* text; unsigned dec; bool keep; bool round; bool ok; const char* want; };
    const Case cases[] = {
        {"1.005", 2, true, true, true, "1.01"},
        {"9.999", 2, true, true, true, "10.00"},
        {"9.999", 2, false, true, true, "10"},
        {"-0.995", 2, true, true, true, "-1.00"},
        {"-0.001", 2, false, true, true, "0"},
        {"-0.001", 2, true, true, true, "0.00"},   // zero keeps no sign
        {" +007.5 ", 0, false, true, true, "8"},
        {"12.7", 0, false, false, true, "12"},    // cut, not rounded
        {"1.2", 3, true, false, true, "1.200"},
        {".5", 1, true, false, true, "0.5"},
        {"-", 2, false, false, true, "0"},
        {"+", 0, false, false, true, "0"},
        {"000", 2, false, false, true, "0"},
        {"-000", 1, true, false, true, "0.0"},
        {"", 2, false, false, false, ""},
        {"1-2", 2, false, false, false, ""},
        {"1.2.3", 2, false, false, false, ""},
        {"1a", 2, false, false, false, ""},
    };
    for (const auto& c : cases) {
        std::string t = c.text;
        EXPECT_EQ(MoxNormalizeNumberText(t, c.dec, c.keep, c.round), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(t, c.want) << c.text << " dec " << c.dec;
        }
    }
}

TEST(MoxString, StepName)
{
    struct Case { const char* name; int dir; const char* want; };
    const Case cases[] = {
        {"A9", 0, "A10"}, {"B", 0, "C"},  {"Z", 0, "A"},   {"z", 0, "a"},   {"A", 1, "Z"},
        {"X0", 1, "X0"},  {"X10", 1, "X9"}, {"P007", 0, "P8"}, {"G-", 0, ""}, {"", 0, ""},
        {"表", 0, ""},    // a double-byte last character, trail byte 0x5C
        {"ア", 0, ""},    // 83 41: the trail byte looks like 'A' but is no letter
        // Numbers beyond 18 digits count as 999999999999999999.
        {"X999999999999999999", 0, "X1000000000000000000"},
        {"X9223372036854775808", 0, "X1000000000000000000"},  // 2^63: the first to overflow
        {"X10000000000000000000", 1, "X999999999999999998"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Sjis(MoxStepName(c.name, c.dir)), Sjis(c.want)) << c.name;
    }
}

TEST(MoxString, BufferReadWriteBounds)
{
    std::uint8_t buf[8] = {};
    std::uint32_t len = 0;
    const std::uint32_t v = 0x01020304;
    EXPECT_TRUE(MoxBufferWrite(buf, len, &v, 4, sizeof buf));
    EXPECT_TRUE(MoxBufferWrite(buf, len, &v, 4, sizeof buf));
    EXPECT_FALSE(MoxBufferWrite(buf, len, &v, 1, sizeof buf));
    EXPECT_EQ(len, 8u);
    std::uint32_t measured = 0;
    EXPECT_TRUE(MoxBufferWrite(nullptr, measured, &v, 4, 100));
    EXPECT_EQ(measured, 4u);

    std::uint32_t off = 6, got = 0;
    EXPECT_FALSE(MoxBufferRead(buf, off, &got, 4, sizeof buf));
    EXPECT_EQ(off, 6u);
    // Offset plus count past 2^32 must not wrap into a "fitting" read.
    off = 0xFFFFFFF0u;
    EXPECT_FALSE(MoxBufferRead(buf, off, &got, 0x20, 0xFFFFFFFFu));
    off = 4;
    EXPECT_TRUE(MoxBufferRead(buf, off, &got, 4, sizeof buf));
    EXPECT_EQ(got, v);
    EXPECT_EQ(MoxSjisCharSize(0x95), 2);
    EXPECT_EQ(MoxSjisCharSize(0xB1), 1);
}
