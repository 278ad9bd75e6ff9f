// Column ends: the base and the joint at an end with its clearance, the
// attachment zone, the bounding box of an outline; member axes and face
// order, the frame of a gusset plate.
#include "libc/ntb/qor_ntb_colmjnt.h"

#include "tests/libc/kih_support.h"
#include "tests/libc/ntb_support.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using ntbtest::fill;

// Groups: 1 H (shape class 1), 2 column, 3 pipe, 4 shape class 4 of one
// piece, 5 shape class 5, 6 lipped channel of piece count -2.
std::vector<T_kzm_touroku> registry()
{
    std::vector<T_kzm_touroku> r = ntbtest::group_registry(40);
    r[0].kindType2 = KZM_KJO_H;
    r[1].kindType2 = KZM_KJO_COLM;
    r[2].kindType2 = KZM_KJO_PIPE;
    r[3].kindType2 = 4;
    r[3].groupFlag = 1;
    r[4].kindType2 = 5;
    r[5].kindType2 = 6;
    r[5].groupFlag = -2;
    return r;
}

T_kj_hashiralist clist(int coltype, int kcode = 201, int jlistp = -1, int footbase = -1)
{
    T_kj_hashiralist l{};
    l.coltype = static_cast<std::int16_t>(coltype);
    l.kcode = static_cast<std::int16_t>(kcode);
    l.jlistp = static_cast<std::int16_t>(jlistp);
    l.chukyakup = static_cast<std::int16_t>(footbase);
    return l;
}

// A column on list entry clistp; per end (foot, head) the joint kind, the
// joint-list index and the base-list index.
struct Ends {
    std::array<int, 2> tugi{0, 0};
    std::array<int, 2> jlist{-1, -1};
    std::array<int, 2> base{-1, -1};
    int jlist3 = -1;
};
T_kj_hashirah column(int clistp, const Ends& e = {})
{
    T_kj_hashirah c{};
    c.clistp = static_cast<std::int16_t>(clistp);
    for (std::size_t k = 0; k < 2; ++k) c.tugitype[k] = static_cast<std::int16_t>(e.tugi[k]);
    // The joint and base indices are kept head first.
    c.jlist[0] = static_cast<std::int16_t>(e.jlist[1]);
    c.jlist[1] = static_cast<std::int16_t>(e.jlist[0]);
    c.baselist[0] = static_cast<std::int16_t>(e.base[1]);
    c.baselist[1] = static_cast<std::int16_t>(e.base[0]);
    c.sijijlist = static_cast<std::int16_t>(e.jlist3);
    c.inphaship = -1;
    return c;
}

T_kj_tugitelist joint(int jtype, int gcl = 0, int scl = 0)
{
    T_kj_tugitelist j{};
    j.jtype = static_cast<std::int16_t>(jtype);
    j.splcls = static_cast<std::int16_t>(gcl);
    j.gascls = static_cast<std::int16_t>(scl);
    return j;
}

class ColmJoint : public ::testing::Test {
protected:
    void SetUp() override
    {
        job.load(registry());
        ntbtest::empty_tables();
        T_kj_comspec spec{};
        spec.splclear = 7;
        spec.gusclear = 9;
        spec.area_len[0] = 1500;
        fill(kj_comspec, inp_kanri, KJ_COMSPEC_MEMNO, {spec});
        // Joints 0..5: end plate, end plate (mirrored), cut T, cut T, pipe
        // joint, plain splice with its clearances 12 and 15.
        fill(kj_tugitelist, inp_kanri, KJ_TUGITELIST_MEMNO,
             {joint(3), joint(4), joint(9), joint(10), joint(7), joint(1, 12, 15)});
    }
    ntbtest::Masters job;
};

