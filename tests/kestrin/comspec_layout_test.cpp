#include "kestrin/records/QorComSpec.h"

#include "tests/kestrin/record_fixture.h"
#include "tests/support/test_support.h"

#include <cstdint>

using qortest::RecordFixture;

namespace {

struct Layout {
    int K = -7, R = -7;
    std::array<int, 6> D{-7, -7, -7, -7, -7, -7};
    double Z = -7, L1 = -7, L2 = -7, L3 = -7, L4 = -7, L5 = -7;
};

Layout query(const CQorComSpec& t, int s, int q, int f, int m)
{
    Layout o;
    t.QueryLayout(s, q, o.K, o.D, o.R, o.Z, o.L1, o.L2, o.L3, o.L4, o.L5, f, m);
    return o;
}

CQorComSpec table(RecordFixture<T_kj_comspec>& f)
{
    CQorComSpec t;
    t.SetRecords(&f.rec, 1);
    return t;
}

}  // namespace

TEST(ComSpecLayout, MemberCodeAndGalvanizedSwitch)
{
    RecordFixture<T_kj_comspec> f;
    f.set<std::int16_t>(278, 100).set<std::int16_t>(2458, 200);   // L1 when A, plain / galvanized
    f.set<std::int16_t>(2046, 300).set<std::int16_t>(2476, 400);  // L1 when not A
    f.set<std::int16_t>(4038, 38).set<std::int16_t>(4040, 44).set<std::int16_t>(4034, 34).set<std::int16_t>(4036, 36);
    f.set<std::int16_t>(1240, 1).set<std::int16_t>(240, 55);
    CQorComSpec t = table(f);

    // q 7: d 3, galvanized.
    Layout a = query(t, 1, 7, 0, 0);
    EXPECT_EQ(a.K, 15);
    EXPECT_EQ(a.R, 1);
    EXPECT_DOUBLE_EQ(a.L1, 20.0);  // A through d = 3, the galvanized override
    EXPECT_EQ(a.D[0], 44);
    EXPECT_DOUBLE_EQ(a.L3, 64.4);
    EXPECT_EQ(a.Z, 0.0);

    // q 115: d 7, not galvanized; a code above 100 leaves D alone.
    Layout b = query(t, 1, 115, 0, 0);
    EXPECT_DOUBLE_EQ(b.L1, 30.0);
    EXPECT_EQ(b.D[0], -7);

    // q 4: d 4, not galvanized; L2 falls back to S240 when its own field is empty.
    Layout c = query(t, 0, 4, 0, 0);
    EXPECT_EQ(c.D[0], 34);
    EXPECT_DOUBLE_EQ(c.L2, 5.5);
    EXPECT_DOUBLE_EQ(c.L1, 30.0);
}

TEST(ComSpecLayout, SwitchOneGivesLayout40)
{
    RecordFixture<T_kj_comspec> f;
    f.set<std::int16_t>(352, 1);
    for (std::size_t i = 0; i < 4; ++i) f.set<std::int16_t>(378 + 2 * i, static_cast<std::int16_t>(10 * (i + 1)));
    CQorComSpec t = table(f);
    Layout o = query(t, 0, 1, 0, 0);
    EXPECT_EQ(o.K, 40);
    EXPECT_EQ(o.R, 0);
    EXPECT_EQ(o.D, (std::array<int, 6>{10, 20, 30, 40, 1, -7}));
    EXPECT_DOUBLE_EQ(o.L1, 4.0);  // D[3] / 10
    EXPECT_DOUBLE_EQ(o.L3, 61.0);
    // A forced choice 2 selects the second table.
    f.set<std::int16_t>(4042, 7);
    t = table(f);
    o = query(t, 0, 1, 2, 0);
    EXPECT_EQ(o.R, 1);
    EXPECT_EQ(o.D[0], 7);
}

