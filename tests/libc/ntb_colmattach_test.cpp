// Attachment points on column faces: face codes of a point against sides 1
// and 3, beam cut points at a column, member attachment on a side.
#include "libc/db/qor_db.h"
#include "libc/etc/qor_etc.h"
#include "libc/ntb/qor_ntb_boltlay.h"
#include "libc/ntb/qor_ntb_beamface.h"
#include "libc/ntb/qor_ntb_brace.h"
#include "libc/ntb/qor_ntb_column.h"
#include "libc/ntb/qor_ntb_joints.h"

#include "tests/libc/ntb_support.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <numbers>
#include <vector>

namespace {

using ntbtest::fill;

class ColmAttach : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::vector<T_kzm_touroku> r = ntbtest::group_registry(45);
        r[0].kindType2 = KZM_KJO_H;
        r[1].kindType2 = KZM_KJO_COLM;
        r[2].kindType2 = KZM_KJO_PIPE;
        r[4].kindType2 = KZM_KJO_COLM;  // group 5: boxes with rounded corners
        job.load(r);
        ntbtest::empty_tables();
    }
    // List entries: 0 a box 300 along x by 200 along y with a 12 wall,
    // 1 an H of the same outline with a 10 web, 2 a pipe of diameter 200.
    static std::vector<T_kj_hashiralist> lists()
    {
        T_kj_hashiralist box{};
        box.kcode = 201;
        box.size[0][0] = 200;
        box.size[0][1] = 300;
        box.size[0][2] = 9;
        box.size[0][3] = 12;
        T_kj_hashiralist h = box;
        h.kcode = 101;
        h.size[0][2] = 10;
        T_kj_hashiralist pipe{};
        pipe.kcode = 301;
        pipe.size[0][0] = 200;
        return {box, h, pipe};
    }
    // A vertical column standing at the origin on list entry clistp.
    static T_kj_hashirah column(int clistp)
    {
        T_kj_hashirah c{};
        c.clistp = static_cast<std::int16_t>(clistp);
        c.renzk[0] = c.renzk[1] = -1;
        c.jlist[0] = c.jlist[1] = -1;
        c.etorif[0] = 0;
        c.etorif[1] = -1;
        c.zahyo[1][2] = 4000;
        c.buzaiz[0][2] = 1;
        c.buzaiz[1][0] = 1;
        c.buzaiz[2][1] = 1;
        return c;
    }
    // A beam along -x from (1000, y, 600) to (0, y, 600), its end 1 set to side 0.
    static T_kj_harih beam(double y)
    {
        T_kj_harih h{};
        h.glist = -1;
        const double pts[4][3] = {{1000, y, 600}, {0, y, 600}, {1000, y, 600}, {0, y, 600}};
        for (int i = 0; i < 4; ++i)
            for (int k = 0; k < 3; ++k) h.cntz[i][k] = pts[i][k];
        h.buzaiz[0][0][0] = h.buzaiz[1][0][0] = -1;
        h.buzaiz[0][2][2] = h.buzaiz[1][2][2] = 1;
        h.tpos[0] = h.tpos[1] = 0;
        return h;
    }
    ntbtest::Masters job;
};

TEST_F(ColmAttach, FaceCodeBySignedDistanceFromTheNearerSide)
{
    fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO, lists());
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {column(0), column(-1)});
    // Side 3 is the face y = 100, side 1 the face y = -100; t 10, alw 0.5,
    // the wall 12: limits 5.5, 4.5, -16.5 and -17.5 from the face.
    struct Case {
        double y;
        int fln;
    };
    const Case cases[] = {
        {105.51, 9}, {105.5, 3}, {104.5, 3}, {104.49, 1}, {83.5, 1},  {83.49, 5}, {82.5, 5}, {82.49, 0},
        {-105.51, 9}, {-104.5, 4}, {-104.49, 2}, {-83.49, 6}, {-82.49, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.y);
        const double p[3] = {20, k.y, 600};
        int fln = -7;
        qor_colm_fside(0, p, 10, 0.5, &fln);
        EXPECT_EQ(fln, k.fln);
    }
    const double p[3] = {0, 105.6, 600};
    int fln = -7;
    qor_colm_fside(5, p, 10, 0.5, &fln);  // no column
    EXPECT_EQ(fln, 0);
}

TEST_F(ColmAttach, BeamCutPointOnASideAndTheCutLevel)
{
    fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO, lists());
    T_kj_hashirah low = column(0), high = column(0);
    low.nj = high.nj = 1;  // cut level on
    low.joint2[0] = 500;
    high.joint2[0] = 700;
    T_kj_harih along = beam(0);
    along.buzaiz[1][0][0] = 0;
    along.buzaiz[1][0][1] = 1;  // parallel to side 0
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {column(0), low, high, column(2)});
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, {beam(0), along, beam(150)});
    double p[3] = {}, v[3] = {};
    EXPECT_EQ(qor_colm_cutp(0, 1, 0, p, v), 0);
    EXPECT_EQ(p[0], 150.0);
    EXPECT_EQ(p[2], 600.0);
    EXPECT_EQ(v[0], 1.0);
    EXPECT_EQ(qor_colm_cutp(0, 1, 1, p, v), 1);  // above the cut level 500
    EXPECT_EQ(qor_colm_cutp(0, 1, 2, p, v), 0);  // below 700
    EXPECT_EQ(qor_colm_cutp(1, 1, 0, p, v), -1);  // parallel to the face
    EXPECT_EQ(qor_colm_cutp(0, 1, 9, p, v), -1);  // no column
    EXPECT_EQ(qor_colm_cutp(7, 1, 0, p, v), -1);  // no beam

    // Round column: of the two crossings the one nearer the beam's other end.
    EXPECT_EQ(qor_colm_cutp(0, 1, 3, p, v), 0);
    EXPECT_NEAR(p[0], 100.0, 1e-9);
    EXPECT_NEAR(v[0], 1.0, 1e-9);
    EXPECT_EQ(qor_colm_cutp(2, 1, 3, p, v), -1);  // passes beside the pipe
}

