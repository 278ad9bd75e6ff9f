// Steel material codes (qor_kouzaiQ, qor_kouzai) and the section dimensions
// by shape class, over a steel-kind registry read from a master folder.
#include "libc/ntb/qor_ntb.h"

#include "tests/libc/ntb_support.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using ntbtest::has;
using ntbtest::kind;
using qortest::CaptureStdout;

// Registry numbers (record n - 1) of the code cases below.
std::vector<T_kzm_touroku> code_registry()
{
    std::vector<T_kzm_touroku> r(70, kind(0, 0, 0, 0, -1));
    r[2] = kind(3, 31, 1, 0, -1);    // 3: a kind without a piece count of its own
    r[3] = kind(4, 0, 0, 3, -1);     // 4: a kind with piece count 3
    r[4] = kind(5, 0, 0, 0, -1);     // 5: no group record, no parent
    r[7] = kind(8, 0, 5, 0, 7);      // 8: a group record (its parent is itself)
    r[11] = kind(12, 21, 4, 2, 11);  // 12: a group record with piece count 2
    r[19] = kind(20, 0, 0, 0, 7);    // 20: parent 8, logged (below 51)
    r[59] = kind(60, 0, 0, 0, 7);    // 60: parent 8, silent
    r[69] = kind(70, 0, 0, 0, -1);   // 70: no parent, silent
    return r;
}

TEST(SteelCode, QueriesAsATable)
{
    ntbtest::Masters job;
    job.load(code_registry());
    struct Case {
        int code, query, result;
        const char* message;  // the logged part of the program-code line, or null
    };
    const Case cases[] = {
        {-9999, 4, -9999, nullptr},
        {-9999, 5, 1, nullptr},
        {-9999, 9, -9999, nullptr},
        {0, 4, 0, nullptr},
        {-5, 7, 0, nullptr},
        {0, 9, 0, nullptr},
        {12345, 9, 12345, nullptr},
        {12345, 4, 12345, nullptr},
        {1203, 0, 1203, nullptr},
        {1203, 1, 3, nullptr},
        {1203, 2, 3, nullptr},
        {1203, 3, 3, nullptr},
        {1203, 4, 12, nullptr},
        {1203, 5, 2, nullptr},  // own piece count 0: the group record's
        {1203, 6, 31, nullptr},
        {1203, 7, 1, nullptr},
        {1204, 5, 3, nullptr},
        {8, 0, 808, nullptr},
        {60, 0, 860, nullptr},
        {20, 0, 820, "kzcode=20 Qtype=0 LINE=138"},
        {5, 4, 0, "kzcode=5 Qtype=4 LINE=138"},
        {70, 4, 0, nullptr},
        {1203, 8, 0, "kzcode=1203 Qtype=8 LINE=205"},
        {1200, 4, 12, nullptr},
        // No registry record: number 0 and numbers beyond the loaded records.
        {1200, 5, 0, nullptr},
        {1200, 6, 0, nullptr},
        {1200, 7, 0, nullptr},
        {1299, 6, 0, nullptr},
        {1271, 5, 0, nullptr},
        {1271, 4, 12, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " query " + std::to_string(c.query));
        CaptureStdout out;
        EXPECT_EQ(qor_kouzaiQ(c.code, c.query), c.result);
        const std::string text = out.finish();
        if (c.message) {
            EXPECT_TRUE(has(text, c.message)) << text;
        } else {
            EXPECT_EQ(text, "");
        }
    }
}

TEST(SteelCode, WithoutRegistryEveryRecordQueryIsZero)
{
    ntbtest::Masters job;
    job.load({});
    EXPECT_EQ(qor_kouzaiQ(1203, 4), 12);
    EXPECT_EQ(qor_kouzaiQ(1203, 5), 0);
    EXPECT_EQ(qor_kouzaiQ(8, 0), 0);
}

TEST(SteelCode, KouzaiGivesTheGroupRecordsAttributes)
{
    ntbtest::Masters job;
    job.load(code_registry());
    struct Case {
        int code, syu, kjo, mai;
    };
    const Case cases[] = {
        {1203, 21, 4, 2},            // the group record 12, not the kind 3
        {12, 21, 4, 2},              // the group itself, as callers pass it
        {808, 0, 5, 1},              // piece count 0 becomes 1
        {-9999, -9999, -9999, 1},
        {0, 0, 0, 1},
        {12345, 12345, 12345, 12345},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        int syu = -1, kjo = -1, mai = -1;
        EXPECT_EQ(qor_kouzai(c.code, &syu, &kjo, &mai), 0);
        EXPECT_EQ(syu, c.syu);
        EXPECT_EQ(kjo, c.kjo);
        EXPECT_EQ(mai, c.mai);
    }
}

