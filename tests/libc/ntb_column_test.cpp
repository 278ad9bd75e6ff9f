// Column helpers: reference points of a section, moved end points, centre
// and axes, chains of continuous columns, leaning and orientation flags.
#include "libc/db/qor_db.h"
#include "libc/ntb/qor_ntb_beamline.h"
#include "libc/ntb/qor_ntb_column.h"

#include "tests/libc/ntb_support.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <array>
#include <numbers>
#include <vector>

namespace {

using ntbtest::fill;

class Column : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::vector<T_kzm_touroku> r = ntbtest::group_registry(45);
        r[0].kindType2 = KZM_KJO_H;
        r[1].kindType2 = KZM_KJO_COLM;
        r[2].kindType2 = KZM_KJO_PIPE;
        job.load(r);
        ntbtest::empty_tables();
    }
    // A box column list entry 300 wide and 200 deep (list 0).
    static T_kj_hashiralist box()
    {
        T_kj_hashiralist l{};
        l.kcode = 201;
        l.size[0][0] = 200;
        l.size[0][1] = 300;
        l.size[0][2] = 9;
        return l;
    }
    static T_kj_hashirah column(int clistp)
    {
        T_kj_hashirah c{};
        c.clistp = static_cast<std::int16_t>(clistp);
        c.renzk[0] = c.renzk[1] = -1;
        c.jlist[0] = c.jlist[1] = -1;
        return c;
    }
    ntbtest::Masters job;
};

TEST_F(Column, CentreOffsetFromReferencePoints)
{
    fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO, {box()});
    T_kj_hashirah turned = column(0);
    turned.kaiten2 = 0.7;  // the section's own axes count, not the plan
    turned.zure[0] = 500;
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {column(0), column(-1), turned});
    struct Case {
        int colm, kten, ret;
        double x, y;
    };
    const Case cases[] = {
        {0, 1, 0, 150, 100}, {0, 4, 0, 0, -100}, {0, 6, 0, -150, 0}, {0, 3, 0, 150, -100},
        {0, 8, 0, 0, 100},   {0, 9, 0, 0, 0},    {2, 5, 0, -150, -100},
        {0, 0, -1, 0, 0},    {0, 10, -1, 0, 0},  // point numbers outside 1 to 9
        {1, 1, -1, 0, 0},                        // no list entry
        {-1, 9, -1, 0, 0},   {3, 1, -1, 0, 0},   // no column
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.colm << " " << c.kten);
        double cido[2] = {7, 7};
        EXPECT_EQ(qor_GetColmIdoC(c.colm, c.kten, cido), c.ret);
        EXPECT_NEAR(cido[0], c.x, 1e-9);
        EXPECT_NEAR(cido[1], c.y, 1e-9);
    }
}

TEST_F(Column, CentreOffsetOfAnSrcColumnFromItsSkeletonBox)
{
    // Main steel H 400 x 200: the skeleton's box is 200 wide and 400 deep.
    T_kj_hashiralist l{};
    l.kcode = 1;
    l.SRC = 'C';
    const std::int16_t h[4] = {4000, 2000, 80, 130};
    for (int i = 0; i < 4; ++i) l.ssize[i] = h[i];
    l.basep = -1;
    fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO, {l});
    T_kj_hashirah c = column(0);
    c.storif[1] = -1;
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {c});
    const double want[9][2] = {{100, 200}, {100, 0}, {100, -200}, {0, -200}, {-100, -200},
                               {-100, 0},  {-100, 200}, {0, 200}, {0, 0}};
    for (int k = 1; k <= 9; ++k) {
        double cido[2] = {7, 7};
        EXPECT_EQ(qor_GetColmIdoC(0, k, cido), 0) << k;
        EXPECT_NEAR(cido[0], want[k - 1][0], 1e-9) << k;
        EXPECT_NEAR(cido[1], want[k - 1][1], 1e-9) << k;
    }
}

