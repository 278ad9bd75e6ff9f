#include "platform/cp932.h"

#include "platform/path.h"

#include "tests/support/test_support.h"

using qortest::Sjis;
namespace cp = qor::cp932;

namespace {

std::string bytes(std::initializer_list<unsigned char> b)
{
    return std::string(b.begin(), b.end());
}

}  // namespace

TEST(Cp932, LiteralsAreShiftJis)
{
    EXPECT_EQ(std::string("表"), std::string("\x95\x5C"));
    EXPECT_EQ(Sjis("柱"), Sjis("\x92\x8C"));
}

TEST(Cp932, CutKeepsWholeCharacters)
{
    struct Case { const char* text; std::size_t max; const char* want; };
    const Case cases[] = {
        {"柱表", 3, "柱"},
        {"柱表", 4, "柱表"},
        {"柱表", 1, ""},
        {"a柱", 2, "a"},
        {"abc", 10, "abc"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Sjis(cp::cut(c.text, c.max)), Sjis(c.want)) << c.text << " max " << c.max;
    }
}

TEST(Cp932, TrailByteIsNotABackslash)
{
    std::string s = "表\\a";  // 95 5C 5C 61
    EXPECT_EQ(cp::find_char(s, '\\'), 2u);
    EXPECT_EQ(cp::rfind_char("表", '\\'), std::string::npos);
    EXPECT_TRUE(cp::is_trail_at(s, 1));
    EXPECT_FALSE(cp::is_trail_at(s, 2));
}

TEST(Cp932, CaseFoldingTouchesAsciiOnly)
{
    // ソ is 83 5C, ａ (full-width) is 82 81; neither may change.
    EXPECT_EQ(Sjis(cp::to_upper_ascii("abソｚ")), Sjis("ABソｚ"));
    EXPECT_EQ(Sjis(cp::to_lower_ascii("AＢ")), Sjis("aＢ"));
    EXPECT_TRUE(cp::equals_nocase("qor_FIL", "QOR_fil"));
    EXPECT_FALSE(cp::equals_nocase("表", "\x95\x7C"));
}

TEST(Cp932, LowerCaseLettersAreFoundOutsideDoubleByteCharacters)
{
    // ハ ニ ホ テ ト ナ have their trail bytes in 'a'..'z'.
    for (const char* name : {"ハ", "ニ", "ホ", "テ", "ト", "ナ", "X1", "ｱ"}) EXPECT_FALSE(cp::has_ascii_lower(name)) << name;
    EXPECT_EQ(std::string("ハ")[1], 'n');
    for (const char* name : {"y2", "ハa", "Ab"}) EXPECT_TRUE(cp::has_ascii_lower(name)) << name;
}

TEST(Cp932, ConversionsRoundTripAndSubstitute)
{
    std::string utf8 = "\xE6\x9F\xB1";  // 柱 in UTF-8
    EXPECT_EQ(Sjis(cp::from_utf8(utf8)), Sjis("柱"));
    EXPECT_EQ(cp::to_utf8("柱"), utf8);
    // One bad character never empties the text.
    EXPECT_EQ(cp::to_utf8("a\x85\x40" "b"), "a\xEF\xBF\xBD" "b");
    // A lead byte without a trail byte is replaced alone: the ASCII after it stays.
    EXPECT_EQ(cp::to_utf8("\x81 a\x81"), "\xEF\xBF\xBD a\xEF\xBF\xBD");
    EXPECT_EQ(cp::to_utf16("\x81 "), std::u16string(u"\uFFFD "));
    EXPECT_EQ(cp::to_utf8("\x85\x40" "a"), "\xEF\xBF\xBD" "a");  // unassigned pair: one substitute
    EXPECT_EQ(cp::from_utf8("\xEF\xA3\xB4"), "?");                // U+F8F4 has no byte
    EXPECT_EQ(cp::from_utf8("\xE0\x82\x80"), "?");                // nor an overlong U+0080
    EXPECT_EQ(Sjis(cp::from_utf8("a\xF0\x9F\x98\x80" "b")), Sjis("a?b"));
    EXPECT_EQ(Sjis(cp::from_utf8("a\xC3" "b")), Sjis("a?b"));
    // UTF-16 code-unit counts are exact.
    EXPECT_EQ(cp::to_utf16("a柱"), std::u16string(u"a\u67F1"));
    EXPECT_EQ(Sjis(cp::from_utf16(u"a\u67F1")), Sjis("a柱"));
}