// ---- Section dimensions by shape class -------------------------------------------------

// Groups 1 to 9 with shape class = group, 30 with 30, 31 with an unknown 99;
// group 5 is a doubled section (piece count 2).
std::vector<T_kzm_touroku> shape_registry()
{
    std::vector<T_kzm_touroku> r = ntbtest::group_registry(31);
    for (int g = 1; g <= 9; ++g) r[static_cast<std::size_t>(g - 1)].kindType2 = static_cast<std::int16_t>(g);
    r[29].kindType2 = 30;
    r[30].kindType2 = 99;
    r[4].groupFlag = 2;
    return r;
}

TEST(SectionDims, ByShapeClass)
{
    ntbtest::Masters job;
    job.load(shape_registry());
    constexpr double U = -7;  // an output the shape class leaves alone
    struct Case {
        int group;
        double size[5];
        double W, H, X, T1, T2;
    };
    const Case cases[] = {
        {1, {300, 150, 6.5, 9, 0}, 150, 300, U, 6.5, 9},
        {2, {200, 100, 4.5, 0, 0}, 100, 200, U, 4.5, 4.5},
        {3, {165.2, 5, 0, 0, 0}, 165.2, 165.2, U, 5, 5},
        {4, {150, 75, 6.5, 10, 0}, 75, 150, U, 6.5, 10 + 68.5 * 0.043745},
        {5, {100, 50, 5, 0, 0}, 100, 100, U, 5, 5},  // two pieces: twice the width
        {6, {100, 50, 20, 3.2, 0}, 50, 100, 20, 3.2, 3.2},
        {7, {100, 50, 3.2, 0, 0}, 50, 100, 0, 3.2, 3.2},
        {8, {65, 75, 6, 0, 0}, 65, 75, U, U, U},
        {9, {12, 0, 0, 0, 0}, U, U, U, 12, 12},
        {30, {22, 0, 0, 0, 0}, 22, 22, U, 0, 0},
        {31, {300, 150, 6.5, 9, 0}, 0, 0, U, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        int kjo = 0, mai = 0;
        double W = U, H = U, X = U, T1 = U, T2 = U;
        EXPECT_EQ(qor_kzsize_dims(c.group * 101, c.size, &kjo, &mai, &W, &H, &X, &T1, &T2), 0);
        EXPECT_DOUBLE_EQ(W, c.W);
        EXPECT_DOUBLE_EQ(H, c.H);
        EXPECT_DOUBLE_EQ(X, c.X);
        EXPECT_DOUBLE_EQ(T1, c.T1);
        EXPECT_DOUBLE_EQ(T2, c.T2);
        double t1 = U, t2 = U;
        qor_kzsize_thick(c.group * 101, c.size, &t1, &t2);
        EXPECT_DOUBLE_EQ(t1, c.T1);
        EXPECT_DOUBLE_EQ(t2, c.T2);
    }
}

TEST(SectionDims, ChannelFlangeThickness)
{
    const double size[4] = {150, 75, 6.5, 10};
    double tf = 0;
    EXPECT_EQ(qor_tf_MIZO(size, &tf), 0);
    EXPECT_NEAR(tf, 12.9965, 0.00005);
}

TEST(SectionDims, EdgeDimension)
{
    ntbtest::Masters job;
    job.load(shape_registry());
    struct Case {
        int group;
        double size[5];
        double edge;
    };
    const Case cases[] = {
        {2, {200, 100, 4.5, 9, 0}, 9},
        {3, {165.2, 5, 0, 0, 0}, 82.6},
        {6, {100, 50, 20, 3.2, 0}, 6.4},    // no d4: twice d3
        {6, {100, 50, 20, 3.2, 5}, 8.2},
        {7, {100, 50, 3.2, 0.1, 0}, 6.4},   // 0.1 is not above the single-precision 0.1
        {7, {100, 50, 3.2, 0.1000001, 0}, 3.3000001},
        {1, {300, 150, 6.5, 9, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        EXPECT_DOUBLE_EQ(qor_kzsize_edgedim(c.group * 101, c.size), c.edge);
    }
}

}  // namespace