TEST_F(ColmAttach, AttachmentCodesAndPointsOnColumnSides)
{
    fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO, lists());
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {column(0), column(1), column(2)});
    const double senv[3] = {0, -1, 0};
    const double senp[3] = {20, 1000, 600};
    double xp[3], xv[3];
    // H section: side 1 gives 2 and side 3 gives 1 without a reference point.
    EXPECT_EQ(qor_Ctoriai(0, 1, 1, senp, senv, 0, 0.001, 10, nullptr, xp, xv), 2);
    EXPECT_EQ(qor_Ctoriai(0, 1, 3, senp, senv, 5, 0.001, 10, nullptr, xp, xv), 1);
    EXPECT_NEAR(xp[1], 105.0, 1e-9);  // the side moved out by the clearance
    EXPECT_EQ(xv[1], 1.0);
    // A box: code 0, on the face.
    EXPECT_EQ(qor_Ctoriai(0, 0, 3, senp, senv, 0, 0.001, 10, nullptr, xp, xv), 0);
    EXPECT_NEAR(xp[1], 100.0, 1e-9);

    // H section side 0 (x = 150): the reference point classifies the face;
    // asked for (ins 1), the web face beside the axis (10 / 2 + clearance 2).
    const double xline[3] = {-1, 0, 0};
    const double xstart[3] = {1000, 20, 600};
    const double ref_out[3] = {1000, 150, 600};  // meets side 0 at y 150: beyond side 3 (9)
    EXPECT_EQ(qor_Ctoriai(1, 1, 0, xstart, xline, 2, 0.001, 10, ref_out, xp, xv), 9);
    EXPECT_NEAR(xp[0], 7.0, 1e-9);
    EXPECT_EQ(qor_Ctoriai(0, 1, 0, xstart, xline, 2, 0.001, 10, ref_out, xp, xv), 9);
    EXPECT_NEAR(xp[0], 152.0, 1e-9);  // not asked: the side itself
    const double ref_in[3] = {1000, 90, 600};  // inside the flange of side 3: the request falls
    EXPECT_EQ(qor_Ctoriai(1, 1, 0, xstart, xline, 2, 0.001, 10, ref_in, xp, xv), 1);
    EXPECT_NEAR(xp[0], 152.0, 1e-9);
    const double along[3] = {0, 1, 0};  // the reference line runs along the side
    EXPECT_EQ(qor_Ctoriai(1, 1, 0, xstart, along, 2, 0.001, 10, ref_in, xp, xv), -1);
    EXPECT_EQ(xp[0], xstart[0]);
    EXPECT_EQ(xv[0], 1.0);  // the side normal already taken

    // Round column through the axis: the crossing met first along senv.
    const double xaxis[3] = {1000, 0, 600};
    EXPECT_EQ(qor_Ctoriai(0, 2, -1, xaxis, xline, 10, 0.001, 10, nullptr, xp, xv), 0);
    EXPECT_NEAR(xp[0], 110.0, 1e-9);
    EXPECT_NEAR(xp[1], 0.0, 1e-9);
    const double beside[3] = {1000, 200, 600};
    EXPECT_EQ(qor_Ctoriai(0, 2, -1, beside, xline, 10, 0.001, 10, nullptr, xp, xv), -1);
    EXPECT_EQ(xp[1], 200.0);
}

TEST_F(ColmAttach, BracketFaceMeasuredIntoTheBeamFromEitherEnd)
{
    fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO, lists());
    T_kj_hashirah far = column(0);
    far.zahyo[0][0] = far.cntz[0] = 1000;
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {column(0), far});
    T_kj_harih b = beam(0);  // (1000, 0) -> (0, 0): end 0 at side 2 of column 1, end 1 at side 0 of column 0
    b.tpos[0] = 2;
    T_kj_harih projected = b;
    projected.diade[1][0] = 20;
    projected.diade[1][1] = 30;
    T_kj_harih marked = b;
    marked.ikeide[1][0] = 10;
    marked.ikeide[1][1] = 20;
    marked.ikeideD[1][0] = marked.ikeideD[1][1] = 20;
    T_kj_harih along = b;
    along.buzaiz[1][0][0] = 0;
    along.buzaiz[1][0][1] = 1;
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, {b, projected, marked, along});
    struct Case {
        int dia, colm, hari, seflg;
        double fe;
    };
    const Case cases[] = {
        {0, 0, 0, 1, 150},  // end 1: along the reversed direction, the face lies inside
        {0, 1, 0, 0, 150},  // end 0: along the beam
        {1, 0, 0, 1, 150},  // no projection
        {1, 0, 1, 1, 180},  {0, 0, 1, 1, 150},  // the larger diade
        {1, 0, 2, 1, 170},  // half the ikeideD pair, not less than that of ikeide
        {0, -1, 0, 1, 0},   {0, 0, 3, 1, 0},     // no column; beam parallel to the face
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.dia << " " << k.colm << " " << k.hari << " " << k.seflg);
        double fe = 7;
        qor_bracket_face(k.dia, k.colm, k.hari, k.seflg, &fe);
        EXPECT_NEAR(fe, k.fe, 1e-9);
    }
}