TEST_F(Column, MovedEndPoints)
{
    T_kj_inphashira in = T_kj_inphashira::fresh();
    in.xzahyo[0][0] = 100;
    in.xzahyo[1][2] = 4000;
    in.idovec[0][0] = 5;
    in.idovec[1][2] = -30;
    double z6[6] = {};
    qor_colm_ZahMove(in, z6);
    EXPECT_EQ(z6[0], 105.0);
    EXPECT_EQ(z6[5], 3970.0);
    double z[3] = {9, 9, 9};
    EXPECT_EQ(qor_colm_ZahMoveOne(in, 1, z), 0);
    EXPECT_EQ(z[2], 3970.0);
    EXPECT_EQ(qor_colm_ZahMoveOne(in, 2, z), 1);
    EXPECT_EQ(z[2], 0.0);

    T_kj_hashirah c = column(-1);
    c.dMoveZahyo[1][1] = 250;
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {c});
    EXPECT_EQ(qor_colm_ZahGet(0, 1, z), 0);
    EXPECT_EQ(z[1], 250.0);
    z[1] = 9;
    EXPECT_EQ(qor_colm_ZahGet(-1, 0, z), 1);
    EXPECT_EQ(z[1], 0.0);
    EXPECT_EQ(qor_colm_ZahGet(0, 2, z), 1);
}

TEST(ColumnCentre, AxesOfUprightLevelAndDownwardMembers)
{
    const double zure[2] = {10, 20};
    double cen[3], u[3], v[3], w[3];
    const double up[6] = {0, 0, 0, 0, 0, 3000};
    qor_Ccenter(up, zure, 0.0, cen, u, v, w);
    EXPECT_EQ(v[0], 1.0);  // a vertical member keeps the frame
    EXPECT_EQ(w[1], 1.0);
    EXPECT_EQ(cen[0], 10.0);
    EXPECT_EQ(cen[1], 20.0);
    qor_Ccenter(up, zure, std::numbers::pi / 2, cen, u, v, w);  // the turn comes after the offsets
    EXPECT_NEAR(v[1], 1.0, 1e-12);
    EXPECT_NEAR(w[0], -1.0, 1e-12);
    EXPECT_EQ(cen[0], 10.0);

    const double level[6] = {0, 0, 0, 5000, 0, 0};
    qor_Ccenter(level, zure, 0.0, cen, u, v, w);
    EXPECT_EQ(u[0], 1.0);
    EXPECT_NEAR(v[2], -1.0, 1e-12);  // z tipped onto x carries x down
    EXPECT_NEAR(w[1], 1.0, 1e-12);
    EXPECT_NEAR(cen[2], -10.0, 1e-12);

    const double down[6] = {0, 0, 3000, 0, 0, 0};
    qor_Ccenter(down, zure, 0.0, cen, u, v, w);
    EXPECT_EQ(u[2], -1.0);
    EXPECT_NEAR(std::hypot(v[0], v[1], v[2]), 1.0, 1e-12);  // unit axes, not NaN
    EXPECT_NEAR(v[0] * w[0] + v[1] * w[1] + v[2] * w[2], 0.0, 1e-12);

    const double none[6] = {1, 2, 3, 1, 2, 3};
    qor_Ccenter(none, zure, 0.0, cen, u, v, w);
    EXPECT_EQ(u[0] + u[1] + u[2], 0.0);
    EXPECT_EQ(v[0], 1.0);
}

TEST_F(Column, LowestContinuousColumn)
{
    std::vector<T_kj_hashirah> cs(14, column(-1));
    cs[5].renzk[0] = 8;  // 5 -> 8 -> 12 -> none
    cs[8].renzk[0] = 12;
    cs[1].renzk[0] = 2;  // 1 -> 2 -> 3 -> 1: a damaged chain
    cs[2].renzk[0] = 3;
    cs[3].renzk[0] = 1;
    cs[4].renzk[0] = 4;   // a column linked to itself
    cs[6].renzk[0] = 99;  // a link beyond the columns
    cs[7].renzk[0] = 6;
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, cs);
    const int cases[][2] = {{5, 12}, {8, 12}, {12, -1}, {0, -1}, {1, 3}, {2, 1}, {4, -1}, {7, 6}, {6, -1}, {-1, -1}, {20, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        EXPECT_EQ(qor_hashira_renzkdown(c[0]), c[1]);
    }
}

