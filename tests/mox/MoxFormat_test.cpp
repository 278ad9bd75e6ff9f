#include "mox/MoxFormat.h"

#include "tests/support/test_support.h"

#include <cstdint>
#include <string>

using qortest::Sjis;

TEST(MoxFormat, MatchingConversionsFormatAsPrintfDoes)
{
    std::string out;
    EXPECT_EQ(MoxFormatText(out, "%d件 %5.2f %-4s| %03x %c %%", 12, 3.14159, "ab", 255, 'Z'), 0);
    EXPECT_EQ(Sjis(out), Sjis("12件  3.14 ab  | 0ff Z %"));
    EXPECT_EQ(MoxFormatText(out, "%*d|%.*s", 4, 7, 3, "表ソabc"), 0);
    EXPECT_EQ(Sjis(out), Sjis("   7|表"));  // cut on a character boundary
    EXPECT_EQ(MoxFormatText(out, "%ld %lld %u %hd %lf", std::int64_t{1} << 40, -5LL, 4000000000u, 70000, 0.5), 0);
    EXPECT_EQ(out, "1099511627776 -5 4000000000 4464 0.500000");
    EXPECT_EQ(MoxFormatText(out, "%s", std::string("柱")), 0);
    EXPECT_EQ(Sjis(out), Sjis("柱"));
}

TEST(MoxFormat, MismatchesAreWrittenAsTextAndCounted)
{
    struct Case { const char* format; std::string want; int bad; };
    std::string out;
    const Case cases[] = {
        {"%s件", "%s件", 1},                 // a number where a text is asked
        {"%d %d", "5 %d", 1},                // one argument short
        {"%f", "%f", 1},                     // an integer where a double is asked
        {"%n%p", "%n%p", 2},                 // never written through, never a pointer
        {"%ls", "%ls", 1},
        {"%.999d", "%.999d", 1},             // beyond the widest field
        {"%y", "%y", 1},
        {"end %", "end %", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MoxFormatText(out, c.format, 5), c.bad) << c.format;
        EXPECT_EQ(out, c.want) << c.format;
    }
    EXPECT_EQ(MoxFormatText(out, "%s %s", "a"), 1);
    EXPECT_EQ(out, "a %s");
    EXPECT_EQ(MoxFormatText(out, "%d", "text"), 1);
    EXPECT_EQ(out, "%d");
}
