// Steel-section library: weights and surfaces of sections, tapered members
// and plates, and the weld data that the backing-strip logic reads.
#include "libc/kih/qor_kih.h"
#include "libc/ntb/qor_ntb.h"

#include "tests/libc/kih_support.h"
#include "tests/libc/ntb_support.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using kihtest::group;
using kihtest::size_rec;

// A group record with its weighing kind and pieces per member.
T_kzm_touroku weighed(int n, std::initializer_list<const char*> cols, int syu, int mai, int first = -1, int last = -1)
{
    T_kzm_touroku r = group(n, "X", cols, 10, first, last);
    r.kindType1 = static_cast<std::int16_t>(syu);
    r.groupFlag = static_cast<std::int16_t>(mai);
    return r;
}

class Weight : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::vector<T_kzm_touroku> r = ntbtest::group_registry(60);
        r[0] = weighed(1, {"NK", "NK", "N", "N"}, 1, 2, 0, 0);
        r[5] = weighed(6, {"NK"}, 7, 3, 1, 1);
        r[7] = weighed(8, {"MK"}, 8, 1, 2, 2);
        r[40] = weighed(41, {"N", "N", "N", "N"}, 1, 1);
        r[56] = weighed(57, {"N", "N", "N", "N"}, 2, -2);
        r[9] = weighed(10, {"NK"}, 9, 1, 1, 1);
        kihtest::load(job, r, {size_rec({3000, 1500, 65, 90}, 35.58, 1.2), size_rec({1000}, 10), size_rec({12}, 3.5)},
                      {});
    }
    struct WS {
        double w, a;
    };
    static WS weigh(int code, std::initializer_list<int> s, double length)
    {
        std::int16_t v[4] = {};
        int i = 0;
        for (int x : s) v[i++] = static_cast<std::int16_t>(x);
        WS r{-1, -1};
        ssk_kouzaiw(code, v, length, &r.w, &r.a, "");
        return r;
    }
    ntbtest::Masters job;
};

TEST_F(Weight, SectionsByWeighingKind)
{
    // By length, times the pieces per member.
    WS r = weigh(1, {3000, 1500, 65, 90}, 6000);
    EXPECT_NEAR(r.w, 426.96, 1e-9);
    EXPECT_NEAR(r.a, 14.4, 1e-12);
    // A built-up T weighs half the H of twice its height.
    r = weigh(41, {1500, 1500, 65, 90}, 1000);
    EXPECT_NEAR(r.w, 35.58405 / 2, 1e-12);
    EXPECT_NEAR(r.a, 0.6, 1e-12);
    // A round section: the perimeter of its diameter, no pieces per member.
    r = weigh(6, {1000}, 2000);
    EXPECT_DOUBLE_EQ(r.w, 20);
    EXPECT_DOUBLE_EQ(r.a, 2000 * (100 * static_cast<double>(3.1416f) / 1000) / 1000);
    // Per piece: the length does not count.
    r = weigh(8, {12}, 5000);
    EXPECT_DOUBLE_EQ(r.w, 3.5);
    EXPECT_DOUBLE_EQ(r.a, 0);
    // A tapered member of four equal plates, two per member (the count's sign dropped).
    r = weigh(57, {2000, 2000, 90, 4}, 1000);
    EXPECT_NEAR(r.w, 2 * 56.52, 1e-4);
    EXPECT_NEAR(r.a, 2 * 0.8, 1e-5);
    // Not weighed, or not found: zero.
    r = weigh(10, {1000}, 1000);
    EXPECT_EQ(r.w, 0);
    EXPECT_EQ(r.a, 0);
    r = weigh(1, {5000, 1500}, 1000);
    EXPECT_EQ(r.w, 0);
    EXPECT_EQ(r.a, 0);
}

TEST(TaperedMember, EqualWidths)
{
    const double d[3] = {200, 200, 9};
    double w = 0, a = 0;
    ssk_TPjyuryou(4, d, 1000, &w, &a);
    const double b = 200 * static_cast<double>(0.1f), L = 1000 * static_cast<double>(0.1f);
    EXPECT_DOUBLE_EQ(a, 4 * b * L / 100 / 100);
    ssk_TPjyuryou(5, d, 1000, &w, &a);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(a, 0);
}