TEST_F(Column, LeaningAndOrientationFlags)
{
    T_kj_hashirah a = column(-1), b = column(-1), d = column(-1);
    a.buzaiz[0][2] = 1.005;
    b.buzaiz[0][2] = 1.02;
    d.buzaiz[0][2] = 1.0 + 0.0099999999;  // below 0.01, above its single-precision value
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {a, b, d});
    const int naname[][2] = {{0, 0}, {1, 1}, {2, 1}, {-1, 0}};
    for (const auto& c : naname) {
        int n = 7;
        qor_colm_naname(c[0], &n);
        EXPECT_EQ(n, c[1]) << c[0];
    }
    const int hoko[][4] = {{1, 0, 201, 0}, {1, 1, 201, 1}, {0, 0, 201, 1}, {0, 90, 201, 0}, {1, 1, 601, 0}, {0, 0, 6, 0}};
    for (const auto& c : hoko) {
        int h = 7;
        qor_colm_hoko(c[0], c[1], c[2], &h);
        EXPECT_EQ(h, c[3]) << c[0] << " " << c[1] << " " << c[2];
    }
}

}  // namespace

namespace {

TEST_F(Column, SideByAngleFromTheSecondAxis)
{
    T_kj_hashirah c = column(-1);
    c.buzaiz[1][0] = 1.0;
    T_kj_hashirah turned = column(-1);
    turned.buzaiz[1][1] = 1.0;  // second axis along y
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {c, turned});
    auto at = [](double deg) {
        const double r = deg * std::numbers::pi / 180.0;
        return std::array<double, 3>{std::cos(r), std::sin(r), 0.0};
    };
    struct Case {
        int colm;
        double deg;
        int side;
    };
    const Case cases[] = {
        {0, 0, 0},       {0, 45.00005, 0}, {0, 45.0002, 3}, {0, 90, 3}, {0, 135.00005, 3}, {0, 180, 2},
        {0, 270, 1},     {0, -90, 1},      {0, 315.0002, 0}, {0, -44, 0},
        {1, 90, 0},      {1, 0, 1},        // measured from the column's own axis
        {-1, 0, -1},     {5, 0, -1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.colm << " " << k.deg);
        EXPECT_EQ(qor_colmhenno3(k.colm, at(k.deg).data()), k.side);
    }
}

// An SRC column whose concrete body is 500 x 600 with a joint part 1 of 100
// x 40 on its -x side, standing at (0, 0) with the offset (1000, 0).
TEST_F(Column, SrcInnerAndOuterEdges)
{
    T_kj_hashiralist l{};
    l.kcode = 1;
    l.SRC = 'C';
    l.ssize[0] = 6000;
    l.ssize[1] = 5000;
    l.ssize[2] = 100;
    const std::int16_t part[4] = {1000, 400, 200, 50};
    for (int i = 0; i < 4; ++i) l.ssize2[i] = part[i];
    l.basep = -1;
    fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO, {l});
    T_kj_hashirah c = column(0);
    c.srcj[0] = 1;
    c.zure[0] = 1000;
    c.zahyo2[0] = 5000;  // the steel centre, used by mode 1
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {c});
    const double pt[2] = {0, 0}, uv[2] = {1, 0};
    struct Case {
        int mode, khen, ret, zai0, zai1, hen0, hen1;
        double fc0, fc1;
    };
    const Case cases[] = {
        {0, 1, 0, 0, 0, 2, 0, -750, -1250},  // odd khen: only the body is inner
        {0, 2, 0, 1, 0, 3, 0, -895, -1250},  // khen 2 with a joint part: the body is not inner
        {0, 0, 0, 0, 0, 2, 0, -750, -1250},
        {1, 1, 0, 0, 0, 2, 0, -4750, -5250},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.mode << " " << k.khen);
        int zai[2] = {9, 9}, hen[2] = {9, 9};
        double fc[2] = {9, 9};
        EXPECT_EQ(qor_colmhennoSRC(k.mode, 0, k.khen, pt, uv, zai, hen, fc), k.ret);
        EXPECT_EQ(zai[0], k.zai0);
        EXPECT_EQ(zai[1], k.zai1);
        EXPECT_EQ(hen[0], k.hen0);
        EXPECT_EQ(hen[1], k.hen1);
        EXPECT_NEAR(fc[0], k.fc0, 1e-9);
        EXPECT_NEAR(fc[1], k.fc1, 1e-9);
    }
    // A line that misses every outline, and a missing column: 1 with zero outputs.
    const double above[2] = {0, 1000};
    for (int colm : {0, -1}) {
        int zai[2] = {9, 9}, hen[2] = {9, 9};
        double fc[2] = {9, 9};
        EXPECT_EQ(qor_colmhennoSRC(0, colm, 1, colm == 0 ? above : pt, uv, zai, hen, fc), 1);
        EXPECT_EQ(zai[0] + zai[1] + hen[0] + hen[1], 0);
        EXPECT_EQ(fc[0], 0.0);
        EXPECT_EQ(fc[1], 0.0);
    }
}

