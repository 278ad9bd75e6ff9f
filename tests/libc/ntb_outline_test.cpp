// Section outlines of sections and columns, beam end references and the
// ordered joint positions of a beam.
#include "libc/ntb/qor_ntb_joints.h"

#include "tests/libc/ntb_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using ntbtest::fill;

using Pts = std::vector<std::array<double, 2>>;

Pts pts(int nt, const double (*p)[2])
{
    Pts v;
    for (int i = 0; i < nt; ++i) v.push_back({p[i][0], p[i][1]});
    return v;
}

TEST(Outline, RectangleFromItsCorner)
{
    double tz[5][2];
    int nt = 0;
    qor_RecToPol(2, 100, 50, 0, 0, &nt, tz);
    EXPECT_EQ(pts(nt, tz), (Pts{{0, 0}, {0, 50}, {100, 50}, {100, 0}, {0, 0}}));
    qor_RecToPol(0, 100, 50, 0, 0, &nt, tz);
    EXPECT_EQ(pts(nt, tz), (Pts{{0, 0}, {0, -50}, {-100, -50}, {-100, 0}, {0, 0}}));
    qor_RecToPol(-1, 100, 50, 0, 0, &nt, tz);  // centred
    EXPECT_EQ(pts(nt, tz), (Pts{{50, 25}, {50, -25}, {-50, -25}, {-50, 25}, {50, 25}}));
}

TEST(Outline, HSectionOutline)
{
    const double size[4] = {400, 200, 8, 13};
    double tvw[17][2];
    int nt = 0;
    qor_kzsec_H(0, size, &nt, tvw);
    EXPECT_EQ(pts(nt, tvw), (Pts{{100, 200},
                                 {100, 187},
                                 {4, 187},
                                 {4, -187},
                                 {100, -187},
                                 {100, -200},
                                 {-100, -200},
                                 {-100, -187},
                                 {-4, -187},
                                 {-4, 187},
                                 {-100, 187},
                                 {-100, 200},
                                 {100, 200}}));
    const double chamfered[5] = {400, 200, 8, 13, 10};
    qor_kzsec_H(1, chamfered, &nt, tvw);
    ASSERT_EQ(nt, 17);
    EXPECT_EQ(tvw[2][0], 14.0);
    EXPECT_EQ(tvw[3][1], 177.0);
    EXPECT_EQ(tvw[4][1], -177.0);
    EXPECT_EQ(tvw[8][0], -100.0);
    EXPECT_EQ(tvw[8][1], -200.0);
    EXPECT_EQ(tvw[16][1], 200.0);
}

class ColumnOutline : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::vector<T_kzm_touroku> r = ntbtest::group_registry(45);
        r[0].kindType2 = KZM_KJO_H;
        r[1].kindType2 = KZM_KJO_COLM;
        r[2].kindType2 = KZM_KJO_PIPE;
        r[4].kindType2 = 5;
        r[4].groupFlag = 2;
        r[10].kindType2 = 5;  // group 11: doubled
        r[10].groupFlag = 2;
        job.load(r);
        ntbtest::empty_tables();
    }
    ntbtest::Masters job;
};