TEST_F(ColmJoint, BaseOfAColumnEnd)
{
    fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO, {clist(2), clist(1, 201, -1, 4), clist(4)});
    Ends per_end;
    per_end.base = {1, 2};
    per_end.jlist = {5, 3};
    Ends jointed = per_end;
    jointed.tugi = {1, 1};
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO,
         {column(0, per_end), column(0, jointed), column(1), column(2), column(7)});
    struct Case {
        int mode, colm, tanbu, base;
    } cases[] = {
        {0, 0, 0, 1}, {0, 0, 1, 2}, {1, 0, 1, 2},  // per end; mode 1 only matters for a jointed end
        {0, 1, 0, 1}, {0, 1, 1, 2},                // mode 0 never gives the joint
        {1, 1, 0, 5}, {1, 1, 1, 3},                // mode 1 at ends of kind 1: their joints
        {0, 2, 0, 4}, {0, 2, 1, -1}, {1, 2, 2, 4},  // the list's base is the foot's only
        {0, 3, 0, -1}, {0, 4, 0, -1}, {0, -1, 0, -1}, {0, 9, 0, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(qor_colm_base(c.mode, c.colm, c.tanbu), c.base) << c.colm << " " << c.tanbu;
}

TEST_F(ColmJoint, TypeFiveBaseUnlessSteelAndConcrete)
{
    T_kj_chukyaku b5{}, src5{}, b1{};
    b5.type = 5;
    src5.type = 5;
    src5.SRC = 'C';
    b1.type = 1;
    fill(kj_chukyaku, inp_kanri, KJ_CHUKYAKU_MEMNO, {b5, src5, b1});
    EXPECT_EQ(qor_EnBase(0), 1);
    EXPECT_EQ(qor_EnBase(1), 0);
    EXPECT_EQ(qor_EnBase(2), 0);
    EXPECT_EQ(qor_EnBase(-1), 0);
    EXPECT_EQ(qor_EnBase(3), 0);
}

// The outputs of qor_base_size, filled with a marker to show they are cleared.
struct BaseSize {
    double bt = -1, bb = -1, bh = -1, top = -1, bot = -1, ofs0 = -1, ofs1 = -1;
    int kei = -1, hon = -1, kzp = -9;
    void get(int cbtype, int colm, int base, int listp, int kaiten = 0)
    {
        qor_base_size(cbtype, colm, base, listp, kaiten, &bt, &bb, &bh, &top, &bot, &kei, &hon, &kzp, &ofs0, &ofs1);
    }
};

T_kj_chukyaku base_plate(int type, int t, int b, int h, int kei = 0, int hon = 0)
{
    T_kj_chukyaku r{};
    r.type = static_cast<std::int16_t>(type);
    r.plate[0] = static_cast<std::int16_t>(t);
    r.plate[1] = static_cast<std::int16_t>(b);
    r.plate[2] = static_cast<std::int16_t>(h);
    r.ankei = static_cast<std::int16_t>(kei);
    r.ankhon = static_cast<std::int16_t>(hon);
    return r;
}

TEST_F(ColmJoint, BaseSizesFromTheBaseList)
{
    T_kj_chukyaku round = base_plate(5, 250, 400, 300, 24, 8);
    T_kj_chukyaku offset = base_plate(2, 250, 500, 600, 22, 4);
    offset.val544[0] = 12.5;
    offset.val544[1] = -3;
    T_kj_chukyaku none = base_plate(4, 250, 400, 300, 24, 8);
    fill(kj_chukyaku, inp_kanri, KJ_CHUKYAKU_MEMNO, {round, offset, none});
    fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO, {clist(2)});
    T_kj_hashirah c = column(0);
    c.basegl = -750;
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {c});

    BaseSize s;
    s.get(0, 0, 0, 0);
    EXPECT_NEAR(s.bt, 25.0000004, 1e-7);  // tenths times the single-precision 0.1
    EXPECT_NEAR(s.bb, 40.0000006, 1e-7);
    EXPECT_EQ(s.bh, s.bb);  // a type-5 base is as deep as it is wide
    EXPECT_EQ(s.top, s.bt);
    EXPECT_EQ(s.bot, -750.0);
    EXPECT_EQ(s.kei, 24);
    EXPECT_EQ(s.hon, 8);
    EXPECT_EQ(s.kzp, -1);
    EXPECT_EQ(s.ofs0, 0.0);

    s.get(0, 0, 1, 0);  // type 2 hands its offsets on
    EXPECT_NEAR(s.bh, 60.0, 1e-5);
    EXPECT_EQ(s.ofs0, 12.5);
    EXPECT_EQ(s.ofs1, -3.0);

    // Type 4 gives no sizes; a column still gets its bottom level, a beam not.
    s.get(0, 0, 2, 0);
    EXPECT_EQ(s.bt, 0.0);
    EXPECT_EQ(s.bb, 0.0);
    EXPECT_EQ(s.hon, 0);
    EXPECT_EQ(s.kzp, -1);
    EXPECT_EQ(s.bot, -750.0);
    s.get(1, 0, 2, -1);
    EXPECT_EQ(s.bot, 0.0);

    // No base: only the column's bottom level.
    for (int base : {-1, 7}) {
        BaseSize n;
        n.get(0, 0, base, 0);
        EXPECT_EQ(n.bb, 0.0);
        EXPECT_EQ(n.kei, 0);
        EXPECT_EQ(n.kzp, -1);
        EXPECT_EQ(n.bot, -750.0) << base;
    }
}