TEST_F(ColmAttach, BracketLengthsFromTheEndPoint)
{
    fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO, lists());
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {column(0)});
    T_kj_harilist bracket{};
    bracket.type = 2;
    bracket.type2 = 20;
    T_kj_harilist none = bracket;
    none.type = 3;
    none.type2 = 30;
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {bracket, none});
    // Beam 0: its end 1 at column 0 (face x = 150) with a 500 haunch;
    // beam 1: its end 1 on a carrying beam 80 from the face; beam 2 a beam
    // without brackets; beams 3 and 4 end at a missing column and node.
    T_kj_harih b = beam(0);
    b.glist = 0;
    b.zahyo[0][0] = 1000;
    b.zahyo[0][2] = b.zahyo[1][2] = 600;
    b.etorif[0] = 1;
    b.etorif[1] = 0;
    b.storif[0] = 0;
    b.storif[1] = -1;
    b.hunch[1] = 500;
    b.sesk[0] = b.sesk[1] = -1;
    T_kj_harih carried = b;
    carried.etorif[0] = 3;
    carried.etorif[1] = 0;
    carried.face[1][2] = 80;
    carried.hunch[1] = 0;
    T_kj_harih plain = b;
    plain.glist = 1;
    T_kj_harih lost = b;
    lost.etorif[1] = 9;
    T_kj_harih node = b;
    node.etorif[0] = 9;
    T_kj_harih sloped = b;  // its end axis rises 0.6 rad: lengths along the slope
    sloped.buzaiz[1][0][0] = -std::cos(0.6);
    sloped.buzaiz[1][0][2] = -std::sin(0.6);
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, {b, carried, plain, lost, node, sloped});
    const double c = std::cos(0.6);
    const double jnt[2] = {300, 400};
    struct Case {
        int mode, hari, seflg, nj, ret, ecode;
        double shf, hunc, leng, fe;
    };
    const Case cases[] = {
        {0, 0, 1, 2, 0, -1, 150, 650, 600, 150},  // joint 400 from the far end of a 1000 beam
        {0, 0, 0, 2, 0, -1, 0, 0, 300, 0},        // end 0 meets nothing: the first joint
        {0, 0, 1, 0, 0, -1, 150, 650, 0, 150},    // no joints
        {0, 1, 1, 2, 0, -1, 80, 80, 600, 80},     // the carrying beam's face
        {0, 2, 1, 2, 0, -1, 0, 0, 0, 0},          // no brackets: all zero
        {1, 2, 1, 2, 0, -1, 150, 650, 600, 150},  // asked all the same
        {0, 3, 1, 2, 1, 384, 0, 0, 0, 0},         // the column is missing
        {0, 4, 1, 2, 1, 384, 0, 0, 0, 0},         // the node is missing
        {0, 5, 1, 2, 0, -1, 150 / c, 500 + 150 / c, 600 / c, 150 / c},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.mode << " " << k.hari << " " << k.seflg);
        double shf = 7, hunc = 7, leng = 7, fe = 7;
        int ecode = 7;
        EXPECT_EQ(qor_bracketL(k.mode, k.hari, k.seflg, k.nj, jnt, &shf, &hunc, &leng, &fe, &ecode), k.ret);
        EXPECT_EQ(ecode, k.ecode);
        EXPECT_NEAR(shf, k.shf, 1e-9);
        EXPECT_NEAR(hunc, k.hunc, 1e-9);
        EXPECT_NEAR(leng, k.leng, 1e-9);
        EXPECT_NEAR(fe, k.fe, 1e-9);
    }
}

TEST_F(ColmAttach, BracketOutlineAtAnEndAndOfABodyPiece)
{
    fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO, lists());
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {column(0)});
    // An H 400 deep at the ends and 300 at the centre, 200 wide.
    T_kj_harilist l{};
    l.type = 2;
    l.type2 = 20;
    l.desnpV[0] = l.desnpV[1] = 0;  // a level offset of exactly 0 is used as 0.1005
    for (int k = 0; k < 3; ++k) {
        l.su[k].kcode = 101;
        l.size[k][0] = 400;
        l.size[k][1] = 200;
        l.size[k][2] = 9;
        l.size[k][3] = 16;
    }
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {l});
    const int centre = qor_hari_LCR(0, 2);
    ASSERT_NE(centre, qor_hari_LCR(0, 1));
    l.size[centre][0] = 300;
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {l});
    T_kj_harih b = beam(0);
    b.glist = 0;
    b.jlist[0] = b.jlist[1] = b.jlist[2] = -1;
    b.zahyo[0][0] = 1000;
    b.zahyo[0][2] = b.zahyo[1][2] = 600;
    b.etorif[0] = 1;
    b.etorif[1] = 0;
    b.sesk[0] = b.sesk[1] = -1;
    b.buzaiz[0][1][1] = b.buzaiz[1][1][1] = 1;
    b.diade[1][0] = 20;
    b.harigaip[1] = 0;
    b.harigaip[2] = -1;
    b.diadtp[1][0] = b.diadtp[1][1] = -1;
    T_kj_harih dropped = b;
    dropped.tawase = 1;
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, {b, dropped});
    T_buh_harigai piece{};
    for (int j = 0; j < 5; ++j) {
        piece.outline[0][j][0] = 10 + j;  // the section at 108
        piece.outline[1][j][0] = 20 + j;  // the section at 228
    }
    piece.outline[1][2][1] = 4;
    fill(buh_harigai, buh_kanri, BUH_HARIGAI_MEMNO, {piece});

    const double jnt[1] = {300};
    int np = -1, sflg = -1, ud = -1;
    double gtz[4][5][3], cen[4][3], sdeha = -1, sdcen[2][3];
    // A body piece: the outline at 228 three times, then the one at 108.
    EXPECT_EQ(qor_bragaikei(0, 13, 1, jnt, &np, gtz, cen, &sflg, &sdeha, sdcen, &ud), 0);
    EXPECT_EQ(np, 5);
    EXPECT_EQ(gtz[2][4][0], 24.0);
    EXPECT_EQ(gtz[3][4][0], 14.0);
    EXPECT_EQ(cen[1][0], 21.0);
    EXPECT_EQ(cen[1][1], 2.0);

    int nt = 0;
    double txyz[HARI_LEVEL_POINT_MAX][3];
    qor_hariglvdan(0, 0, 3, &nt, txyz);
    ASSERT_EQ(nt, 5);
    struct Case {
        int hari, inseflg;
        double hls, up, down;  // the face; the move of points 0, 3, 4 and of points 1, 2 along w
    };
    const Case cases[] = {
        {0, 1, 150, 50, -50},    // no haunch: half the depth difference each way
        {0, 101, 170, 50, -50},  // the diaphragm projection passed on
        {1, 1, 150, 0, -100},    // dropped: the whole difference below
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.hari << " " << k.inseflg);
        EXPECT_EQ(qor_bragaikei(k.hari, k.inseflg, 1, jnt, &np, gtz, cen, &sflg, &sdeha, sdcen, &ud), 0);
        EXPECT_EQ(np, 5);
        EXPECT_EQ(sflg, 0);
        EXPECT_NEAR(cen[0][0], k.hls, 1e-9);
        EXPECT_NEAR(cen[3][0], 700.0, 1e-9);  // the joint 300 from the far end
        EXPECT_NEAR(sdcen[1][0], k.hls, 1e-9);
        for (int j = 0; j < 5; ++j) {
            const bool top = j == 0 || j == 3 || j == 4;
            EXPECT_NEAR(gtz[0][j][0], txyz[j][0] + k.hls, 1e-9) << j;
            EXPECT_NEAR(gtz[0][j][1], txyz[j][1], 1e-9) << j;
            EXPECT_NEAR(gtz[0][j][2], txyz[j][2] + (top ? k.up : k.down), 1e-9) << j;
            EXPECT_NEAR(gtz[3][j][0], txyz[j][0] + 700, 1e-9) << j;
        }
    }
    EXPECT_EQ(qor_bragaikei(5, 1, 1, jnt, &np, gtz, cen, &sflg, &sdeha, sdcen, &ud), -1);  // no beam
    EXPECT_EQ(np, 0);
    EXPECT_EQ(qor_bragaikei(0, 22, 1, jnt, &np, gtz, cen, &sflg, &sdeha, sdcen, &ud), -1);  // piece 2 has no record
}

