#include "platform/cp932.h"

#include "tests/support/test_support.h"

using qortest::Sjis;
namespace cp = qor::cp932;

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

TEST(Cp932, ConversionsRoundTripAndSubstitute)
{
    std::string utf8 = "\xE6\x9F\xB1";  // 柱 in UTF-8
    EXPECT_EQ(Sjis(cp::from_utf8(utf8)), Sjis("柱"));
    EXPECT_EQ(cp::to_utf8("柱"), utf8);
    // One bad character never empties the text.
    EXPECT_EQ(cp::to_utf8("a\xFF" "b"), "a\xEF\xBF\xBD" "b");
    // A lead byte without a trail byte is replaced alone: the ASCII after it stays.
    EXPECT_EQ(cp::to_utf8("\x81 a\x81"), "\xEF\xBF\xBD a\xEF\xBF\xBD");
    EXPECT_EQ(cp::to_utf16("\x81 "), std::u16string(u"\uFFFD "));
    EXPECT_EQ(cp::to_utf8("\x85\x40" "a"), "\xEF\xBF\xBD" "a");  // unassigned pair: one substitute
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