TEST_F(ColmJoint, SrcBaseTakesTheBoxOfItsConcreteOutline)
{
    T_kj_comspec spec{};
    spec.src_udde = 50;
    spec.src_lrde = 30;
    spec.src_chamfer = 10;
    fill(kj_comspec, inp_kanri, KJ_COMSPEC_MEMNO, {spec});
    // Main H 400 x 200: steel lines at y = +-200 from x -100 to 100; the
    // outline lies 50 beyond them and reaches 30 past their ends.
    T_kj_hashiralist l = clist(2, 1);
    l.ssize[0] = 4000;
    l.ssize[1] = 2000;
    l.ssize[2] = 80;
    l.ssize[3] = 130;
    l.basep = -1;
    fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO, {l});
    T_kj_chukyaku b1 = base_plate(1, 250, 900, 900, 24, 8);
    T_kj_chukyaku b2 = base_plate(2, 250, 900, 900, 24, 8);
    fill(kj_chukyaku, inp_kanri, KJ_CHUKYAKU_MEMNO, {b1, b2});
    T_kj_hashirah c = column(0);
    c.SRC = 'C';
    c.basegl = -500;
    c.storif[1] = -1;
    T_kj_hashirah six = c, eight = c, ten = c;
    six.srcj[0] = 1;
    eight.srcj[1] = 1;
    ten.srcj[0] = ten.srcj[1] = 1;
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {c, six, eight, ten});

    const int anchors[4] = {4, 6, 6, 8};
    for (int colm = 0; colm < 4; ++colm) {
        BaseSize s;
        s.get(0, colm, 0, 0);
        EXPECT_NEAR(s.bb, 260.0, 1e-9) << colm;
        EXPECT_NEAR(s.bh, 500.0, 1e-9) << colm;
        EXPECT_EQ(s.hon, anchors[colm]) << colm;
        EXPECT_EQ(s.kei, 24);
        EXPECT_EQ(s.bot, -500.0);
    }
    // A type-2 base with both sizes keeps them.
    BaseSize s;
    s.get(0, 0, 1, 0);
    EXPECT_NEAR(s.bb, 90.0, 1e-5);
    EXPECT_EQ(s.hon, 8);
}