TEST_F(ColmAttach, DepthHaunchOutlineCodes)
{
    fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO, lists());
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {column(0)});
    // An H 600 deep at the ends and 400 at the centre with a depth haunch on
    // the upper flange at end 1 (list haunch type 2).
    T_kj_harilist l{};
    l.type = 2;
    l.type2 = 20;
    l.htype = 2;
    for (int k = 0; k < 3; ++k) {
        l.su[k].kcode = 101;
        l.size[k][0] = 600;
        l.size[k][1] = 200;
        l.size[k][2] = 9;
        l.size[k][3] = 16;
    }
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {l});
    l.size[qor_hari_LCR(0, 2)][0] = 400;
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {l});
    T_kj_harih b = beam(0);
    b.glist = 0;
    b.jlist[0] = b.jlist[1] = b.jlist[2] = -1;
    b.zahyo[0][0] = 1000;
    b.zahyo[0][2] = b.zahyo[1][2] = 600;
    b.etorif[0] = 1;
    b.etorif[1] = 0;
    b.sesk[0] = b.sesk[1] = -1;
    b.buzaiz[0][1][1] = b.buzaiz[1][1][1] = -1;
    b.diadtp[1][0] = b.diadtp[1][1] = -1;
    b.hunch[1] = 500;
    T_kj_harih toJoint = b;  // the haunch ends at the joint
    toJoint.hunch[1] = 550;
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, {b, toJoint});
    int nt = 0;
    double txyz[HARI_LEVEL_POINT_MAX][3];
    qor_hariglvdan(0, 0, 3, &nt, txyz);
    ASSERT_EQ(nt, 5);
    const double jnt[1] = {300};
    int np = 0, sflg = 0, ud = 0;
    double gtz[4][5][3], cen[4][3], sdeha = 0, sdcen[2][3];
    // The opening starts past the level offset 0.1005 (an offset of 0), so the
    // haunch neither starts at the opening nor ends at the joint.
    EXPECT_EQ(qor_bragaikei(0, 1, 1, jnt, &np, gtz, cen, &sflg, &sdeha, sdcen, &ud), 440);
    EXPECT_EQ(ud, 0);
    EXPECT_NEAR(cen[1][0], 150.1005, 1e-9);
    EXPECT_NEAR(cen[2][0], 650.0, 1e-9);
    for (int j = 0; j < 5; ++j) {
        const bool lower = j == 1 || j == 2;
        EXPECT_NEAR(gtz[0][j][2], txyz[j][2] - (lower ? 200 : 0), 1e-9) << j;  // the whole difference below
        EXPECT_NEAR(gtz[2][j][2], txyz[j][2], 1e-9) << j;                       // the haunch end: the end section
    }
    EXPECT_EQ(qor_bragaikei(1, 1, 1, jnt, &np, gtz, cen, &sflg, &sdeha, sdcen, &ud), 330);
}

TEST_F(ColmAttach, OutlineSectionPairsByPlace)
{
    std::vector<T_kj_harilist> ls;
    for (int type : {2, 3, 5}) {
        T_kj_harilist l{};
        l.type = static_cast<std::int16_t>(type);
        l.type2 = static_cast<std::int16_t>(type * 10);
        ls.push_back(l);
    }
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, ls);
    std::vector<T_kj_harih> bs;
    for (int g = 0; g < 3; ++g) {
        T_kj_harih b = beam(0);
        b.glist = static_cast<std::int16_t>(g);
        bs.push_back(b);
    }
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, bs);
    struct Case {
        int hari, pos, k1, k2;
    };
    const Case cases[] = {
        {0, 0, 2, 3}, {0, 10, 2, 3}, {0, 1, 2, 3}, {0, 11, 2, 3}, {0, 2, 2, 3}, {0, 12, 2, 3},  // no haunch
        {1, 2, 0, 1}, {1, 12, 0, 1},  // type 3: the centre counts as the far end, the whole beam
        {2, 12, 0, 1}, {2, 0, 2, 3},  // type 5 at the far end without looking at haunches
        {0, 5, 0, 1},                 // any other place
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.hari << " " << k.pos);
        int k1 = -1, k2 = -1;
        EXPECT_EQ(qor_gaikeino(k.hari, k.pos, &k1, &k2), 0);
        EXPECT_EQ(k1, k.k1);
        EXPECT_EQ(k2, k.k2);
    }
}

