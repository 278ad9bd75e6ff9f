// Storey joint levels and tiers: the levels by mode, the spliced levels and
// the tier of a beam and of a brace.
#include "libc/ntb/qor_ntb_joints.h"

#include "tests/libc/ntb_support.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using ntbtest::fill;

T_kj_subtouri level(double z, bool joint)
{
    T_kj_subtouri s{};
    s.level = z;
    s.flag = joint ? 0x80 : 0x40;
    return s;
}

T_kj_hashirah column(double joint, bool stud, int nj = 1)
{
    T_kj_hashirah c{};
    c.hmflg = stud ? '2' : '1';
    c.nj = static_cast<std::int16_t>(nj);
    c.joint2[0] = joint;
    return c;
}

class Storey : public ::testing::Test {
protected:
    void SetUp() override { ntbtest::empty_tables(); }
    std::vector<double> levels() const
    {
        std::vector<double> v;
        for (int i = 0; i < n_kaijnt; ++i) v.push_back(kaijnt_z[static_cast<std::size_t>(i)]);
        return v;
    }
};

TEST_F(Storey, LevelsByMode)
{
    fill(kj_subtouriz, inp_kanri, KJ_SUBTOURIZ_MEMNO,
         {level(4000, true), level(6000, false), level(8000, true), level(12000, true)});
    // 4000: a column joint within 0.01; 8000: only a stud's; 12000: a joint 0.02 off
    // and one of a column without joints.
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO,
         {column(4000.005, false), column(8000, true), column(11999.98, false), column(12000, false, 0)});
    qor_kaijntSet(0);
    EXPECT_EQ(levels(), (std::vector<double>{4000, 8000, 12000}));
    qor_kaijntSet(1);
    EXPECT_EQ(levels(), (std::vector<double>{4000, 8000}));
    qor_kaijntSet(2);
    EXPECT_EQ(levels(), (std::vector<double>{4000}));
    qor_SetsuSet(0);  // every marked level, kept where a column (not a stud) is spliced
    ASSERT_EQ(n_setsu, 1);
    EXPECT_EQ(setsu_z[0], 4000.0);
    EXPECT_EQ(n_kaijnt, 3);
}

TEST_F(Storey, ManyLevelsGrowTheList)
{
    std::vector<T_kj_subtouri> subs;
    for (int i = 0; i < 45; ++i) subs.push_back(level(1000.0 * (i + 1), true));
    fill(kj_subtouriz, inp_kanri, KJ_SUBTOURIZ_MEMNO, subs);
    qor_kaijntSet(0);
    ASSERT_EQ(n_kaijnt, 45);
    EXPECT_EQ(kaijnt_z[44], 45000.0);
}

TEST_F(Storey, TierOfABeamByItsStart)
{
    fill(kj_subtouriz, inp_kanri, KJ_SUBTOURIZ_MEMNO, {level(4000, true), level(8000, true), level(12000, true)});
    qor_kaijntSet(0);
    std::vector<T_kj_harih> beams;
    for (double z : {8000.0, 8000.5, 13000.0, 0.0}) {
        T_kj_harih h{};
        h.zahyo[0][2] = z;
        h.zahyo[1][2] = 20000;
        beams.push_back(h);
    }
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, beams);
    const int expect[] = {2, 3, 4, 1};
    for (int i = 0; i < 4; ++i) {
        int setsu = 0;
        qor_GJnoGet(i, &setsu);
        EXPECT_EQ(setsu, expect[i]) << i;
    }
    int setsu = 0;
    qor_GJnoGet(-1, &setsu);
    EXPECT_EQ(setsu, -1);
    qor_GJnoGet(4, &setsu);
    EXPECT_EQ(setsu, -1);
}

TEST_F(Storey, TierOfABraceByItsLowerEnd)
{
    fill(kj_subtouriz, inp_kanri, KJ_SUBTOURIZ_MEMNO, {level(4000, true), level(8000, true), level(12000, true)});
    qor_kaijntSet(0);
    T_kj_braceh a{}, b{}, c{};
    a.z0 = 3000;
    a.z1 = 9000;
    b.z0 = 9000;
    b.z1 = 3000;
    c.z0 = 8000.0005;  // exceeds the second by no more than 0.001: the first end
    c.z1 = 7999.9996;
    fill(kj_braceKh, inp_kanri, KJ_BRACEKH_MEMNO, {a, b, c});
    fill(kj_braceYh, inp_kanri, KJ_BRACEYH_MEMNO, {c});
    int setsu = 0;
    qor_VJnoGet(2, 0, &setsu);
    EXPECT_EQ(setsu, 1);
    qor_VJnoGet(2, 1, &setsu);
    EXPECT_EQ(setsu, 1);
    qor_VJnoGet(2, 2, &setsu);
    EXPECT_EQ(setsu, 3);
    qor_VJnoGet(1, 0, &setsu);
    EXPECT_EQ(setsu, 3);
    qor_VJnoGet(1, 1, &setsu);
    EXPECT_EQ(setsu, -1);
    qor_VJnoGet(1, -1, &setsu);
    EXPECT_EQ(setsu, -1);
}

}  // namespace