TEST(Cp932, FixedFieldsAreBounded)
{
    char field[4] = {'a', 'b', 'c', 'd'};
    EXPECT_EQ(cp::from_field(field, 4), "abcd");
    char out[4];
    cp::copy_to_field(out, sizeof out, "a柱表");
    EXPECT_EQ(Sjis(cp::from_field(out, 4)), Sjis("a柱"));
}

TEST(Cp932, SingleBytesOutsideTheTableRoundTrip)
{
    // The bytes the cp932 table leaves out convert one to one, as on Windows.
    struct Case { unsigned char byte; char16_t unit; const char* utf8; };
    const Case cases[] = {
        {0x80, 0x0080, "\xC2\x80"},
        {0xA0, 0xF8F0, "\xEF\xA3\xB0"},
        {0xFD, 0xF8F1, "\xEF\xA3\xB1"},
        {0xFE, 0xF8F2, "\xEF\xA3\xB2"},
        {0xFF, 0xF8F3, "\xEF\xA3\xB3"},
    };
    for (const Case& c : cases) {
        const std::string text = "a" + bytes({c.byte}) + "柱";
        const std::string utf8 = std::string("a") + c.utf8 + "\xE6\x9F\xB1";
        EXPECT_EQ(cp::to_utf8(text), utf8) << int(c.byte);
        EXPECT_EQ(Sjis(cp::from_utf8(utf8)), Sjis(text)) << int(c.byte);
        const std::u16string utf16 = std::u16string(u"a") + c.unit + u"\u67F1";
        EXPECT_EQ(cp::to_utf16(text), utf16) << int(c.byte);
        EXPECT_EQ(Sjis(cp::from_utf16(utf16)), Sjis(text)) << int(c.byte);
    }
    // As a trail byte 0x80 stays part of its character: 81 80 is U+00F7.
    EXPECT_EQ(cp::to_utf16(bytes({0x81, 0x80})), u"\u00F7");
    // A stray lead byte before 0xFD: a substitute, then the single byte.
    EXPECT_EQ(cp::to_utf16(bytes({0x81, 0xFD})), u"\uFFFD\uF8F1");
}

TEST(Cp932, LeadByteLimits)
{
    // Each limit of the lead-byte ranges, from both sides, through every kind
    // of helper. The text is X 5C 'a': after a lead byte the 5C is its trail
    // byte, after any other byte it is a backslash.
    struct Case { unsigned char x; bool lead; };
    const Case cases[] = {
        {0x7F, false}, {0x80, false}, {0x81, true},  {0x9F, true}, {0xA0, false}, {0xA1, false},
        {0xDF, false}, {0xE0, true},  {0xFC, true},  {0xFD, false}, {0xFF, false},
    };
    for (const Case& c : cases) {
        const std::string x = bytes({c.x});
        const std::string s = x + "\\a";
        SCOPED_TRACE(testing::Message() << "byte " << std::hex << int(c.x));
        EXPECT_EQ(cp::char_len(s, 0), c.lead ? 2u : 1u);
        EXPECT_EQ(cp::is_trail_at(s, 1), c.lead);
        EXPECT_EQ(cp::find_char(s, '\\'), c.lead ? std::string::npos : 1u);
        EXPECT_EQ(cp::rfind_char(s, '\\'), c.lead ? std::string::npos : 1u);
        EXPECT_EQ(Sjis(cp::cut(s, 1)), Sjis(c.lead ? "" : x));
        EXPECT_EQ(Sjis(cp::to_upper_ascii(x + "a")), Sjis(c.lead ? x + "a" : x + "A"));
        EXPECT_EQ(cp::equals_nocase(x + "a", x + "A"), !c.lead);
        EXPECT_EQ(Sjis(qor::path::dirname(s)), Sjis(c.lead ? "" : x));
        EXPECT_EQ(qor::path::ends_with_sep(x + "\\"), !c.lead);
        // The conversions agree: X '@' is one character after a lead byte.
        EXPECT_EQ(cp::to_utf16(x + "@").size(), c.lead ? 1u : 2u);
    }
}