TEST_F(ColmAttach, StraightElementOutlineSideFacesAndFlangeBands)
{
    fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO, lists());
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {column(0)});
    // An H 400 deep, 200 wide, flange 16, on lists of a bracket beam, a
    // cantilever and joint form 77.
    T_kj_harilist l{};
    l.type = 2;
    l.type2 = 20;
    for (int k = 0; k < 3; ++k) {
        l.su[k].kcode = 101;
        l.size[k][0] = 400;
        l.size[k][1] = 200;
        l.size[k][2] = 9;
        l.size[k][3] = 16;
    }
    T_kj_harilist canti = l, form77 = l;
    canti.type = 4;
    canti.type2 = 40;
    form77.type2 = 77;
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {l, canti, form77});
    T_kj_harih b = beam(0);
    b.glist = 0;
    b.jlist[0] = b.jlist[1] = b.jlist[2] = -1;
    b.zahyo[0][0] = 1000;
    b.zahyo[0][2] = b.zahyo[1][2] = 600;
    b.etorif[0] = 1;
    b.etorif[1] = 0;
    b.sesk[0] = b.sesk[1] = -1;
    b.buzaiz[0][1][1] = b.buzaiz[1][1][1] = -1;  // u x v = w
    T_kj_harih c = b, f = b;
    c.glist = 1;
    f.glist = 2;
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, {b, c, f});
    const double jnt[2] = {300, 400};
    int n = 0;
    double gtz[HARI_SIDE_OUTLINE_POINTS][3], cen[4][3];
    // Element 0 runs from the start bracket's joint (300 in) to the end
    // bracket's joint (400 from the far end, 600 from the end point).
    EXPECT_EQ(qor_harigaikei(0, 0, 2, jnt, &n, gtz, cen), 0);
    EXPECT_EQ(n, 5);
    EXPECT_NEAR(cen[0][0], 700.0, 1e-9);
    EXPECT_NEAR(cen[1][0], 600.0, 1e-9);
    EXPECT_NEAR(gtz[0][0] - gtz[5][0], 100.0, 1e-9);
    for (int hari : {1, 2}) {  // a cantilever and joint form 77 move nothing
        qor_harigaikei(hari, 0, 2, jnt, &n, gtz, cen);
        EXPECT_NEAR(cen[0][0], 1000.0, 1e-9) << hari;
        EXPECT_NEAR(cen[1][0], 0.0, 1e-9) << hari;
    }

    // Faces 3 and 1 of the element are the upper and lower flange, their normals outward.
    double o3[3], n3[3], o1[3], n1[3];
    EXPECT_EQ(qor_harisokumen(0, 5, 3, o3, n3, gtz, cen), 0);
    qor_harisokumen(0, 5, 1, o1, n1, gtz, cen);
    EXPECT_NEAR(n3[2], 1.0, 1e-12);
    EXPECT_NEAR(n1[2], -1.0, 1e-12);
    EXPECT_NEAR(o3[2], 800.0, 1e-9);
    EXPECT_NEAR(o1[2], 400.0, 1e-9);
    // Bands against face 3 with t 10 (e 5) and alw 0.5 at 500 along the beam.
    struct Case {
        double d;  // signed distance from face 3
        int fln;
    };
    const Case cases[] = {{5.5, 3}, {5.5078125, 9}, {4.5, 3}, {4.4921875, 1}, {-11.5, 1}, {-20.5, 1}, {-21, 5},
                          {-21.5, 5}, {-22, 0}, {-395, 2}, {-379, 6}};  // the last two nearer face 1
    for (const Case& k : cases) {
        SCOPED_TRACE(k.d);
        const double p[3] = {500, 0, o3[2] + n3[2] * k.d};
        int fln = -7;
        qor_hari_fside(0, 5, p, 10, 0.5, &fln);
        EXPECT_EQ(fln, k.fln);
    }
}

TEST_F(ColmAttach, CrossingBeamFlangesAgainstACantilever)
{
    // H 400 x 200, flanges 16, on a cantilever list (0) and a bracket beam list (1).
    T_kj_harilist l{};
    l.type = 4;
    l.type2 = 40;
    for (int k = 0; k < 3; ++k) {
        l.su[k].kcode = 101;
        l.size[k][0] = 400;
        l.size[k][1] = 200;
        l.size[k][2] = 9;
        l.size[k][3] = 16;
    }
    T_kj_harilist g = l;
    g.type = 2;
    g.type2 = 20;
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {l, g});
    // The cantilever along -x at level 600 (flanges 784 to 800 and 400 to 416).
    T_kj_harih canti = beam(0);
    canti.glist = 0;
    canti.jlist[0] = canti.jlist[1] = canti.jlist[2] = -1;
    canti.buzaiz[0][1][1] = canti.buzaiz[1][1][1] = -1;
    canti.zahyo[0][0] = 1000;
    canti.zahyo[0][2] = canti.zahyo[1][2] = 600;
    // Beams along -y ending at the cantilever's side at level z.
    auto crossing = [](double z) {
        T_kj_harih t{};
        t.glist = 1;
        t.jlist[0] = t.jlist[1] = t.jlist[2] = -1;
        const double pts[4][3] = {{500, 1000, z}, {500, 100, z}, {500, 1000, z}, {500, 100, z}};
        for (int i = 0; i < 4; ++i)
            for (int k = 0; k < 3; ++k) t.cntz[i][k] = pts[i][k];
        for (int k = 0; k < 3; ++k) {
            t.zahyo[0][k] = pts[0][k];
            t.zahyo[1][k] = pts[1][k];
        }
        for (int e = 0; e < 2; ++e) {
            t.buzaiz[e][0][1] = -1;
            t.buzaiz[e][1][0] = 1;
            t.buzaiz[e][2][2] = 1;
        }
        return t;
    };
    T_kj_harih sideways = canti;
    sideways.buzaiflg[0] = 0x04;  // bit 5: used on its side
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, {canti, crossing(600), crossing(500), sideways});
    struct Case {
        int hari, tori, upper, lower;
    };
    const Case cases[] = {
        {0, 1, 1, 1},    // level with it: both flanges within the cantilever's flanges
        {0, 2, 0, -1},   // 100 lower: the upper flange inside, the lower outside
        {3, 1, -1, -1},  // a sideways cantilever is not judged
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.hari << " " << k.tori);
        int fw[2] = {7, 7};
        qor_cantiF(k.hari, k.tori, 1, 5, fw);
        EXPECT_EQ(fw[0], k.upper);
        EXPECT_EQ(fw[1], k.lower);
    }
}