TEST_F(Column, CornerEdgeChoiceBySideOfInsertion)
{
    T_kj_harilist gl{};
    gl.su[0].kcode = 201;
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {gl});
    std::vector<T_kj_inphari> ins(4);
    ins[0].hoko = 1;
    ins[0].harai[0] = -1;  // inserted from the side that steps forward at the start
    ins[1].hoko = 1;
    ins[1].harai[0] = 1;
    ins[2].hoko = -2;      // by the common settings' default for Y beams, then reversed
    ins[3].hoko = 1;       // by the default for X beams
    fill(kj_inphari, inp_kanri, KJ_INPHARI_MEMNO, ins);
    std::vector<T_kj_harih> hs(5);
    for (int i = 0; i < 5; ++i) {
        hs[static_cast<std::size_t>(i)].glist = 0;
        hs[static_cast<std::size_t>(i)].inpP = i;
    }
    hs[4].glist = -1;
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, hs);
    T_kj_comspec spec{};
    spec.harai_def[0] = 1;  // odd: side 1 for Y beams
    spec.harai_def[1] = 0;  // even: side 1 for X beams
    fill(kj_comspec, inp_kanri, KJ_COMSPEC_MEMNO, {spec});
    // A square outline; the beam line runs along x through its corners.
    const double sq[5][2] = {{0, 0}, {0, 100}, {100, 100}, {100, 0}, {0, 0}};
    const double ss[2] = {-500, 0}, ee[2] = {-100, 0};
    const double up[2] = {0, -500}, upe[2] = {0, -100};
    struct Case {
        int hari, tanb, jse, hen;
        const double *s, *e;
        int want;
    };
    const Case cases[] = {
        {0, 0, 1, 3, ss, ee, 0},   // a step forward from the last edge wraps to edge 0
        {0, 0, 1, 0, ss, ee, 0},   // edge 1 is parallel to the line: stays
        {0, 0, 0, 1, ss, ee, 1},   // the other side: no step for jse 0
        {1, 0, 0, 0, up, upe, 3},  // a step back from edge 0 wraps to the last edge
        {2, 0, 1, 3, ss, ee, 0},   // d from the Y default (1), reversed by hoko -2: -1
        {3, 1, 1, 3, ss, ee, 0},   // end 1 steps forward when d is 1
        {4, 0, 1, 3, ss, ee, 3},   // no list entry: untouched
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.hari);
        int hen = k.hen;
        qor_colmhen_reset(k.hari, k.tanb, k.s, k.e, k.jse, 5, sq, &hen);
        EXPECT_EQ(hen, k.want);
    }
}

}  // namespace

namespace {

TEST_F(Column, PieceMetBySpliceLevels)
{
    T_kj_hashirah one = column(-1), two = column(-1), none = column(-1);
    for (T_kj_hashirah* c : {&one, &two, &none}) {
        c->seihinp[0] = 10;  // lower
        c->seihinp[1] = 11;  // upper
        c->seihinpc = 12;    // middle
    }
    one.nj = 1;
    one.joint2[0] = 3000;
    two.nj = 2;
    two.joint2[0] = 3000;
    two.joint2[1] = 6000;
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {one, two, none});
    const double levels[] = {3000.0005, 3002, 4500, 7000, 2000, 6000.0005};
    std::vector<T_kj_harih> hs(6);
    for (std::size_t i = 0; i < hs.size(); ++i) hs[i].zahyo[1][2] = levels[i];
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, hs);
    T_kj_braceh b{};
    b.z0 = 4500;
    fill(kj_braceKh, inp_kanri, KJ_BRACEKH_MEMNO, {b});
    struct Case {
        int type, member, end, colm, ret, info;
    };
    const Case cases[] = {
        {0, 0, 1, 0, 0, 10},  // 0.0005 above the splice: still the lower piece
        {0, 1, 1, 0, 0, 11},  {0, 1, 1, 2, 0, 10},  // no splice: the whole column
        {0, 2, 1, 1, 0, 12},  {0, 3, 1, 1, 0, 11},  {0, 4, 1, 1, 0, 10},
        {0, 5, 1, 1, 0, 12},  // 0.0005 above the upper splice: the middle piece, below it
        {1, 0, 0, 1, 0, 12},  // a wall brace end
        {2, 0, 1, 0, -1, -1}, {0, -1, 1, 0, -1, -1}, {0, 0, 1, -1, -1, -1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.type << " " << k.member << " " << k.colm);
        int info = 7;
        EXPECT_EQ(qor_ColmKousaInfo(k.type, k.member, k.end, k.colm, &info), k.ret);
        EXPECT_EQ(info, k.info);
    }
}