TEST(ColmBaseSize, ReadyMadeBaseFromTheSizeMaster)
{
    ntbtest::Masters job;
    std::vector<T_kzm_touroku> r = ntbtest::group_registry(60);
    r[23] = kihtest::group(24, "BP", {"NK"}, 49, 0, 0);
    T_kzm_base m = kihtest::base_rec(300, 0, "", 0);
    for (int i = 0; i < 5; ++i) m.syo[i] = static_cast<std::int16_t>(10 * (i + 1));
    kihtest::load(job, r, {}, {m});
    ntbtest::empty_tables();
    T_kj_chukyaku hit{}, miss{};
    hit.type = miss.type = 3;
    hit.seikcode = miss.seikcode = 24;
    hit.seisize[0] = 300;
    miss.seisize[0] = 301;
    ntbtest::put_field(miss.seiname, "AB");
    ntbtest::fill(kj_chukyaku, inp_kanri, KJ_CHUKYAKU_MEMNO, {hit, miss});
    T_kj_hashirah c{};
    c.clistp = -1;
    c.basegl = -300;
    ntbtest::fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {c});

    BaseSize s;
    s.get(0, 0, 0, -1);
    EXPECT_EQ(s.kzp, 0);
    EXPECT_EQ(s.bh, 10.0);
    EXPECT_EQ(s.bb, 20.0);
    EXPECT_EQ(s.bt, 30.0);
    EXPECT_EQ(s.kei, 40);
    EXPECT_EQ(s.hon, 50);
    EXPECT_EQ(s.top, 30.0);
    EXPECT_EQ(s.bot, -300.0);

    qortest::CaptureStdout out;
    s.get(0, 0, 1, -1);
    const std::string text = out.finish();
    EXPECT_LT(s.kzp, 0);
    EXPECT_EQ(s.bb, 0.0);
    EXPECT_EQ(s.bt, 0.0);
    EXPECT_EQ(s.hon, 0);
    EXPECT_EQ(s.bot, 0.0);  // a miss leaves the level 0 too
    EXPECT_NE(text.find("kih_sizetanjyu ERROR(" + std::to_string(s.kzp) + ") CODE(24) SIZE(301 0 AB 0)"),
              std::string::npos)
        << text;
}

// A girder along -x from (1000, 0, 600) to (0, 0, 600), an H 400 x 200 with a
// 9 web and 16 flanges: v = -y, w = +z; its flanges face z = 800 and 400.
void girder()
{
    T_kj_harilist l{};
    l.type = 3;  // a beam of one piece: the whole span is its centre zone
    for (int k = 0; k < 3; ++k) {
        l.su[k].kcode = 101;
        l.size[k][0] = 400;
        l.size[k][1] = 200;
        l.size[k][2] = 9;
        l.size[k][3] = 16;
    }
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {l});
    T_kj_harih h{};
    h.glist = 0;
    const double pts[4][3] = {{1000, 0, 600}, {0, 0, 600}, {1000, 0, 600}, {0, 0, 600}};
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 3; ++k) h.cntz[i][k] = pts[i][k];
    h.zahyo[0][0] = 1000;
    h.zahyo[0][2] = h.zahyo[1][2] = 600;
    for (int e = 0; e < 2; ++e) {
        h.buzaiz[e][0][0] = -1;
        h.buzaiz[e][1][1] = -1;
        h.buzaiz[e][2][2] = 1;
        h.jlist[e] = -1;
        h.sesk[e] = -1;
    }
    h.jlist[2] = -1;
    h.tugitype[0] = h.tugitype[1] = 3;
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, {h});
}

