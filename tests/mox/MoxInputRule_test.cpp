#include "mox/MoxInputRule.h"

#include "tests/support/test_support.h"

#include <cstdio>
#include <string>
#include <vector>

using qortest::Sjis;

TEST(MoxInputRule, ValidateTable)
{
    char months[32];
    std::snprintf(months, sizeof months, "<,N,3,%d~%d", 1, 12);
    struct Case { const char* rule; const char* text; bool ok; };
    const Case cases[] = {
        {">,N,4,0~", "", true},
        {">,N,4,0~", "1234", true},
        {">,N,4,0~", "0", true},
        {">,N,4,0~", "12345", false},     // width
        {">,N,4,0~", "-1", false},        // class (and range)
        {">,N,4,0~", "1.5", false},       // class
        {"<,F,2.2,2~90", "", false},      // required
        {"<,F,2.2,2~90", "2", true},
        {"<,F,2.2,2~90", "89.99", true},
        {"<,F,2.2,2~90", "1.5", false},   // range
        {"<,F,2.2,2~90", "100", false},   // width
        {"<,F,2.2,2~90", "2.345", false}, // decimals
        {"<,F,2.2,2~90", "2.3.4", false}, // a second point
        {months, "12", true},
        {months, "13", false},
        {"<,n,2,~0", "-12", true},        // a leading minus widens n by one
        {"<,n,2,~0", "1", false},
        {"<,n,2147483647,", "-12", true}, // the widest width still takes the sign
        {"<,f,3,", "-1.5", true},         // f without decimals in the width: whole length
        {"<,f,3,", "-12.5", false},
        {"<,N,,1/3/5~9", "3", true},      // list
        {"<,N,,1/3/5~9", "5", true},
        {"<,N,,1/3/5~9", "4", false},
        {"<,C,3,", "ab", true},
        {"<,C,3,", "ｱ", false},           // C has no half-width katakana
        {"<,A,3,", "ｱ-", true},
        {"<,B,3,", "a-", false},
        {"<,D,3,", "a=", false},
        {"<,E,5,", "abｱ", true},
        {"<,E,5,", "ab1", false},
        {"<,P,4,", "表x", true},
        {"<,P,4,", "x1", false},
        {"<,@,4,", "表表", true},
        {"<,@,3,", "1.25", false},        // @ and A count the whole length,
        {"<,C,3,", "1.25", true},         // the others only what stands before the point
        {"<,X,2,", "a", false},           // unknown type accepts nothing
        {"<,N", "abc", true},             // fewer than four fields: anything
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MoxValidateInput(c.rule, c.text, true, true), c.ok) << c.rule << " [" << c.text << "]";
    }
    // Without the checks only the classes count.
    EXPECT_TRUE(MoxValidateInput(">,N,4,0~", "12345", false, true));
    EXPECT_TRUE(MoxValidateInput("<,F,2.2,2~90", "1.5", true, false));
}

TEST(MoxInputRule, CharacterSets)
{
    // Field 5 "1": the set's characters stand for a special entry.
    const char* allow = "<,N,3,1~9,CGR,1";
    EXPECT_TRUE(MoxValidateInput(allow, "C", true, true));
    EXPECT_TRUE(MoxValidateInput(allow, "GR", true, true));
    EXPECT_TRUE(MoxValidateInput(allow, "12C4", true, true));   // the width fails, the set passes
    EXPECT_FALSE(MoxValidateInput(allow, "1234", true, true));
    EXPECT_FALSE(MoxValidateInput(allow, "X", true, true));
    // Otherwise the set is forbidden anywhere.
    const char* forbid = "<,A,10,,#%";
    EXPECT_TRUE(MoxValidateInput(forbid, "abc", true, true));
    EXPECT_FALSE(MoxValidateInput(forbid, "a#c", true, true));
    // A double-byte character is matched whole: 表 (95 5C) does not hold '\'.
    EXPECT_TRUE(MoxValidateInput("<,@,10,,\\", "表", true, true));
    EXPECT_FALSE(MoxValidateInput("<,@,10,,表", "a表", true, true));

    std::vector<std::string> f = {"<", "N", "3", "", "CGR", "1"};
    EXPECT_EQ(MoxCheckRuleCharSet(0, f, "C"), 0);
    EXPECT_EQ(MoxCheckRuleCharSet(1, f, "xCx"), 1);
    EXPECT_EQ(MoxCheckRuleCharSet(1, f, "x"), -1);
    f.pop_back();
    EXPECT_EQ(MoxCheckRuleCharSet(1, f, "C"), 0);
    EXPECT_EQ(MoxCheckRuleCharSet(0, f, "C"), -1);
}