TEST(PlateOutline, WeightAndSurface)
{
    const ZxPoint2d rect[5] = {{0, 0}, {0, 200}, {100, 200}, {100, 0}, {0, 0}};
    double w = 0, a = 0;
    ssk_plate_polyw(5, rect, 10, &w, &a);
    EXPECT_NEAR(w, 1.57, 1e-12);
    EXPECT_NEAR(a, 0.046, 1e-12);
    const ZxPoint2d tri[4] = {{0, 0}, {0, 100}, {100, 0}, {0, 0}};
    ssk_plate_polyw(4, tri, 10, &w, &a);
    EXPECT_NEAR(w, 5000 * 10 * 7.85 / 1e6, 1e-12);
    // Too few points, or too thin: nothing written.
    w = a = -1;
    ssk_plate_polyw(3, tri, 10, &w, &a);
    ssk_plate_polyw(5, rect, 0.05, &w, &a);
    EXPECT_EQ(w, -1);
    EXPECT_EQ(a, -1);
}

class Weld : public ::testing::Test {
protected:
    void SetUp() override
    {
        job.load(ntbtest::group_registry(5));
        ntbtest::empty_tables();
        T_kj_comspec spec{};
        ntbtest::fill(kj_comspec, inp_kanri, KJ_COMSPEC_MEMNO, {spec});
    }
    static T_kj_kaisaki groove(int code, int uno)
    {
        T_kj_kaisaki k{};
        k.ycode = static_cast<std::int16_t>(code);
        k.uno = static_cast<std::int16_t>(uno);
        k.ksd3 = 7;
        k.dval[1] = 2.5;
        return k;
    }
    ntbtest::Masters job;
};

TEST_F(Weld, BackingStripForms)
{
    std::vector<int> with;
    for (int c = 0; c <= 32; ++c)
        if (ssk_uraumu(c)) with.push_back(c);
    EXPECT_EQ(with, (std::vector<int>{4, 7, 9, 12, 14, 16, 20}));
    kj_comspec[0].uraate_skip = 1;
    EXPECT_EQ(ssk_uraumu(4), 0);
}

TEST_F(Weld, GrooveOfEachSideByThickness)
{
    T_kj_yousetsu thin{}, both{};
    const std::int16_t refs[4] = {1, 2, 3, 9};
    for (int i = 0; i < 4; ++i) thin.rpoint[i] = refs[i];
    thin.atu = 12;
    both.rpoint[0] = 4;
    both.rpoint[1] = 2;
    ntbtest::fill(kj_yousetsu, inp_kanri, KJ_YOUSETSU_MEMNO, {thin, both});
    ntbtest::fill(kj_kaisaki, inp_kanri, KJ_KAISAKI_MEMNO, {groove(4, 11), groove(9, 12), groove(7, 13), groove(24, 14)});
    T_mas_yousetsu m9{}, m24{};
    m9.gcode = 9;
    m9.stype = 2;
    m9.val48 = 30;
    m24.gcode = 24;
    m24.stype = 3;
    ASSERT_TRUE(mas_yousetsu.assign_zero(2));
    mas_yousetsu[0] = m9;
    mas_yousetsu[1] = m24;
    job.mas(MAS_YOUSETSU_MEMNO, 2, 2);
    job.load_mas();

    SskWeldSide s[2];
    int flag = 7;
    // 12.05 is within 0.1 of the compare thickness: the thin references.
    ssk_weldGet(1, 12.05, s, &flag);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(s[0].code, 4);
    EXPECT_EQ(s[0].uno, 11);
    EXPECT_EQ(s[0].ksd[2], 7);
    EXPECT_EQ(s[0].dval[1], 2.5);
    EXPECT_EQ(s[0].mas[0], 0);  // no master record of groove 4
    EXPECT_EQ(s[1].code, 9);
    EXPECT_EQ(s[1].mas[0], 0);  // side 1 reads the master only for both-sides forms
    // 12.2: the thick references; the second names no groove record.
    ssk_weldGet(1, 12.2, s, &flag);
    EXPECT_EQ(s[0].code, 7);
    EXPECT_EQ(s[1].code, 0);
    // A both-sides form on side 0.
    ssk_weldGet(2, 30, s, &flag);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(s[0].mas[0], 3);
    EXPECT_EQ(s[1].code, 9);
    EXPECT_EQ(s[1].mas[0], 2);
    EXPECT_EQ(s[1].mas[1], 30);
    // An application that does not exist leaves both sides empty.
    ssk_weldGet(5, 30, s, &flag);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(s[0].code, 0);
}

}  // namespace