TEST_F(ColmAttach, BraceEndAtAColumn)
{
    fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO, lists());
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {column(1), column(2)});
    T_kj_braceh brace{};
    brace.jrap[0] = 5;
    fill(kj_braceKh, inp_kanri, KJ_BRACEKH_MEMNO, {brace});
    T_kj_comspec spec{};
    fill(kj_comspec, inp_kanri, KJ_COMSPEC_MEMNO, {spec});
    // A wall brace running in along -x onto side 0 (x = 150) of the H column,
    // its axis y from side 3 (y = 100): a 10 plate, clearance 2.
    const double bv[3] = {-1, 0, 0};
    struct Case {
        int ins;
        double y;
        int ir;
        double x;
    };
    const Case cases[] = {
        {0, 20, 0, 152},  // between the flanges: the face
        {1, 20, 0, 7},    // asked: the web face, half the web and the clearance
        {0, 105, 3, 7},   // flush with the flange's outer face: inserted
        {3, 105, 3, 152}, // ins 3 stays the face
        {0, 90, 1, 152},  // on the flange: not inserted
        {0, 110, 9, 7},   // beyond the flange, switch off: 9, inserted
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.ins << " " << k.y);
        const double bp[3] = {1000, k.y, 600};
        double xp[3], xv[3];
        EXPECT_EQ(qor_brace_colm(2, k.ins, 0, 0, 0, 0, bp, bv, 2, 0.001, 10, xp, xv), k.ir);
        EXPECT_NEAR(xp[0], k.x, 1e-9);
        EXPECT_EQ(xv[0], 1.0);
    }
    const double bp[3] = {1000, 110, 600};
    double xp[3], xv[3];
    spec.fln9_sw = 1;  // code 9 on the flange for wall braces
    fill(kj_comspec, inp_kanri, KJ_COMSPEC_MEMNO, {spec});
    EXPECT_EQ(qor_brace_colm(2, 0, 0, 0, 0, 0, bp, bv, 2, 0.001, 10, xp, xv), 3);
    EXPECT_EQ(qor_brace_colm(1, 0, 0, 0, 0, 0, bp, bv, 2, 0.001, 10, xp, xv), -1);  // no floor brace 0
    fill(kj_braceYh, inp_kanri, KJ_BRACEYH_MEMNO, {brace});
    EXPECT_EQ(qor_brace_colm(1, 0, 0, 0, 0, 0, bp, bv, 2, 0.001, 10, xp, xv), 3);  // floor braces too on H
    // An overlap width replaces the clearance: the face minus the width.
    spec.kasane_w = 8;
    fill(kj_comspec, inp_kanri, KJ_COMSPEC_MEMNO, {spec});
    const double flush[3] = {1000, 105, 600};
    EXPECT_EQ(qor_brace_colm(2, 1, 0, 0, 0, 0, flush, bv, 2, 0.001, 10, xp, xv), 3);
    EXPECT_NEAR(xp[0], 142.0, 1e-9);
    // A pipe asked to insert meets its circle whatever the side: the first crossing.
    const double axis[3] = {1000, 0, 600};
    EXPECT_EQ(qor_brace_colm(2, 1, 1, 3, 0, 0, axis, bv, 2, 0.001, 10, xp, xv), 0);
    EXPECT_NEAR(xp[0], 102.0, 1e-9);
    // No column: the brace's own point and direction.
    EXPECT_EQ(qor_brace_colm(2, 0, -1, 0, 0, 0, axis, bv, 2, 0.001, 10, xp, xv), -1);
    EXPECT_EQ(xp[0], 1000.0);
    EXPECT_EQ(xv[0], -1.0);
}

TEST_F(ColmAttach, SideEnteredByAPlanDirection)
{
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {column(0)});
    const double s = std::sqrt(0.5);
    struct Case {
        double x, y;
        int side;
    };
    // Angles from the local y axis (0, 1), counter-clockwise.
    const Case cases[] = {{0, 1, 1}, {-s, s, 1}, {-1, 0, 0}, {-s, -s, 3}, {1, 0, 2}, {s, s, 1}, {0, -1, 3}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.x << " " << k.y);
        const double u[3] = {k.x, k.y, 0};
        EXPECT_EQ(qor_colmhenno2(0, u), k.side);
    }
    const double u[3] = {1, 0, 0};
    EXPECT_EQ(qor_colmhenno2(3, u), -1);
}

TEST_F(ColmAttach, LineOnARoundedBoxCorner)
{
    std::vector<T_kj_hashiralist> l = lists();
    T_kj_hashiralist rounded = l[0];
    rounded.kcode = 501;
    rounded.size[0][3] = 20;  // corner radius
    l.push_back(rounded);
    fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO, l);
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {column(3), column(0)});
    const double in[3] = {-1, 0, 0};
    double cmp[3], cmv[3];
    const double flat[3] = {1000, 0, 600};
    EXPECT_EQ(qor_colm_corner(0, 0, flat, in, cmp, cmv), -1);
    EXPECT_NEAR(cmp[0], 150.0, 1e-9);
    EXPECT_EQ(cmv[0], 1.0);
    // 0.05 from the corner lines of side 0: the lines touch the arcs about
    // (130, +-80) within the kernel's tolerance, at the arcs' tops.
    const double nearp1[3] = {1000, 99.95, 600};
    EXPECT_EQ(qor_colm_corner(0, 0, nearp1, in, cmp, cmv), 0);
    EXPECT_NEAR(cmp[0], 130.0, 1e-6);
    const double nearp2[3] = {1000, -99.95, 600};
    EXPECT_EQ(qor_colm_corner(0, 0, nearp2, in, cmp, cmv), 1);
    EXPECT_NEAR(cmp[0], 130.0, 1e-6);
    // 10 from the corner line: the first of two crossings, with the arc's tangent.
    const double cut[3] = {1000, 90, 600};
    EXPECT_EQ(qor_colm_corner(0, 0, cut, in, cmp, cmv), 0);
    EXPECT_NEAR(cmp[0], 130 + std::sqrt(300.0), 1e-6);
    EXPECT_NEAR(cmp[1], 90.0, 1e-9);
    EXPECT_NEAR(cmv[2], 0.0, 1e-12);
    EXPECT_NEAR(cmv[0] * (cmp[0] - 130) + cmv[1] * (cmp[1] - 80), 0.0, 1e-6);
    // A line along the side, out of it, a side outside 0 to 3 or a plain box: no hit, zero outputs.
    const double along[3] = {0, 1, 0}, out[3] = {1, 0, 0};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const int colm = k == 3 ? 1 : 0;
        const int side = k == 2 ? 4 : 0;
        const double* dir = k == 0 ? along : k == 1 ? out : in;
        EXPECT_EQ(qor_colm_corner(colm, side, flat, dir, cmp, cmv), -2);
        EXPECT_EQ(cmp[0], 0.0);
        EXPECT_EQ(cmv[0], 0.0);
    }
}

