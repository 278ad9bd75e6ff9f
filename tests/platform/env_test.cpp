#include "platform/env.h"

#include "tests/support/test_support.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

using qortest::Sjis;
namespace env = qor::env;

TEST(Env, SetGetUnsetPut)
{
    qortest::EnvGuard g("QOR_TEST_VAR", std::nullopt);
    EXPECT_FALSE(env::get("QOR_TEST_VAR"));
    EXPECT_FALSE(env::is_set("QOR_TEST_VAR"));
    EXPECT_EQ(env::get_or_empty("QOR_TEST_VAR"), "");

    env::set("QOR_TEST_VAR", "");
    EXPECT_TRUE(env::is_set("QOR_TEST_VAR"));  // set and empty
    EXPECT_EQ(env::get("QOR_TEST_VAR"), std::optional<std::string>(""));

    EXPECT_TRUE(env::put("QOR_TEST_VAR=a=b"));
    EXPECT_EQ(env::get_or_empty("QOR_TEST_VAR"), "a=b");
    EXPECT_TRUE(env::put("QOR_TEST_VAR="));  // removes
    EXPECT_FALSE(env::is_set("QOR_TEST_VAR"));
    EXPECT_FALSE(env::put("QOR_TEST_VAR"));
    EXPECT_FALSE(env::put("=x"));

    env::set("QOR_TEST_VAR", "x");
    env::unset("QOR_TEST_VAR");
    EXPECT_FALSE(env::is_set("QOR_TEST_VAR"));
}

TEST(Env, Cp932ValuesTravelAsUtf8)
{
    qortest::EnvGuard g("QOR_TEST_VAR", std::nullopt);
    env::set("QOR_TEST_VAR", "C:\\柱表\\");
    EXPECT_STREQ(std::getenv("QOR_TEST_VAR"), "C:\\\xE6\x9F\xB1\xE8\xA1\xA8\\");
    EXPECT_EQ(Sjis(env::get_or_empty("QOR_TEST_VAR")), Sjis("C:\\柱表\\"));
    auto all = env::os_environment();
    EXPECT_NE(std::find(all.begin(), all.end(), "QOR_TEST_VAR=C:\\\xE6\x9F\xB1\xE8\xA1\xA8\\"), all.end());

    ::setenv("QOR_TEST_VAR", "\xE3\x82\xBD\xE3\x83\xBC\xE3\x82\xB9", 1);  // ソース set from outside
    EXPECT_EQ(Sjis(env::get_or_empty("QOR_TEST_VAR")), Sjis("ソース"));
}

TEST(Env, GetInt)
{
    struct Case { std::optional<std::string> value; int want; };
    const Case cases[] = {
        {std::nullopt, -7}, {"", 0}, {" 42x", 42}, {"-3", -3}, {"+5", 5}, {"abc", 0},
        {"99999999999", INT_MAX}, {"-99999999999", INT_MIN},
    };
    for (const auto& c : cases) {
        qortest::EnvGuard g("QOR_TEST_VAR", c.value);
        EXPECT_EQ(env::get_int("QOR_TEST_VAR", -7), c.want) << c.value.value_or("(unset)");
    }
}

TEST(Env, ExpandReplacesSetReferencesAndRemovesUnsetOnes)
{
    qortest::EnvGuard a("QOR_T_A", std::string("/job/"));
    qortest::EnvGuard b("QOR_T_B", std::string("%QOR_T_A%"));
    qortest::EnvGuard e("QOR_T_EMPTY", std::string(""));
    qortest::EnvGuard u("QOR_T_UNSET", std::nullopt);
    struct Case { const char* text; const char* want; int count; };
    const Case cases[] = {
        {"%QOR_T_A%x", "/job/x", 1},
        {"%QOR_T_A%a%QOR_T_A%b", "/job/a/job/b", 1},     // every occurrence, one distinct reference
        {"%QOR_T_UNSET%x", "x", 0},                       // an unset reference is removed
        {"100% done", "100% done", 0},                    // a lone per cent sign stays
        {"%QOR_T_B%", "%QOR_T_A%", 1},                    // an inserted value is not scanned again
        {"%%x", "x", 0},                                  // an empty name is removed
        {"%QOR_T_EMPTY%x", "x", 1},                       // set but empty: replaced, counted
        {"表%QOR_T_A%", "表/job/", 1},
        {"", "", 0},
    };
    for (const auto& c : cases) {
        std::string t = c.text;
        EXPECT_EQ(qor::env::expand(t), c.count) << c.text;
        EXPECT_EQ(Sjis(t), Sjis(c.want)) << c.text;
    }
}