TEST(Cp932, TrailByteLimits)
{
    // After the lead byte 0x81, each limit of the trail-byte ranges from both
    // sides: a byte that cannot be a trail byte stands alone and is found.
    struct Case { unsigned char y; bool pair; };
    const Case cases[] = {
        {0x3F, false}, {0x40, true}, {0x7E, true}, {0x7F, false}, {0x80, true}, {0xFC, true}, {0xFD, false},
    };
    for (const Case& c : cases) {
        const std::string y = bytes({c.y});
        const std::string s = "\x81" + y;
        SCOPED_TRACE(testing::Message() << "trail " << std::hex << int(c.y));
        EXPECT_EQ(cp::char_len(s, 0), c.pair ? 2u : 1u);
        EXPECT_EQ(cp::is_trail_at(s, 1), c.pair);
        EXPECT_EQ(cp::find(s, y), c.pair ? std::string::npos : 1u);
        EXPECT_EQ(cp::to_utf16(s).size(), c.pair ? 1u : 2u);
    }
}

TEST(Cp932, HalfWidthKatakanaAreSingleBytes)
{
    // Half-width names the system uses; every byte 0xA1-0xDF is a character.
    struct Case { const char* text; std::size_t max; const char* cut; const char* needle; std::size_t at; };
    const Case cases[] = {
        {"ﾌﾞﾚｰｽ", 3, "ﾌﾞﾚ", "ｰｽ", 3},
        {"ﾊﾘ", 1, "ﾊ", "ﾘ", 1},
        {"ﾊｼﾗ", 2, "ﾊｼ", "ｼﾗ", 1},
        {"柱ﾊﾘ", 3, "柱ﾊ", "ﾘ", 3},
        {"ﾊﾘ柱", 3, "ﾊﾘ", "柱", 2},  // 3 bytes would split 柱
    };
    for (const Case& c : cases) {
        const std::string t = c.text;
        SCOPED_TRACE(t);
        EXPECT_EQ(Sjis(cp::cut(t, c.max)), Sjis(c.cut));
        EXPECT_EQ(cp::find(t, c.needle), c.at);
        EXPECT_EQ(Sjis(cp::to_upper_ascii(t + "x")), Sjis(t + "X"));
        EXPECT_TRUE(cp::equals_nocase(t + "bc", t + "BC"));
        EXPECT_EQ(cp::find_char(t + "]", ']'), t.size());
        EXPECT_EQ(Sjis(qor::path::normalize(t + "\\a")), Sjis(t + "/a"));
        EXPECT_EQ(Sjis(qor::path::dirname("job\\" + t + "\\a.dat")), Sjis("job/" + t));
        EXPECT_EQ(Sjis(qor::path::basename("job\\" + t)), Sjis(t));
        EXPECT_EQ(Sjis(cp::from_utf8(cp::to_utf8(t))), Sjis(t));
    }
    EXPECT_EQ(cp::to_utf8("ﾌﾞﾚｰｽ"), "\xEF\xBE\x8C\xEF\xBE\x9E\xEF\xBE\x9A\xEF\xBD\xB0\xEF\xBD\xBD");
}

TEST(Cp932, StrayLeadByteAtTheEnd)
{
    // A lead byte that ends a text is no character: it stands alone, and a cut
    // or a field never ends in it (the zero or the text after it would become
    // its trail byte).
    struct Case { std::string text; std::size_t max; const char* want; };
    const Case cases[] = {
        {"ab\x81", 10, "ab"},
        {"ﾊﾘ\x81", 3, "ﾊﾘ"},
        {"柱\x95", 3, "柱"},
        {"表表", 3, "表"},           // the lead byte of a cut character
        {"ab\x81 c", 3, "ab"},       // a stray lead byte before a blank
        {"ab\x81 c", 4, "ab\x81 "},  // inside the text it stays
        {"\x81", 1, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Sjis(cp::cut(c.text, c.max)), Sjis(c.want)) << c.text << " max " << c.max;
    }
    char field[4];
    cp::copy_to_field(field, sizeof field, "ab\x81");
    EXPECT_EQ(std::string(field, sizeof field), std::string("ab\0\0", 4));

    const std::string s = "a\x81";
    EXPECT_EQ(cp::char_len(s, 1), 1u);
    EXPECT_FALSE(cp::is_trail_at(s, 1));
    EXPECT_EQ(cp::find(s, "\x81"), 1u);
    EXPECT_EQ(Sjis(cp::to_upper_ascii(s)), Sjis("A\x81"));
    EXPECT_EQ(cp::to_utf8(s), "a\xEF\xBF\xBD");
}