TEST_F(ColmAttach, SrcBaseOutlineAroundTheSteelLines)
{
    T_kj_comspec spec{};
    spec.src_udde = 50;
    spec.src_lrde = 30;
    spec.src_chamfer = 10;
    fill(kj_comspec, inp_kanri, KJ_COMSPEC_MEMNO, {spec});
    T_kj_hashirah turned = column(0);
    turned.kaiten = std::numbers::pi / 2;
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {turned});
    // Two parallel steel lines of opposite direction.
    const double ctz[4][2] = {{0, -100}, {0, 100}, {200, 100}, {200, -100}};
    int nbt = -1;
    double bxy[8][2];
    qor_base_SRCgaikei(0, 0, 0, 4, ctz, 8, &nbt, bxy);
    ASSERT_EQ(nbt, 5);
    const double want[5][2] = {{-50, -130}, {-50, 130}, {250, 130}, {250, -130}, {-50, -130}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(bxy[i][0], want[i][0], 1e-9) << i;
        EXPECT_NEAR(bxy[i][1], want[i][1], 1e-9) << i;
    }
    qor_base_SRCgaikei(0, 1, 0, 4, ctz, 8, &nbt, bxy);  // turned by the placement angle
    ASSERT_EQ(nbt, 5);
    EXPECT_NEAR(bxy[0][0], 130, 1e-9);
    EXPECT_NEAR(bxy[0][1], -50, 1e-9);
    qor_base_SRCgaikei(0, 0, 0, 4, ctz, 4, &nbt, bxy);  // no room for the closing point: refused
    EXPECT_EQ(nbt, 0);
}

TEST_F(ColmAttach, BeamChecksAtCrossingsHaunchesAndStuds)
{
    T_kj_harilist l{};
    l.type = 2;
    T_kj_harilist set = l;
    set.desnpV[0] = 50;
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {l, set});
    // Beam 0 along -x, its start axis falling at 0.6 rad; beam 1 a gable whose
    // apex (500, 0) lies on beam 2's line y = 0 (beam 3's y = 0.002).
    T_kj_harih b = beam(0);
    b.glist = 0;
    b.buzaiz[0][0][0] = -std::cos(0.6);
    b.buzaiz[0][0][2] = -std::sin(0.6);
    b.storif[1] = b.etorif[1] = -1;
    b.diadtp[0][0] = b.diadtp[0][1] = -1;
    T_kj_harih listed = b;
    listed.glist = 1;
    T_kj_harih gable = beam(0);
    gable.cntz[1][0] = 500;
    qor_bit('1', &gable.buzaiflg[0], 4);
    T_kj_harih flat = gable;
    flat.buzaiflg[0] = 0;
    T_kj_harih off = beam(0.002);
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, {b, gable, beam(0), off, flat, listed});
    EXPECT_EQ(qor_kousa_top(1, 2, 0), 1);
    EXPECT_EQ(qor_kousa_top(1, 3, 0), 0);
    EXPECT_EQ(qor_kousa_top(4, 2, 0), 0);  // no gable: 0 whatever the geometry

    double hanlen = -1;
    const double c = std::cos(0.6);
    EXPECT_EQ(qor_hanchi_kyori(0, 0, 0, 30, 0, 0, 0, 100, &hanlen), 0);
    EXPECT_NEAR(hanlen, 100 * c, 1e-9);  // the plan projection of the end axis
    EXPECT_EQ(qor_hanchi_kyori(1, 0, 0, 30, 0, 0, 0, 100, &hanlen), -1);  // level offset 0
    EXPECT_EQ(hanlen, 0.0);
    EXPECT_EQ(qor_hanchi_kyori(1, 5, 0, 30, 0, 0, 0, 100, &hanlen), 0);  // haunch start 30 + offset 50
    EXPECT_NEAR(hanlen, 80 * c, 1e-9);
    EXPECT_EQ(qor_hanchi_kyori(1, -1, 0, 30, 0, 0, 0, 100, &hanlen), -1);
    EXPECT_EQ(hanlen, 100.0);
    EXPECT_EQ(qor_hanchi_kyori(0, -1, 0, 30, 0, 0, 0, 100, &hanlen), 0);

    // A stud under beam 0: position 30 stays; the apex position 50 stays where
    // the stud stands square to the beam.
    T_kj_hashirah stud = column(-1);
    stud.hmflg = '2';
    stud.tpos[0] = 30;
    stud.tpos[1] = 50;
    stud.buzaiz[1][0] = 0;
    stud.buzaiz[1][1] = 1;
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {stud});
    int pos = -1;
    qor_gastop_maba(0, 0, 0, 0.001, &pos);
    EXPECT_EQ(pos, 30);
    qor_gastop_maba(0, 0, 1, 0.0, &pos);
    EXPECT_EQ(pos, 50);
}

}  // namespace