TEST_F(ColmJoint, AttachmentToAGirder)
{
    girder();
    double xp[3], xv[3];
    int pos = 0, piece = 0, tichi = 0;
    // From above onto the upper flange (side 3): clear in front of its face.
    const double top[3] = {500, 0, 2000}, down[3] = {0, 0, -1};
    EXPECT_EQ(qor_CGtoriai(top, down, 'G', 0, 0, 0, 10, 12, top, xp, xv, &pos, &piece, &tichi), 0);
    EXPECT_EQ(tichi, 1);
    EXPECT_NEAR(xp[0], 500, 1e-9);
    EXPECT_NEAR(xp[1], 0, 1e-9);
    EXPECT_NEAR(xp[2], 810, 1e-9);
    EXPECT_NEAR(xv[2], 1, 1e-12);
    EXPECT_GE(pos, 0);
    // From below onto the lower flange (side 1).
    const double low[3] = {500, 0, -900}, up[3] = {0, 0, 1};
    EXPECT_EQ(qor_Gtoriai(0, 0, 0, low, up, 10, 0.001, 12, low, xp, xv, &pos, &piece), 2);
    EXPECT_NEAR(xp[2], 390, 1e-9);
    EXPECT_NEAR(xv[2], -1, 1e-12);

    // Along y at mid-depth: set into the section against the web (half of
    // 9) and the clearance in front of it, from either side.
    struct Case {
        double y, dy;  // start and direction of the member
        double want;   // y of the attachment
    } cases[] = {{-1000, 1, -14.5}, {1000, -1, 14.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        const double p[3] = {500, c.y, 600}, d[3] = {0, c.dy, 0};
        EXPECT_EQ(qor_Gtoriai(1, 0, 1, p, d, 10, 0.001, 12, p, xp, xv, &pos, &piece), 0);
        EXPECT_NEAR(xp[0], 500, 1e-9);
        EXPECT_NEAR(xp[1], c.want, 1e-9);
        EXPECT_NEAR(xp[2], 600, 1e-9);
        EXPECT_NEAR(xv[1], -c.dy, 1e-12);  // the normal faces the member
        // Without insertion: clear in front of the flange edge.
        EXPECT_EQ(qor_Gtoriai(0, 0, 1, p, d, 10, 0.001, 12, p, xp, xv, &pos, &piece), 0);
        EXPECT_NEAR(xp[1], c.want > 0 ? 110 : -110, 1e-9);
    }

    // A line parallel to the attachment plane finds nothing.
    const double flat[3] = {1, 0, 0};
    xp[0] = xp[1] = xp[2] = 7;
    EXPECT_EQ(qor_CGtoriai(top, flat, 'G', 0, 0, 0, 10, 12, top, xp, xv, &pos, &piece, &tichi), -1);
    EXPECT_EQ(tichi, -1);
    EXPECT_EQ(piece, -1);
    EXPECT_EQ(xp[2], 2000.0);  // left at the member's point
    EXPECT_EQ(qor_Gtoriai(0, -1, 0, top, down, 10, 0.001, 12, top, xp, xv, &pos, &piece), -1);
    EXPECT_EQ(pos, -1);
}

TEST_F(ColmJoint, AttachmentToAColumn)
{
    // A box 300 along x by 200 along y standing at the origin.
    T_kj_hashiralist box = clist(2);
    box.size[0][0] = 200;
    box.size[0][1] = 300;
    box.size[0][2] = 9;
    box.size[0][3] = 12;
    fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO, {box});
    T_kj_hashirah c = column(0);
    c.renzk[0] = c.renzk[1] = -1;
    c.etorif[0] = 0;
    c.etorif[1] = -1;
    c.zahyo[1][2] = 4000;
    c.buzaiz[0][2] = 1;
    c.buzaiz[1][0] = 1;
    c.buzaiz[2][1] = 1;
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {c});
    const double senp[3] = {20, 1000, 600}, senv[3] = {0, -1, 0}, along[3] = {1, 0, 0};
    double xp[3], xv[3];
    int pos = 5, piece = 5, tichi = 5;
    EXPECT_EQ(qor_CGtoriai(senp, senv, 'C', 0, 3, 0, 5, 10, senp, xp, xv, &pos, &piece, &tichi), 0);
    EXPECT_EQ(tichi, 0);
    EXPECT_NEAR(xp[1], 105.0, 1e-9);  // side 3 moved out by the clearance
    EXPECT_EQ(pos, -1);
    EXPECT_EQ(piece, -1);
    EXPECT_EQ(qor_CGtoriai(senp, along, 'C', 0, 3, 0, 5, 10, senp, xp, xv, &pos, &piece, &tichi), -1);
    EXPECT_EQ(tichi, -1);
}