TEST_F(Column, SideFaceAndPlacedOutline)
{
    fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO, {box()});
    T_kj_hashirah c = column(0);
    c.zahyo[0][0] = 1000;
    c.zahyo[0][2] = 500;
    c.buzaiz[0][2] = 1;
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {c, column(-1)});
    int nt = 0;
    double txyz[COLM_LEVEL_POINT_MAX][3];
    qor_colmglvdan(1, 0, 0, 0, &nt, txyz);
    ASSERT_EQ(nt, 5);
    EXPECT_EQ(txyz[0][0], 1150.0);
    EXPECT_EQ(txyz[0][1], 100.0);
    EXPECT_EQ(txyz[2][2], 500.0);
    qor_colmglvdan(1, 5, 0, 0, &nt, txyz);  // face side 1 + 4: the same outline
    EXPECT_EQ(nt, 5);
    EXPECT_EQ(txyz[0][0], 1150.0);
    qor_colmglvdan(1, 0, 0, 1, &nt, txyz);  // no list entry
    EXPECT_EQ(nt, 0);

    double p[3], v[3];
    EXPECT_EQ(qor_colmsokumen(0, 0, 0, p, v), 0);  // edge 0: the +x face
    EXPECT_EQ(p[0], 1150.0);
    EXPECT_EQ(v[0], 1.0);
    EXPECT_EQ(v[1], 0.0);
    EXPECT_EQ(qor_colmsokumen(0, 1, 0, p, v), 0);  // edge 1: the -y face
    EXPECT_EQ(v[1], -1.0);
    EXPECT_EQ(qor_colmsokumen(0, 4, 0, p, v), 0);  // past the last edge: nothing
    EXPECT_EQ(v[0] + v[1] + v[2], 0.0);
}

TEST_F(Column, CentresOfSrcColumns)
{
    T_kj_hashiralist l{};
    l.kcode = 1;
    l.SRC = 'C';
    l.shin = 500;      // 50 mm
    l.zure[0] = 100;   // 10 mm at the foot
    l.ssize[2] = 120;  // main web 12
    l.ssize2[0] = 3000;
    l.ssize2[2] = 80;
    l.set_furikaku(0, 0.0);
    fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO, {l});
    T_kj_hashirah c = column(0);
    c.SRC = 'C';
    c.zahyo[1][2] = 4000;
    c.buzaiz[0][2] = 1;
    c.buzaiz[1][0] = 1;
    c.buzaiz[2][1] = 1;
    c.srcj[0] = 1;
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {c});
    double cen[3], u[3], v[3], w[3];
    qor_colmcenter(0, cen, u, v, w);
    EXPECT_EQ(u[2], 1.0);
    EXPECT_EQ(cen[1], -50.0);  // moved against w by the core offset

    double cen1[3] = {}, cen2[3] = {}, cen3[3] = {7, 7, 7}, b2[3][3] = {}, b3[3][3] = {};
    qor_colmcenterSRC(0, cen1, cen2, b2, cen3, b3);
    EXPECT_EQ(cen1[1], 50.0);
    EXPECT_EQ(b2[0][2], 1.0);
    EXPECT_NEAR(b2[2][0], -1.0, 1e-12);  // the negated second axis, unturned
    EXPECT_NEAR(b2[1][1], 1.0, 1e-12);   // that turned by -90 degrees about the axis
    // Along the steel's axis: half the main web plus half the second steel's depth.
    EXPECT_NEAR(cen2[0], -(6.0 + 150.0), 1e-9);
    EXPECT_NEAR(cen2[1], 60.0, 1e-9);
    EXPECT_EQ(cen3[0], 7.0);  // the head flag is off: untouched
}