TEST_F(ColumnOutline, FacesBySectionClass)
{
    const double h[4] = {400, 200, 8, 13};
    const double tube[4] = {300, 200, 9, 0};
    const double pipe[4] = {200, 10, 0, 0};
    double tvw[KZDAN_POINT_MAX][2];
    int nt = 0;
    qor_kzdan(0, 0, 1, h, 0, &nt, tvw);
    EXPECT_EQ(tvw[0][0], 100.0);
    EXPECT_EQ(tvw[0][1], 200.0);
    qor_kzdan(0, 1, 1, h, 0, &nt, tvw);  // the web
    EXPECT_EQ(tvw[0][0], 4.0);
    EXPECT_EQ(tvw[0][1], 187.0);
    qor_kzdan(0, 4, 1, h, 0, &nt, tvw);  // a flange outstand, moved by (200 + 8) / 4
    EXPECT_EQ(tvw[0][0], 96.0 / 2 + 52);
    qor_kzdan(0, 3, 1, h, 0, &nt, tvw);
    EXPECT_EQ(nt, 13);
    qor_kzdan(0, 1, 2, tube, 0, &nt, tvw);  // the inside of a tube
    EXPECT_EQ(tvw[0][0], 91.0);
    EXPECT_EQ(tvw[0][1], 141.0);
    qor_kzdan(0, 0, 5, tube, 20, &nt, tvw);  // doubled: two widths and the gap
    EXPECT_EQ(tvw[0][0], 210.0);
    qor_kzdan(0, 0, 3, pipe, 0, &nt, tvw);
    ASSERT_EQ(nt, 2);
    EXPECT_EQ(tvw[1][0], 200.0);
    qor_kzdan(1, 1, 3, pipe, 0, &nt, tvw);  // a pipe as a tube: inside 180
    EXPECT_EQ(tvw[0][0], 90.0);
    qor_kzdan(8, 0, 3, pipe, 0, &nt, tvw);
    ASSERT_EQ(nt, 9);
    EXPECT_NEAR(tvw[2][1], -100.0, 1e-9);
    EXPECT_EQ(tvw[8][0], tvw[0][0]);
    qor_kzdan(KZDAN_POINT_MAX, 0, 3, pipe, 0, &nt, tvw);  // more corners than the room: nothing
    EXPECT_EQ(nt, 0);
}

TEST_F(ColumnOutline, ColumnTurnedAndMoved)
{
    T_kj_hashiralist box{}, twin{};
    box.kcode = 201;
    box.size[0][0] = 300;
    box.size[0][1] = 200;
    box.size[0][2] = 9;
    twin = box;
    twin.kcode = 1101;
    T_kj_tugitelist j{};
    j.gase[0] = 120;
    fill(kj_tugitelist, inp_kanri, KJ_TUGITELIST_MEMNO, {j});
    fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO, {box, twin});
    T_kj_hashirah c{};
    c.zure[0] = 1000;
    c.zure[1] = 2000;
    c.kaiten2 = std::numbers::pi / 2;
    c.jlist[0] = -1;
    c.jlist[1] = 0;
    T_kj_hashirah d = c;
    d.clistp = 1;
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {c, d});
    double txy[KZDAN_POINT_MAX][2];
    int nt = 0;
    qor_colmdan(1, 0, &nt, txy);
    ASSERT_EQ(nt, 5);
    EXPECT_NEAR(txy[0][0], 1000 - 150, 1e-9);
    EXPECT_NEAR(txy[0][1], 2000 + 100, 1e-9);
    qor_colmdan(0, 0, &nt, txy);
    EXPECT_EQ(txy[0][0], 1000.0);
    EXPECT_EQ(txy[0][1], 2000.0);
    qor_colmdan(1, 1, &nt, txy);  // group 11: two widths and the joint's gap
    EXPECT_NEAR(txy[0][1], 2000 + (2 * 200 + 12) / 2.0, 1e-9);
    qor_colmdan(1, 5, &nt, txy);
    EXPECT_EQ(nt, 0);
}

// A beam along X from (0, 0) to (6000, 0) whose centre line runs from 200 to 5800.
T_kj_harih along_x()
{
    T_kj_harih h{};
    h.glist = -1;
    h.zahyo[1][0] = 6000;
    h.cntz[0][0] = 200;
    h.cntz[3][0] = 5800;
    h.buzaiz[0][0][0] = 1;
    h.buzaiz[1][0][0] = 1;
    for (int e = 0; e < 2; ++e) {
        h.face[e][0] = -300;
        h.face[e][1] = -200;
        h.face[e][2] = -100;
    }
    return h;
}