TEST(ColmBaseOutline, BoundingBoxSkipsTheClosingPointAndSmallSteps)
{
    double x0 = 1, y0 = 1, x1 = 1, y1 = 1;
    // No point: the empty box, and the point array is never read.
    geo_points_bbox_2d(0, nullptr, &x0, &y0, &x1, &y1);
    EXPECT_EQ(x0, 0.0);
    EXPECT_EQ(y0, 0.0);
    EXPECT_EQ(x1, 0.0);
    EXPECT_EQ(y1, 0.0);
    geo_points_bbox_2d(-3, nullptr, &x0, &y0, &x1, &y1);
    EXPECT_EQ(x1, 0.0);

    // Two points: only point 0 is looked at.
    const double two[2][2] = {{5, 6}, {50, 60}};
    geo_points_bbox_2d(2, two, &x0, &y0, &x1, &y1);
    EXPECT_EQ(x0, 5.0);
    EXPECT_EQ(y0, 6.0);
    EXPECT_EQ(x1, 5.0);
    EXPECT_EQ(y1, 6.0);

    // A bound moves only for a point more than 0.1 beyond it; the closing
    // point (far out here) is never looked at.
    const double pts[6][2] = {{0, 0}, {-0.05, 10}, {20, 10.08}, {20.2, -0.5}, {0, 0}, {-99, 99}};
    geo_points_bbox_2d(6, pts, &x0, &y0, &x1, &y1);
    EXPECT_EQ(x0, 0.0);
    EXPECT_EQ(y0, -0.5);
    EXPECT_EQ(x1, 20.2);
    EXPECT_EQ(y1, 10.0);
}

TEST_F(ColmJoint, JointClassOfAColumnEnd)
{
    fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO,
         {clist(2), clist(1, 301, 2), clist(2, 101), clist(4, 601), clist(2, 601), clist(1, 201, 4)});
    Ends e;
    e.jlist = {0, 2};
    e.jlist3 = 4;
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO,
         {column(0, e), column(1), column(2, e), column(3), column(4, e), column(5)});
    struct Case {
        int colm, seflg, ir, jflg;
    } cases[] = {
        {0, 0, 0, 1},   // foot joint: end plate
        {0, 1, 0, 2},   // head joint: cut T
        {0, 21, 1, 0},  // a stud support takes the third joint, a pipe joint
        {1, 0, 0, 2},   // the list's joint (pipe section)
        {1, 1, 0, 2},
        {2, 0, 0, 0},   // an H column has no joint class
        {3, 0, 1, 0},   // a lipped channel of piece count -2
        {4, 0, 1, 0},
        {5, 1, 1, 0},   // a pipe joint in the list
        {-1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        int jflg = -9;
        EXPECT_EQ(qor_joint_colmCT(c.colm, c.seflg, &jflg), c.ir) << c.colm << " " << c.seflg;
        EXPECT_EQ(jflg, c.jflg) << c.colm << " " << c.seflg;
    }
}

TEST_F(ColmJoint, JointClearanceByColumnType)
{
    fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO, {clist(2), clist(1, 201, 5), clist(4), clist(3)});
    Ends plain;
    plain.jlist = {5, 5};
    Ends kind1 = plain;
    kind1.tugi = {1, 1};
    T_kj_hashirah over = column(0, kind1);
    over.muki[1] = 1;
    over.clr[1] = 33;
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {column(0, plain), column(0, kind1), over});
    struct Case {
        int colm, mode, clistp, seflg, ir;
        double clear;
    } cases[] = {
        {0, 1, 0, 0, 2, 0.0},    // coltype 2, end of kind 0: no clearance
        {1, 1, 0, 0, 0, 15.0},   // end of kind 1: the joint's second clearance
        {1, 0, 0, 0, 0, 9.0},    // mode 0: the common settings' second
        {2, 1, 0, 1, 0, 33.0},   // the end's override
        {2, 1, 0, 0, 0, 15.0},   // ... only at its own end
        {2, 0, 0, 1, 0, 9.0},    // ... and only in mode 1
        {0, 1, 0, 21, 0, 9.0},   // a stud support: kind 1, no third joint
        {0, 1, 1, 0, 1, 12.0},   // coltype 1: the list joint's first clearance
        {0, 0, 1, 0, 1, 7.0},
        {0, 1, 2, 0, 2, 0.0},    // coltype 4: no joint
        {0, 1, 3, 1, 1, -1.0},   // another coltype: the end, clearance untouched
        {0, 1, 3, 20, 2, -1.0},
        {0, 1, -1, 0, 0, -1.0},  // no list entry
    };
    for (const Case& c : cases) {
        double clear = -1.0;
        EXPECT_EQ(qor_colmjnt_clear(c.colm, c.mode, c.clistp, c.seflg, &clear), c.ir) << c.colm << " " << c.seflg;
        EXPECT_EQ(clear, c.clear) << c.colm << " " << c.clistp << " " << c.seflg;
    }
}