namespace {

// Sets end `end` of a brace header (x and y before the level).
void brace_end(T_kj_braceh& b, int end, double x, double y, double z)
{
    const double v[3] = {x, y, z};
    std::memcpy(reinterpret_cast<unsigned char*>(&b) + offsetof(T_kj_braceh, z0) - 16 + 24 * end, v, sizeof v);
}

class BraceAtBeam : public ColmAttach {
protected:
    // List 0 an H 400 deep, 200 wide, web 9, flange 16; list 1 a box of the
    // same outline. Beams along -x from (1000, 0, 600) to the origin, small
    // beams (centre pieces only) with a joint 300 from the start.
    void SetUp() override
    {
        ColmAttach::SetUp();
        T_kj_harilist l{};
        l.type = 3;
        for (int k = 0; k < 3; ++k) {
            l.su[k].kcode = 101;
            l.size[k][0] = 400;
            l.size[k][1] = 200;
            l.size[k][2] = 9;
            l.size[k][3] = 16;
        }
        T_kj_harilist box = l;
        for (auto& s : box.su) s.kcode = 201;
        fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {l, box});
        T_kj_tugitelist split{}, plate{};
        split.jtype = 7;
        split.gase[0] = 120;
        plate.jtype = 1;
        plate.gase[0] = 120;
        fill(kj_tugitelist, inp_kanri, KJ_TUGITELIST_MEMNO, {split, plate});
    }
    static T_kj_harih listed_beam(int glist)
    {
        T_kj_harih b = beam(0);
        b.glist = static_cast<std::int16_t>(glist);
        b.haritype = 3;
        b.jlist[0] = b.jlist[1] = b.jlist[2] = -1;
        b.zahyo[0][0] = 1000;
        b.zahyo[0][2] = b.zahyo[1][2] = 600;
        b.storif[1] = b.etorif[1] = -1;
        b.sesk[0] = b.sesk[1] = -1;
        b.buzaiz[0][1][1] = b.buzaiz[1][1][1] = -1;  // u x v = w
        b.jointc = 1;
        b.jtype[0] = 2;
        b.joint[0] = 300;
        return b;
    }
    // A brace whose end 0 lies on the beam at x, fixed to beam 0 at its end
    // 10 when fixed, of kind letter `kind`.
    static T_kj_braceh brace(double x, char kind = 'K', int fixed = -1)
    {
        T_kj_braceh b{};
        b.kind = kind;
        brace_end(b, 0, x, 0, 600);
        if (fixed >= 0) {
            b.storif[0][0] = 4;
            b.storif[0][1] = fixed;
            b.storif[0][2] = 10;
        }
        return b;
    }
};

}  // namespace

// Floor braces run in along -y onto the web side (y = 100) of the H beam,
// wall braces down onto its upper flange (z = 800): a 10 plate, clearance 2.
TEST_F(BraceAtBeam, SideFaceInsertionAndKneeBraces)
{
    T_kj_comspec spec{};
    spec.dydeha_beam = 25;  // the diaphragm projection of beams
    fill(kj_comspec, inp_kanri, KJ_COMSPEC_MEMNO, {spec});
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, {listed_beam(0)});
    fill(kj_braceYh, inp_kanri, KJ_BRACEYH_MEMNO, {brace(800)});
    // Knee braces at the centre (800) and past the joint at a diaphragm (500), and a plain wall brace.
    fill(kj_braceKh, inp_kanri, KJ_BRACEKH_MEMNO, {brace(800, 'H'), brace(500, 'H'), brace(800)});
    const double across[3] = {0, -1, 0}, down[3] = {0, 0, -1};
    struct Case {
        int kub, ins, brace;
        double x, z;
        const double* bv;
        int ir;
        double y, zc;  // the cut point's y and z
    };
    const Case cases[] = {
        {1, 0, 0, 800, 600, across, 0, 102, 600},   // between the flanges: the face
        {1, 1, 0, 800, 600, across, 0, 6.5, 600},   // inserted: half the web and the clearance
        {1, 0, 0, 800, 795, across, 1, 102, 795},   // on the flange: the face
        {1, 0, 0, 800, 805, across, 3, 6.5, 805},   // flush with the flange: inserted
        {2, 1, 0, 800, 805, across, 0, 102, 805},   // a knee brace's start: never classified
        {2, 0, 1, 500, 600, across, 0, 127, 600},   // ... and at a diaphragm 25 further on
        {2, 0, 2, 800, 2000, down, 1, 0, 802},      // a wall brace on the upper flange
        {2, 0, 2, 800, 600, across, -1, 1000, 600}, // parallel to the flange
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.kub << " " << k.brace << " " << k.z);
        const double bp[3] = {k.x, k.bv == across ? 1000.0 : 0.0, k.z};
        double xp[3], xv[3];
        EXPECT_EQ(qor_brace_hari(k.kub, k.ins, 0, 0, k.brace, 0, bp, k.bv, 2, 0.001, 10, xp, xv), k.ir);
        EXPECT_NEAR(xp[1], k.y, 1e-9);
        EXPECT_NEAR(xp[2], k.zc, 1e-9);
        // The normal of the plane cut: the web side's, or the flange's (also when parallel).
        EXPECT_NEAR(std::abs(xv[k.bv == across && k.ir != -1 ? 1 : 2]), 1.0, 1e-12);
    }
    const double bp[3] = {800, 1000, 600};
    double xp[3], xv[3];
    EXPECT_EQ(qor_brace_hari(1, 0, -1, 0, 0, 0, bp, across, 2, 0.001, 10, xp, xv), -1);
    EXPECT_EQ(xp[1], 1000.0);
    EXPECT_EQ(xv[1], -1.0);
}

// A box beam (half width 100) whose joint at the end is a split tee (beam 1)
// or a plate joint 12 thick (beam 2); floor braces fixed to its start, ins 2.
TEST_F(BraceAtBeam, InsertedPlaneAtASplitTeeJoint)
{
    T_kj_harih tee = listed_beam(1);
    tee.jlist[0] = tee.jlist[1] = tee.jlist[2] = 0;
    T_kj_harih plated = tee;
    plated.jlist[0] = plated.jlist[1] = plated.jlist[2] = 1;
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, {listed_beam(0), tee, plated});
    fill(kj_braceYh, inp_kanri, KJ_BRACEYH_MEMNO, {brace(800, 'Y', 1), brace(800, 'Y', 2)});
    const double bp[3] = {800, 1000, 600}, bv[3] = {0, -1, 0};
    struct Case {
        int kub, hari, brace;
        double y;
    };
    const Case cases[] = {
        {3, 1, 0, 102},  // split tee: half the width, no plate
        {1, 1, 0, 114},  // a butt end adds the joint's plate
        {3, 2, 1, 2},    // plate joint: half the end plate's thickness (none here)
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.kub << " " << k.hari);
        double xp[3], xv[3];
        EXPECT_EQ(qor_brace_hari(k.kub, 2, k.hari, 0, k.brace, 0, bp, bv, 2, 0.001, 10, xp, xv), 0);
        EXPECT_NEAR(xp[1], k.y, 1e-9);
        EXPECT_NEAR(xv[1], 1.0, 1e-12);
    }
}