TEST(ComSpecLayout, FixedLayout)
{
    RecordFixture<T_kj_comspec> f;
    f.set<std::int16_t>(3068, 100).set<std::int16_t>(3072, 355).set<std::int16_t>(3062, 3).set<std::int16_t>(3064, 9);
    f.set<std::int16_t>(236, 120).set<std::int16_t>(3056, 1).set<std::int16_t>(3058, 2).set<std::int16_t>(3060, 4);
    CQorComSpec t = table(f);
    Layout o;
    double length = 0;
    std::array<double, 3> point{};
    std::array<int, 3> B{9, 9, 9};
    for (int code : {1, 7, 115}) {
        int ret = t.QueryLayoutFixed(0, code, 1, o.K, o.D, length, o.Z, o.L1, o.L2, o.L3, o.L4, o.L5, o.R, point, B, 0);
        EXPECT_EQ(o.K, 15) << code;
        EXPECT_EQ(o.D[1], 0) << code;
        EXPECT_EQ(ret, 129) << code;  // D[2] + B[2]
    }
    EXPECT_EQ(B, (std::array<int, 3>{30, 0, 9}));
    EXPECT_EQ(o.D[0], 285);  // (35.5 - 10) * 10 + 30
    EXPECT_DOUBLE_EQ(length, static_cast<double>(285.0f / 10.0f));
    EXPECT_DOUBLE_EQ(o.L3, 12.9);
    t.QueryLayoutFixed(0, 1, 3, o.K, o.D, length, o.Z, o.L1, o.L2, o.L3, o.L4, o.L5, o.R, point, B, 0);
    EXPECT_EQ(B, (std::array<int, 3>{1, 2, 4}));
}

TEST(ComSpecLayout, EndLayoutSpacing)
{
    RecordFixture<T_kj_comspec> f;
    f.set<std::int16_t>(240, 55).set<std::int16_t>(2426, 66).set<std::int16_t>(242, 20).set<std::int16_t>(244, 30);
    f.set<std::int16_t>(262, 40);
    CQorComSpec t = table(f);
    int K = 0, C = 9;
    std::array<int, 6> D{};
    double Lw, Z, Lo, Lp, Lq, La, Lt, Lb;
    // q 10: F 3 without galvanizing; the spacing Lo counts only with f above 1.
    t.QueryEndLayout(0, 10, 0, K, D, Lw, Z, Lo, Lp, Lq, La, Lt, Lb, C, 0, 0, 1);
    EXPECT_EQ(Lo, 0.0);
    EXPECT_EQ(K, 15);
    t.QueryEndLayout(0, 10, 0, K, D, Lw, Z, Lo, Lp, Lq, La, Lt, Lb, C, 0, 0, 2);
    EXPECT_DOUBLE_EQ(Lo, 5.5);
    EXPECT_DOUBLE_EQ(La, 2.0);
    EXPECT_DOUBLE_EQ(Lt, 3.0);
    EXPECT_DOUBLE_EQ(Lb, 40.0);
    EXPECT_DOUBLE_EQ(Lw, 2 * 2.0 + 5.5);
    // q 11: F 7, galvanized: the galvanized spacing overrides.
    t.QueryEndLayout(0, 11, 0, K, D, Lw, Z, Lo, Lp, Lq, La, Lt, Lb, C, 0, 0, 1);
    EXPECT_DOUBLE_EQ(Lo, 6.6);
    // r 1 with S1244 0: Lp = 2 La + Lb.
    t.QueryEndLayout(0, 11, 1, K, D, Lw, Z, Lo, Lp, Lq, La, Lt, Lb, C, 0, 0, 1);
    EXPECT_DOUBLE_EQ(Lp, 2 * 2.0 + 40.0);
    EXPECT_DOUBLE_EQ(Lw, 2 * (2.0 + 6.6 + Lp / 2));
}

TEST(ComSpecLayout, EmptyTableGivesZeros)
{
    CQorComSpec t;
    Layout o = query(t, 0, 1, 0, 0);
    EXPECT_EQ(o.K, 0);
    EXPECT_EQ(o.D, (std::array<int, 6>{}));
    EXPECT_EQ(o.L3, 0.0);
    int K = 9, C = 9;
    std::array<int, 6> D{1, 1, 1, 1, 1, 1};
    double Lw = 1, Z = 1, Lo = 1, Lp = 1, Lq = 1, La = 1, Lt = 1, Lb = 1;
    t.QueryEndLayout(0, 1, 1, K, D, Lw, Z, Lo, Lp, Lq, La, Lt, Lb, C, 0, 0, 0);
    EXPECT_EQ(K + C, 0);
    EXPECT_EQ(Lw + Lq + La, 0.0);
}
