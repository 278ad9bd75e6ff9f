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

// ---- Gable beams ------------------------------------------------------------------------

class Gable : public Storey {
protected:
    void SetUp() override
    {
        Storey::SetUp();
        std::vector<T_kj_harilist> lists;
        for (int t = 1; t <= 8; ++t) {
            T_kj_harilist g{};
            g.type = static_cast<std::int16_t>(t);
            lists.push_back(g);
        }
        fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, lists);
    }
    // A beam of list type t from (0, 0) to (6000, 0) with its apex at 3000,
    // joints at the given distances from the start grid point.
    static T_kj_harih beam(int t, bool gable, std::vector<double> joints)
    {
        T_kj_harih h{};
        h.glist = static_cast<std::int16_t>(t - 1);
        if (gable) h.buzaiflg[0] = 0x08;
        h.zahyo[1][0] = 6000;
        h.zahyo[2][0] = 3000;
        h.cntz[3][0] = 6000;
        h.buzaiz[0][0][0] = h.buzaiz[1][0][0] = 1;
        h.jointc = static_cast<std::int16_t>(joints.size());
        for (std::size_t i = 0; i < joints.size(); ++i) {
            h.jtype[i] = 12;
            h.joint[i] = joints[i];
        }
        return h;
    }
};

TEST_F(Gable, TypeByPieceCount)
{
    T_kj_harih arc = beam(5, true, {2000});
    arc.buzaiflg[2] = 0x02;  // bit 6: an arc beam
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO,
         {beam(5, true, {2000}), beam(1, true, {2000}), beam(1, true, {2000, 4000}), beam(3, true, {2000}),
          beam(3, true, {4000}), beam(1, true, {1000, 2000, 4000}), beam(5, false, {2000}), arc,
          beam(1, true, {1000, 2000, 3000, 4000}), beam(1, true, {1000, 4000, 5000})});
    struct Row {
        int mode, hari, type, nps, psno;
    };
    const Row rows[] = {
        {0, 0, 1, 2, 0},  // type 5 with one joint: two pieces
        {0, 1, 0, 1, 0},  // one piece
        {0, 2, 1, 2, 0},  // two joints of a type-1 beam
        {0, 3, 2, 3, 1},  // type 3 adds both ends: the first joint before the apex
        {0, 4, 3, 3, 0},  // ... beyond it
        {0, 5, 2, 3, 1},  // three joints, the second before the apex
        {0, 9, 3, 3, 0},  // ... beyond it
        {0, 8, 4, 4, 1},  {0, 6, 0, 0, 0},  {0, 7, 1, 2, 0}, {1, 7, 0, 0, 0}, {0, -1, 0, 0, 0},
    };
    for (const Row& r : rows) {
        int type = -1, nps = -1, psno = -1;
        qor_gassyou_type(r.mode, r.hari, &type, &nps, &psno);
        EXPECT_EQ(type, r.type) << r.mode << " " << r.hari;
        EXPECT_EQ(nps, r.nps) << r.mode << " " << r.hari;
        EXPECT_EQ(psno, r.psno) << r.mode << " " << r.hari;
    }
}

TEST_F(Gable, PieceNumbersAtAnEnd)
{
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO,
         {beam(3, false, {1000, 2000}), beam(4, false, {}), beam(5, false, {2000}), beam(1, false, {}),
          beam(8, false, {}), beam(3, true, {4000}), beam(6, true, {1000, 2000, 4000}), beam(3, false, {})});
    struct Row {
        int hari, seflg, jc, np1, np2;
    };
    const Row rows[] = {
        {0, 1, 1, 3, 3}, {0, 0, 1, 1, 1},    // type 3, plain, two joints
        {7, 0, 2, 1, 1}, {7, 1, 0, 1, 1},    // type 3 without joints
        {1, 0, -1, 0, 0}, {1, 1, 2, 0, 0},   // type 4
        {2, 1, 1, 1, 1}, {3, 1, 2, 5, 5}, {3, 0, 0, 0, 0},
        {4, 1, 0, 0, 0},                     // type 8 has no row
        {5, 0, 1, 1, 2}, {5, 1, 1, 3, 3},    // type 3 in a gable of type 3
        {6, 0, 0, 0, 0}, {6, 1, 1, 3, 2},    // type 6 in a gable of type 2
    };
    for (const Row& r : rows) {
        int jc = -9, np1 = -9, np2 = -9;
        qor_setgo_psno(r.hari, r.seflg, &jc, &np1, &np2);
        EXPECT_EQ(jc, r.jc) << r.hari << " " << r.seflg;
        EXPECT_EQ(np1, r.np1) << r.hari << " " << r.seflg;
        EXPECT_EQ(np2, r.np2) << r.hari << " " << r.seflg;
    }
}

TEST_F(Gable, ApexPositionByElement)
{
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO,
         {beam(5, true, {2000}), beam(1, true, {1000, 2000, 4000}), beam(3, true, {4000}),
          beam(1, true, {1000, 2000, 4000, 5000}), beam(1, false, {2000})});
    const int expect[][3] = {{30, 40, 20}, {31, 40, 20}, {30, 41, 20}, {31, 41, 20}, {20, 20, 20}};
    for (int b = 0; b < 5; ++b) {
        for (int el = 0; el < 3; ++el) EXPECT_EQ(qor_gastop_pos(b, el), expect[b][el]) << b << " " << el;
    }
}

}  // namespace