TEST(MoxInputRule, TypeKCountsBytes)
{
    EXPECT_TRUE(MoxValidateInput("<,K,4,", "表表", true, true));   // two characters fill 4
    EXPECT_FALSE(MoxValidateInput("<,K,4,", "表表表", true, true));
    EXPECT_FALSE(MoxValidateInput("<,K,4,", "表a", true, true));   // single-byte refused
    EXPECT_FALSE(MoxValidateInput("<,K,4,", "\x95", true, true));  // a lead byte alone is no character
    // A trail byte that looks like ASCII never counts as ASCII.
    EXPECT_FALSE(MoxValidateInput("<,C,4,", "ア", true, true));     // 83 41
}

TEST(MoxInputRule, GroupedNumberTypes)
{
    EXPECT_TRUE(MoxValidateInput("<,Q,8,", "123,456", true, true));
    EXPECT_TRUE(MoxValidateInput("<,Q,8,", " 123456 ", true, true));
    EXPECT_FALSE(MoxValidateInput("<,Q,8,", "1,234,567", true, true));  // 7 digits > 8 - 2
    EXPECT_TRUE(MoxValidateInput("<,q,8,", "-123,456", true, true));
    EXPECT_TRUE(MoxValidateInput("<,H,4,", "a,b1", true, true));

    std::vector<std::string> f = {"<", "R", "12", ""};
    std::string text = " 1,000 ";
    MoxMapRuleType(f, text);
    EXPECT_EQ(f[1], "N");
    EXPECT_EQ(f[2], "9");
    EXPECT_EQ(text, "1000");
}

TEST(MoxInputRule, Descriptions)
{
    std::string out;
    EXPECT_TRUE(MoxRuleDescriptionText("ABCD", "<,N,3,1~9", out));
    EXPECT_EQ(Sjis(out), Sjis("必須 : 数値 3桁 1～9"));
    struct Case { const char* layout; const char* rule; const char* want; };
    const Case cases[] = {
        {"B", ">,F,5.2,", "数値(小数)"},
        {"AC", ">,F,5.2,", "略可 : 5桁 小数第2位まで有効"},
        {"D", "<,N,3,5~", "5～ "},
        {"D", "<,N,3,~5", " ～5"},
        {"D", "<,N,3,1/2/3", "(1)(2)(3)"},
        {"AB", "<,E,3,", "必須 : "},  // E has no description; the blank stays
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(MoxRuleDescriptionText(c.layout, c.rule, out));
        EXPECT_EQ(Sjis(out), Sjis(c.want)) << c.layout << " " << c.rule;
    }
    EXPECT_FALSE(MoxRuleDescriptionText("ABCD", "<,N,3", out));
}

TEST(MoxInputRule, PlainCharacterSets)
{
    EXPECT_TRUE(MoxIsDigitText("", false, false));
    EXPECT_TRUE(MoxIsDigitText("0123", false, false));
    EXPECT_FALSE(MoxIsDigitText("-1", false, false));
    EXPECT_TRUE(MoxIsDigitText("-1.5", true, true));
    EXPECT_FALSE(MoxIsDigitText("１", true, true));  // full-width digit
    EXPECT_TRUE(MoxIsAlphaText("abXY", 0));
    EXPECT_TRUE(MoxIsAlphaText("ab", 1));
    EXPECT_FALSE(MoxIsAlphaText("aB", 1));
    EXPECT_TRUE(MoxIsAlphaText("AB", 2));
    EXPECT_FALSE(MoxIsAlphaText("ア", 2));  // 83 41
    EXPECT_FALSE(MoxIsAlphaText("a", 3));
    EXPECT_TRUE(MoxIsAlphaText("", 3));
}