TEST_F(ColmJoint, AttachmentZoneInMillimetres)
{
    double area = -1.0;
    EXPECT_EQ(qor_colm_ToriaiArea(-1, &area), 0);
    EXPECT_DOUBLE_EQ(area, 150.0);
}

TEST_F(ColmJoint, ColumnFacesFollowTheRotation)
{
    std::vector<T_kj_inphashira> inputs;
    std::vector<T_kj_hashirah> cols;
    for (int angle : {0, 90, 180, 270, 45}) {
        T_kj_inphashira in{};
        in.kaiten = static_cast<std::int16_t>(angle);
        inputs.push_back(in);
        T_kj_hashirah c = column(-1);
        c.inphaship = static_cast<std::int32_t>(cols.size());
        cols.push_back(c);
    }
    cols.push_back(column(-1));  // no input record
    fill(kj_inphashira, inp_kanri, KJ_INPHASHIRA_MEMNO, inputs);
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, cols);
    const int expect[5][4] = {{3, 0, 1, 2}, {2, 3, 0, 1}, {1, 2, 3, 0}, {0, 1, 2, 3}, {3, 0, 1, 2}};
    for (int i = 0; i < 5; ++i) {
        int o[4] = {-1, -1, -1, -1};
        EXPECT_EQ(qor_buzaizmen(0, i, -1, &o[0], &o[1], &o[2], &o[3]), 0);
        for (int k = 0; k < 4; ++k) EXPECT_EQ(o[k], expect[i][k]) << i << " " << k;
    }
    // The input record given overrides the column's own.
    int o[4] = {-1, -1, -1, -1};
    EXPECT_EQ(qor_buzaizmen(0, 0, 1, &o[0], &o[1], &o[2], &o[3]), 0);
    EXPECT_EQ(o[0], 2);
    for (int bad : {5, -1}) {
        EXPECT_EQ(qor_buzaizmen(0, bad, -1, &o[0], &o[1], &o[2], &o[3]), -1);
        EXPECT_EQ(o[0] + o[1] + o[2] + o[3], 0);
    }
    EXPECT_EQ(qor_buzaizmen(2, 0, -1, &o[0], &o[1], &o[2], &o[3]), -1);
}

TEST_F(ColmJoint, BeamFacesByItsDirection)
{
    // Input 0 runs along +x and is displayed along +x; input 1 is displayed
    // the other way.
    T_kj_inphari along{};
    along.jzahyo[1][0] = 1000;
    along.cline[1][0] = 1000;
    T_kj_inphari against = along;
    against.cline[0][0] = 1000;
    against.cline[1][0] = 0;
    fill(kj_inphari, inp_kanri, KJ_INPHARI_MEMNO, {along, against});
    T_kj_harilist h5{}, h4{};
    h5.su[0].kcode = 505;
    h4.su[0].kcode = 404;
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {h5, h4});
    auto beam = [](int inp, bool f5, int glist, int udflg, int btype) {
        T_kj_harih h{};
        h.inpP = inp;
        if (f5) h.buzaiflg[0] = 0x04;  // bit 5 counted from the most significant
        h.glist = static_cast<std::int16_t>(glist);
        h.udflg = static_cast<std::int16_t>(udflg);
        h.torip[0] = static_cast<std::int16_t>(btype);
        return h;
    };
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO,
         {beam(0, false, -1, 0, 0), beam(1, false, -1, 0, 0), beam(1, false, -1, 0, 1), beam(0, false, 0, 1, 0),
          beam(0, true, -1, 0, 0), beam(0, true, 1, 0, 0), beam(1, true, 1, 0, 0), beam(9, false, -1, 0, 0)});
    const int expect[7][4] = {
        {3, 2, 1, 0},  // side bit clear: (g, h, l, m) = (2, 0, 3, 1), along
        {3, 0, 1, 2},  // against the display line
        {3, 2, 1, 0},  // member type 1 measures against x, not the display line
        {1, 0, 3, 2},  // shape class 5 with the face-order flag: (0, 2, 1, 3)
        {0, 3, 2, 1},  // side bit set, no list entry: the defaults (3, 1, 0, 2)
        {2, 1, 0, 3},  // one piece of shape class 4: (1, 3, 2, 0)
        {2, 3, 0, 1},
    };
    for (int i = 0; i < 7; ++i) {
        int o[4] = {-1, -1, -1, -1};
        EXPECT_EQ(qor_buzaizmen(1, i, -1, &o[0], &o[1], &o[2], &o[3]), 0);
        for (int k = 0; k < 4; ++k) EXPECT_EQ(o[k], expect[i][k]) << i << " " << k;
    }
    int o[4];
    EXPECT_EQ(qor_buzaizmen(1, 7, -1, &o[0], &o[1], &o[2], &o[3]), -1);
}

