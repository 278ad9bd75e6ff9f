// Section outlines by face and the midpoint test of input beams.
#include "libc/ntb/qor_ntb_brace.h"

#include "tests/libc/ntb_support.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using ntbtest::fill;

class SectionFaces : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::vector<T_kzm_touroku> r = ntbtest::group_registry(12);
        r[0].kindType2 = KZM_KJO_H;
        r[2].kindType2 = KZM_KJO_PIPE;
        r[3].kindType2 = 4;  // channel, doubled
        r[3].groupFlag = 2;
        job.load(r);
        ntbtest::empty_tables();
    }
    ntbtest::Masters job;
    double tvw[KZDAN_POINT_MAX][2];
    int nt = -1;
};

TEST_F(SectionFaces, HWebAndOutstands)
{
    const double h[4] = {400, 200, 8, 13};
    struct Case {
        int side;
        double w, hh, cx;
    };
    const Case cases[] = {{1, 8, 374, 0}, {4, 96, 374, 52}, {5, 96, 374, -52}, {9, 96, 374, -52},
                          {2, 200, 374, 0}, {6, 8, 400, 0}};
    for (const Case& c : cases) {
        qor_kzdan(0, c.side, 1, h, 0, &nt, tvw);
        ASSERT_EQ(nt, 5) << c.side;
        EXPECT_DOUBLE_EQ(tvw[0][0], c.cx + c.w / 2) << c.side;
        EXPECT_DOUBLE_EQ(tvw[2][0], c.cx - c.w / 2) << c.side;
        EXPECT_DOUBLE_EQ(tvw[0][1], c.hh / 2) << c.side;
    }
}

TEST_F(SectionFaces, DoubledChannel)
{
    const double ch[4] = {200, 80, 7.5, 11};
    qor_kzdan(0, 0, 4, ch, 9, &nt, tvw);
    EXPECT_DOUBLE_EQ(tvw[0][0], (2 * 80 + 9) / 2.0);
    EXPECT_DOUBLE_EQ(tvw[0][1], 100);
    qor_kzdan(0, 2, 4, ch, 9, &nt, tvw);
    EXPECT_DOUBLE_EQ(tvw[0][0], 4.5);
    EXPECT_DOUBLE_EQ(tvw[0][1], (200 - 22) / 2.0);
    qor_kzdan(0, 3, 4, ch, 9, &nt, tvw);
    EXPECT_DOUBLE_EQ(tvw[0][0], (15 + 9) / 2.0);
}

TEST_F(SectionFaces, PipeForms)
{
    const double pipe[4] = {216.3, 8.2, 0, 0};
    qor_kzdan(8, 0, 3, pipe, 0, &nt, tvw);
    ASSERT_EQ(nt, 9);
    EXPECT_DOUBLE_EQ(tvw[0][0], 108.15);
    EXPECT_DOUBLE_EQ(tvw[0][1], 0);
    EXPECT_EQ(tvw[8][0], tvw[0][0]);
    EXPECT_EQ(tvw[8][1], tvw[0][1]);
    qor_kzdan(1, 0, 3, pipe, 0, &nt, tvw);
    ASSERT_EQ(nt, 5);
    EXPECT_DOUBLE_EQ(tvw[0][0], 108.15);
    EXPECT_DOUBLE_EQ(tvw[0][1], 108.15);
    for (int kflg : {2, -1}) {
        nt = 7;
        qor_kzdan(kflg, 0, 3, pipe, 0, &nt, tvw);
        EXPECT_EQ(nt, 0) << kflg;
    }
    // A pipe column with kflg 0: its position, then its diameter.
    T_kj_hashiralist l{};
    l.kcode = 3;
    l.size[0][0] = 216.3;
    l.size[0][1] = 8.2;
    fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO, {l});
    T_kj_hashirah c{};
    c.zure[0] = 1500;
    c.zure[1] = -300;
    c.jlist[0] = c.jlist[1] = -1;
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {c});
    double txy[KZDAN_POINT_MAX][2];
    qor_colmdan(0, 0, &nt, txy);
    ASSERT_EQ(nt, 2);
    EXPECT_EQ(txy[0][0], 1500.0);
    EXPECT_EQ(txy[0][1], -300.0);
    EXPECT_DOUBLE_EQ(txy[1][0], 216.3);
}

TEST(InputBeamMidpoint, StraightGableAndArc)
{
    T_kj_inphari h{};
    const double pts[3][3] = {{0, 0, 0}, {1000, 0, 0}, {500, 0, 300}};
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k) h.xzahyo[i][k] = pts[i][k];
    const double mid[3] = {500, 0, 0}, upper[3] = {750, 0, 150}, lower[3] = {250, 0, 150};
    const double near[3] = {500.05, 0.05, -0.05}, off[3] = {500.2, 0, 0};
    int half = -1;
    EXPECT_EQ(qor_inphari_JudgeMidPntX(h, mid, &half, 0), 0);
    EXPECT_EQ(half, 0);
    EXPECT_EQ(qor_inphari_JudgeMidPntX(h, near, &half, 0), 0);
    EXPECT_EQ(qor_inphari_JudgeMidPntX(h, off, &half, 0), 1);
    h.gasyo = 1;
    EXPECT_EQ(qor_inphari_JudgeMidPntX(h, mid, &half, 0), 1);
    EXPECT_EQ(qor_inphari_JudgeMidPntX(h, upper, &half, 0), 0);
    EXPECT_EQ(half, 1);
    EXPECT_EQ(qor_inphari_JudgeMidPntX(h, lower, &half, 1), 0);
    EXPECT_EQ(half, 0);
    h.gasyo = 0;
    h.arckind = 1;  // an arc beam is bent, except in mode 1
    EXPECT_EQ(qor_inphari_JudgeMidPntX(h, mid, &half, 0), 1);
    EXPECT_EQ(qor_inphari_JudgeMidPntX(h, mid, &half, 1), 0);
}

}  // namespace