TEST_F(ColumnOutline, GridPointAndFaceOffsets)
{
    T_kj_harih a = along_x();
    T_kj_harih short_start = along_x();
    short_start.cntz[0][0] = -150;
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, {a, short_start});
    double rl = 0;
    qor_harikijun(0, 0, &rl);
    EXPECT_EQ(rl, -200.0);
    qor_harikijun(0, 1, &rl);
    EXPECT_EQ(rl, -200.0);
    qor_harikijun(1, 0, &rl);
    EXPECT_EQ(rl, 150.0);
    const int rows[][2] = {{1, -300}, {3, -200}, {6, -100}, {2, 0}, {4, 0}};
    for (const auto& r : rows) {
        qor_harikijun3(0, 1, 0, r[0], &rl);
        EXPECT_EQ(rl, r[1]) << r[0];
    }
    EXPECT_EQ(qor_harikijun2(0, 0, 0, 1, &rl), 1);  // not in a panel zone
    EXPECT_EQ(rl, 0.0);
}

TEST_F(ColumnOutline, PanelZoneReferencesAlongAnAxis)
{
    // Zone 0 at node 0 with column 0 (a 300 x 200 tube at (0, 0)); the beam's
    // start frames into it.
    T_kj_hashiralist box{};
    box.kcode = 201;
    box.size[0][0] = 300;
    box.size[0][1] = 200;
    fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO, {box});
    T_kj_hashirah c{};
    c.jlist[0] = c.jlist[1] = -1;
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {c});
    T_kj_setten node{};
    node.buzaic[0] = -1;
    node.buzaic[1] = 0;
    fill(kj_setten, inp_kanri, KJ_SETTEN_MEMNO, {node});
    T_kj_panelz pz{};
    pz.settenp = 0;
    fill(kj_panelz, inp_kanri, KJ_PANELZH_MEMNO, {pz});
    T_kj_harih h = along_x();
    h.storif[0] = 9;
    h.storif[1] = 0;
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, {h});
    double rl = 0;
    EXPECT_EQ(qor_harikijun2(0, 0, 0, 1, &rl), 0);  // far face x = -100
    EXPECT_EQ(rl, -300.0);
    EXPECT_EQ(qor_harikijun2(0, 0, 0, 6, &rl), 0);  // near face x = 100
    EXPECT_EQ(rl, -100.0);
    EXPECT_EQ(qor_harikijun2(0, 0, 0, 3, &rl), 0);  // the centre
    EXPECT_EQ(rl, -200.0);
    EXPECT_EQ(qor_harikijun2(0, 0, 1, 3, &rl), 1);  // the beam crosses the Y axis
    EXPECT_EQ(rl, 0.0);
}

TEST_F(ColumnOutline, JointsCountedFromTheStartGridPoint)
{
    T_kj_harih h = along_x();
    h.jointc = 3;
    h.jtype[0] = 22;  // from the end's grid point
    h.joint[0] = 500;
    h.jtype[1] = 11;  // from the start's far face: 800 - 300 + 200
    h.joint[1] = 800;
    h.jtype[2] = 12;
    h.joint[2] = 700;
    h.jntpair[0][0] = 5;
    h.jntpair[2][1] = 7;
    T_kj_harih bad = h;
    bad.jointc = 5;
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, {h, bad});
    int nj = 0;
    double jlen[4];
    int jinfo[4][2];
    qor_harijntsort2(0, &nj, jlen, jinfo);
    ASSERT_EQ(nj, 3);
    EXPECT_EQ(jlen[0], 700.0);
    EXPECT_EQ(jlen[1], 700.0);  // equal positions keep their stored order
    EXPECT_EQ(jinfo[0][1], 0);
    EXPECT_EQ(jinfo[1][1], 7);
    EXPECT_EQ(jlen[2], 5500.0);
    EXPECT_EQ(jinfo[2][0], 5);
    qor_harijntsort2(1, &nj, jlen, jinfo);
    EXPECT_EQ(nj, 0);
    EXPECT_EQ(jlen[0], 0.0);
}

}  // namespace