TEST_F(Column, SrcFacesAlongAMember)
{
    T_kj_hashiralist l{};
    l.kcode = 1;
    l.SRC = 'C';
    l.ssize[0] = 6000;
    l.ssize[1] = 5000;
    l.ssize[2] = 100;
    l.basep = -1;
    fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO, {l});
    T_kj_hashirah c = column(0);
    c.zahyo2[0] = 1000;  // the steel centre
    c.zure[0] = 30;
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {c});
    // A beam from (0, 0) to the column, its end 1 at the column's centre.
    const double s[2] = {0, 0}, e[2] = {1000, 0};
    int tzai = 9, then = 9;
    double face[3] = {}, saks = 0;
    EXPECT_EQ(qor_colmfaceSRC(1, 0, 0, 1, 1, s, e, &tzai, &then, face, &saks), 2);
    EXPECT_EQ(tzai, 0);
    EXPECT_EQ(then, 2);
    EXPECT_NEAR(face[1], -30.0, 1e-12);
    EXPECT_NEAR(saks, 250.0, 1e-9);  // the near face, 250 back along the member
    EXPECT_EQ(face[2], saks);
    EXPECT_NEAR(face[0], -250.0, 1e-9);  // the far face
    // A member beside the column meets nothing: -1 and the faces left alone.
    const double s2[2] = {0, 2000}, e2[2] = {1000, 2000};
    face[0] = face[2] = saks = 5;
    EXPECT_EQ(qor_colmfaceSRC(1, 0, 0, 1, 1, s2, e2, &tzai, &then, face, &saks), -1);
    EXPECT_EQ(tzai, -1);
    EXPECT_EQ(then, -1);
    EXPECT_EQ(saks, 5.0);
    EXPECT_EQ(face[2], 5.0);
    EXPECT_EQ(qor_colmfaceSRC(1, 0, 0, 1, -1, s, e, &tzai, &then, face, &saks), -1);
}

}  // namespace

namespace {

// An H column 300 x 300 (web 10, flange 15) standing at the origin, and a
// beam from x -3000 to its face at level 3000, 400 deep with 16 flanges:
// list 0 is rigid, list 1 pinned; plates 6, 9, 12, 16, 19.
class Rib : public Column {
protected:
    void SetUp() override
    {
        Column::SetUp();
        T_kj_hashiralist h{};
        h.kcode = 101;
        h.size[0][0] = h.size[0][1] = 300;
        h.size[0][2] = 10;
        h.size[0][3] = 15;
        T_kj_hashiralist pipe{};
        pipe.kcode = 301;
        pipe.size[0][0] = 300;
        pipe.size[0][1] = 12;
        fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO, {h, pipe});
        T_kj_hashirah c = column(0);
        c.buzaiz[0][2] = 1;
        c.zahyo[1][2] = 4000;
        fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {c, column(1)});
        T_kj_harilist rigid{}, pinned{};
        rigid.type = pinned.type = 5;
        rigid.type2 = 11;
        pinned.type2 = 12;
        for (T_kj_harilist* l : {&rigid, &pinned}) {
            for (int k = 0; k < 3; ++k) {
                l->su[k].kcode = 101;
                l->size[k][0] = 400;
                l->size[k][1] = 200;
                l->size[k][2] = 9;
                l->size[k][3] = 16;
            }
        }
        fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {rigid, pinned});
        T_kj_harih b{};
        b.jlist[0] = b.jlist[1] = b.jlist[2] = -1;
        const double ends[4][3] = {{-3000, 0, 3000}, {-150, 0, 3000}, {-150, 0, 3000}, {-150, 0, 3000}};
        for (int i = 0; i < 4; ++i)
            for (int k = 0; k < 3; ++k) b.cntz[i][k] = ends[i][k];
        for (int e = 0; e < 2; ++e) {
            b.buzaiz[e][0][0] = 1;
            b.buzaiz[e][1][1] = 1;
            b.buzaiz[e][2][2] = 1;
        }
        b.tpos[1] = 1;
        fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, {b});
        const double sizes[] = {6, 9, 12, 16, 19};
        ASSERT_TRUE(plate_size.assign_zero(5));
        for (std::size_t i = 0; i < 5; ++i) plate_size[i] = sizes[i];
        n_plate = 5;
        T_kj_comspec s{};
        s.pzpair3[0] = 7;
        s.pzpair3[1] = 8;
        fill(kj_comspec, inp_kanri, KJ_COMSPEC_MEMNO, {s});
    }
    struct Out {
        int ret = -9;
        double rt = -1, rp[3] = {-1, -1, -1}, rv[3] = {-1, -1, -1};
        int nrg = -1;
        double rglz[COLM_LEVEL_POINT_MAX][3] = {};
        int rbkik = -1, awase = -1;
    };
    static Out make(int usflg, int id, int colm)
    {
        Out o;
        o.ret = qor_ribmake(0, 1, usflg, id, colm, 0, &o.rt, o.rp, o.rv, &o.nrg, o.rglz, &o.rbkik, &o.awase);
        return o;
    }
};