TEST(MemberAxes, AxesFromStartAndEnd)
{
    double z[3][3];
    qor_buzai_zahyo(0, 0, 0, 0, 2000, 0, z);
    const double along_y[3][3] = {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}};
    for (int a = 0; a < 3; ++a)
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(z[a][k], along_y[a][k], 1e-12) << a << k;
    // A vertical member: (+-1, 0, 0) by its sense and (0, 1, 0).
    qor_buzai_zahyo(5, 5, 0, 5, 5, 3000, z);
    EXPECT_DOUBLE_EQ(z[1][0], 1.0);
    EXPECT_DOUBLE_EQ(z[2][1], 1.0);
    qor_buzai_zahyo(5, 5, 3000, 5, 5, 0, z);
    EXPECT_DOUBLE_EQ(z[0][2], -1.0);
    EXPECT_DOUBLE_EQ(z[1][0], -1.0);
    EXPECT_DOUBLE_EQ(z[2][1], 1.0);
}

TEST_F(ColmJoint, GussetFrameInTheMemberFrame)
{
    T_buh_gusplh g{};
    g.plgen[0] = 10;
    g.plgen[1] = 20;
    g.vec[0][0] = 1;
    g.vec[1][1] = 1;
    g.vec[2][2] = 1;
    fill(buh_gusplh, buh_kanri, BUH_GUSPLH_MEMNO, {g});
    // The member frame: origin (100, 0, 0), axes turned a quarter about z.
    const double cntz[3] = {100, 0, 0};
    const double smat[3][3] = {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}};
    double zc[3], zm[3][3];
    EXPECT_EQ(qor_men_zchangeMATall(0, 1, cntz, smat, zc, zm), 0);
    EXPECT_DOUBLE_EQ(zc[0], 80.0);
    EXPECT_DOUBLE_EQ(zc[1], 10.0);
    EXPECT_DOUBLE_EQ(zm[0][1], 1.0);
    EXPECT_DOUBLE_EQ(zm[1][0], -1.0);
    EXPECT_DOUBLE_EQ(zm[2][2], 1.0);
    // Other gusc: the plate's own origin and axes.
    EXPECT_EQ(qor_men_zchangeMATall(0, 0, cntz, smat, zc, zm), 0);
    EXPECT_DOUBLE_EQ(zc[0], 10.0);
    EXPECT_DOUBLE_EQ(zc[1], 20.0);
    EXPECT_DOUBLE_EQ(zm[0][0], 1.0);
    EXPECT_DOUBLE_EQ(zm[1][1], 1.0);
    EXPECT_EQ(qor_men_zchangeMATall(1, 1, cntz, smat, zc, zm), -1);
    EXPECT_EQ(zc[0], 0.0);
}

}  // namespace
