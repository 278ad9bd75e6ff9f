// The relation-master lookups and the grade-name merge, over a relation
// master and standard names read from a master folder.
#include "libc/fil/qor_filkikgaibu.h"

#include "tests/libc/ntb_support.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ntbtest::has;
using ntbtest::relation;
using ntbtest::standard;
using qortest::CaptureStdout;

class Relation : public ::testing::Test {
protected:
    void SetUp() override
    {
        job.load(ntbtest::group_registry(99),
                 {standard("SS400"), standard("SM490A"), standard("SN490B"), standard("STK400"), standard("SM400A"),
                  standard("SN400B"), standard("SM490A")},
                 {relation(1515, {{1, 1, 10, 235}, {2, 2, 20, 325}, {0, 0, 0, 0}, {3, 3, 30, 355}}),  // group 15
                  relation(101, {{7, 5, 3, 0}, {8, 6, 2, 0}}),                                     // group 1
                  relation(101, {{9, 5, 51, 0}}),                                                  // group 1 again
                  relation(1616, {{11, 4, 61, 0}}),                                                // group 16
                  relation(1818, {{12, 4, 71, 0}}),                                                // group 18
                  relation(1515, {{1, 7, 99, 400}, {0, 3, 0, 360}})});                             // group 15 again
    }
    ntbtest::Masters job;
};

TEST_F(Relation, StandardLookupsByMode)
{
    struct Case {
        int mode, kind, value, ret;
    };
    const Case cases[] = {
        {20, 101, 5, 5},   {20, 101, 9, 0},  {20, 101, 50, 0},   // listed, not listed, 50
        {10, 101, 5, 7},   {10, 2905, 6, 8},                     // group 29 shares group 1's record
        {11, 101, 8, 6},   {11, 101, 0, 50}, {11, 101, 99, 50},
        {100, 1, 4, 11},   {100, 0, 4, 12},  {101, 0, 12, 4},    // the records of 16 and 18
        {200, 1, 4, 0},    {200, 0, 4, 11},                      // 17 has no record; 16
        {300, 1, 5, 7},    {300, 0, 2, 2},                       // 3 (group 1), 15
        {5, 1515, 1, 15},                                        // other modes: the shape group
        {21, 4444, 1, 50},                                       // group 14 has no record
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.kind << " " << c.value);
        CaptureStdout out;
        EXPECT_EQ(qor_filkikgaibu(c.mode, c.kind, c.value), c.ret);
        EXPECT_EQ(out.finish(), "");
    }
}

TEST_F(Relation, RelatedCodeAndStrength)
{
    struct Case {
        int kzcode, number, code, attr;
    };
    const Case cases[] = {
        {101, 5, 51, -1},    // the later record of the group wins
        {101, 6, 2, 325},    // code 2 is standard 2 of group 15: its strength
        {1, 6, 2, 325},      // a steel group, as callers pass it
        {101, 99, 10, -1},   // none: entry 0 of the first group-15 record
        {4444, 1, 10, -1},
        {1515, 3, 10, -1},   // the later record relates 3 to 0: then entry 0 of the first
        {101, 5, 51, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kzcode << " " << c.number);
        int code = -7, attr = -7;
        EXPECT_EQ(qor_filkikgaibu_relcode(c.kzcode, c.number, &code), 0);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(qor_filkikgaibu_relattr(c.kzcode, c.number, &code, &attr), 0);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(attr, c.attr);
    }
}

TEST_F(Relation, NumberOfAStandardName)
{
    int number = 0;
    EXPECT_EQ(qor_filkikgaibu_namecode("SS400", &number), 0);
    EXPECT_EQ(number, 1);
    EXPECT_EQ(qor_filkikgaibu_namecode("SM490A", &number), 0);
    EXPECT_EQ(number, 7);  // the later group-15 record wins
    EXPECT_EQ(qor_filkikgaibu_namecode("SN490", &number), 1);
    EXPECT_EQ(number, 1);
    EXPECT_EQ(qor_filkikgaibu_namecode("STK400", &number), 1);  // not a standard of group 15
}

TEST(RelationMissing, LogsAndGivesTheDefaults)
{
    ntbtest::Masters job;
    job.load(ntbtest::group_registry(20));
    CaptureStdout out;
    EXPECT_EQ(qor_filkikgaibu(20, 1, 5), 0);
    EXPECT_EQ(qor_filkikgaibu(11, 1, 5), 50);
    int code = -1, attr = 0;
    EXPECT_EQ(qor_filkikgaibu_relcode(1, 5, &code), 0);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(qor_filkikgaibu_relattr(1, 5, &code, &attr), 0);
    EXPECT_EQ(attr, -1);
    const std::string text = out.finish();
    EXPECT_TRUE(has(text, "MAS_RELATION_FILE")) << text;
    EXPECT_TRUE(has(text, "qor_filkikgaibu")) << text;
}

TEST(GradeName, MergeOfTwoGrades)
{
    struct Case {
        int pref;
        const char *first, *second, *out;
    };
    const Case cases[] = {
        {0, "SS400", "SM490A", "SM490A"},
        {0, "SM400A", "SN400B", "SN400B"},
        {1, "SM400A", "SN400B", "SM490B"},  // SM kept; grade B; SM400B becomes SM490B
        {0, "SM400A", "SM400B", "SM490B"},
        {0, "SS400", "SS400", "SS400"},
        {0, "SN490A", "SS400", "SN490B"},
        {1, "SS400", "SN490B", "SN490B"},
        {0, "SM520B", "SS400", "SM520B"},
        {0, "SM400C", "SM400A", "SM490C"},
        {1, "SM490A", "SN400C", "SM490C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pref << " " << c.first << " " << c.second);
        char out[7] = "xxxxxx";
        EXPECT_EQ(qor_filkikgaibu_gradename(c.pref, c.first, c.second, out), 0);
        EXPECT_STREQ(out, c.out);
    }
}

}  // namespace