TEST_F(Rib, PipeColumnGetsNoRib)
{
    const Out o = make(0, 0, 1);
    EXPECT_EQ(o.ret, 1);
    EXPECT_EQ(o.awase, 0);
    EXPECT_EQ(o.rt, -1.0);  // untouched
    EXPECT_EQ(o.rp[2], -1.0);
    EXPECT_EQ(o.nrg, -1);
    EXPECT_EQ(o.rbkik, -1);
    EXPECT_EQ(make(0, 0, 5).ret, 1);  // no such column
}

TEST_F(Rib, RigidBeamFlangeOnTheColumnAxis)
{
    kj_harih[0].fawase[1][0] = 9;
    double top[3] = {};
    qor_hari_point(0, 10, 1, 1, top);  // outer face of the top flange
    const Out o = make(0, 0, 0);
    ASSERT_EQ(o.ret, 0);
    EXPECT_EQ(o.rt, 16.0);     // the flange, no diaphragm rule raises it
    EXPECT_EQ(o.rbkik, 8);     // odd face code: the second fixed-end standard
    EXPECT_EQ(o.awase, 0);
    EXPECT_EQ(kj_harih[0].fawase[1][0], 0);  // the side is stored on the beam end
    EXPECT_EQ(o.rv[0], 0.0);
    EXPECT_EQ(o.rv[2], 1.0);
    EXPECT_NEAR(o.rp[0], 0.0, 1e-9);  // on the column's axis
    EXPECT_NEAR(o.rp[1], 0.0, 1e-9);
    EXPECT_NEAR(o.rp[2], top[2], 1e-9);
    ASSERT_GT(o.nrg, 2);
    for (int i = 0; i < o.nrg; ++i) EXPECT_NEAR(o.rglz[i][2], top[2], 1e-9) << i;
    // Wanted below the flange (side 1): moved down by its thickness.
    EXPECT_NEAR(make(0, 1, 0).rp[2], top[2] - 16.0, 1e-9);
    // 49: the standard related to the column's own (5 in group 1 relates to 3).
    std::vector<T_kzm_touroku> r = ntbtest::group_registry(45);
    r[0].kindType2 = KZM_KJO_H;
    r[2].kindType2 = KZM_KJO_PIPE;
    job.load(r, {}, {ntbtest::relation(101, {{0, 5, 3, 0}})});
    kj_hashiralist[0].kikaku = 5;
    kj_comspec[0].pzpair3[1] = 49;
    EXPECT_EQ(make(0, 0, 0).rbkik, 3);
    kj_comspec[0].fixribkikoff = 1;  // the fixed-end standard is not set here
    EXPECT_EQ(make(0, 0, 0).rbkik, -1);
}

TEST_F(Rib, PinnedSidewaysBeamTakesTheThinnestRib)
{
    kj_harih[0].glist = 1;
    kj_harih[0].buzaiflg[0] = 0x04;  // bit 5: used sideways
    for (auto& sz : kj_harilist[1].size) sz[3] = 9;
    Out o = make(0, 0, 0);
    ASSERT_EQ(o.ret, 0);
    EXPECT_EQ(o.rt, 9.0);    // the flange as a registered plate
    EXPECT_EQ(o.rbkik, -1);  // a pinned end: no pin-rib rule changes the caller's value
    kj_comspec[0].ribmin = 120;  // the thinnest rib, 12
    o = make(0, 0, 0);
    EXPECT_EQ(o.rt, 12.0);
    // The rib point is the end moved along v by half the flange: level 3000 stays.
    EXPECT_NEAR(o.rp[2], 3000.0, 1e-9);
}

}  // namespace
