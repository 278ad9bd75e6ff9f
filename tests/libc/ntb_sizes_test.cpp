// Section sizes of beams and columns, shape groups, HM types, node columns,
// diaphragm type settings and the beam section and joint slots.
#include "libc/ntb/qor_ntb.h"

#include "tests/libc/ntb_support.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ntbtest::fill;

// Groups 1 to 99, each its own group record; shape classes: 1 H, 2 tube,
// 3 pipe, 4 channel, 5 doubled angle-like section (two pieces), 6, 7.
std::vector<T_kzm_touroku> registry()
{
    std::vector<T_kzm_touroku> r = ntbtest::group_registry(99);
    for (int g = 1; g <= 7; ++g) r[static_cast<std::size_t>(g - 1)].kindType2 = static_cast<std::int16_t>(g);
    r[4].groupFlag = 2;
    return r;
}

T_kj_harilist beam_list(int type, int htype, int kcode, std::initializer_list<double> size, int jc = 0)
{
    T_kj_harilist g{};
    g.type = static_cast<std::int16_t>(type);
    g.htype = static_cast<std::int16_t>(htype);
    g.ttugite = static_cast<std::int16_t>(jc);
    for (int m = 0; m < 3; ++m) {
        g.su[m].kcode = static_cast<std::int16_t>(kcode);
        int i = 0;
        for (double v : size) g.size[m][i++] = v;
    }
    return g;
}

T_kj_harih beam(int glist, int tug0, int tug1, int osametype = 0, double bh0 = 0, double bh1 = 0)
{
    T_kj_harih h{};
    h.glist = static_cast<std::int16_t>(glist);
    h.jlist[0] = 0;
    h.jlist[1] = 1;
    h.jlist[2] = 2;
    h.tugitype[0] = static_cast<std::int16_t>(tug0);
    h.tugitype[1] = static_cast<std::int16_t>(tug1);
    h.osametype = static_cast<std::int16_t>(osametype);
    h.bhsei[0] = bh0;
    h.bhsei[1] = bh1;
    return h;
}

T_kj_tugitelist joint(int gap_tenths)
{
    T_kj_tugitelist j{};
    j.gase[0] = static_cast<std::int16_t>(gap_tenths);
    return j;
}

class Sizes : public ::testing::Test {
protected:
    void SetUp() override
    {
        job.load(registry());
        ntbtest::empty_tables();
        // Joint-list entries 0, 1, 2 with gaps of 9, 12 and 3 mm.
        fill(kj_tugitelist, inp_kanri, KJ_TUGITELIST_MEMNO, {joint(90), joint(120), joint(30)});
    }
    ntbtest::Masters job;
};

TEST_F(Sizes, BeamSectionByShapeClassJointGapAndHaunch)
{
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO,
         {beam_list(1, 0, 505, {200, 90, 8}),           // 0: a girder of a doubled section
          beam_list(2, 0, 505, {200, 90, 8}),           // 1: different end sections: end slot 2
          beam_list(1, 0, 101, {400, 200, 9, 16}),      // 2: an H section
          beam_list(1, 0, 3131, {400, 200, 9, 16}),     // 3: an unknown shape class
          beam_list(1, 0, 404, {150, 75, 6.5, 10})});   // 4: a channel
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO,
         {beam(0, 0, 0), beam(1, 2, 0), beam(1, 2, 2), beam(2, 0, 0, 1, 600, 700), beam(2, 0, 0, 13, 600, 700),
          beam(3, 0, 0), beam(4, 0, 0)});
    struct Case {
        const char* what;
        int hari, glist, pos, ret;
        double b, h, t1, t2;
    };
    const Case cases[] = {
        {"doubled section: twice the width and the joint's 9 mm", 0, 0, 0, 0, 189, 200, 8, 8},
        {"base-plate start: the end joint's gap (slot 2, 3 mm)", 1, 1, 0, 0, 183, 200, 8, 8},
        {"both ends base-plate: no gap", 2, 1, 0, 0, 180, 200, 8, 8},
        {"haunch at the start: its depth at position 0", 3, 2, 0, 0, 200, 600, 9, 16},
        {"haunch at the start: the list depth at position 1", 3, 2, 1, 0, 200, 400, 9, 16},
        {"haunch at both ends", 4, 2, 1, 0, 200, 700, 9, 16},
        {"centre of a haunched beam: the list depth", 4, 2, 2, 0, 200, 400, 9, 16},
        {"list entry only", -1, 2, 2, 0, 200, 400, 9, 16},
        {"unknown shape class", 5, 3, 0, -1, 0, 0, 0, 0},
        {"channel: the reference flange thickness", 6, 4, 0, 0, 75, 150, 6.5, 10 + 68.5 * 0.043745},
        {"no list entry", 0, 9, 0, -1, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double b = -1, h = -1, cc = -1, t1 = -1, t2 = -1;
        EXPECT_EQ(qor_KZhari(c.hari, c.glist, c.pos, &b, &h, &cc, &t1, &t2), c.ret);
        EXPECT_DOUBLE_EQ(b, c.b);
        EXPECT_DOUBLE_EQ(h, c.h);
        EXPECT_DOUBLE_EQ(t1, c.t1);
        EXPECT_DOUBLE_EQ(t2, c.t2);
        EXPECT_EQ(cc, 0);
    }
}

T_kj_hashiralist column_list(int kcode, int coltype, std::initializer_list<double> size, int jlistp = -1)
{
    T_kj_hashiralist l{};
    l.kcode = static_cast<std::int16_t>(kcode);
    l.coltype = static_cast<std::int16_t>(coltype);
    l.jlistp = static_cast<std::int16_t>(jlistp);
    int i = 0;
    for (double v : size) l.size[0][i++] = v;
    return l;
}

T_kj_hashirah column(int clistp, int j0 = -1, int j1 = -1)
{
    T_kj_hashirah c{};
    c.clistp = static_cast<std::int16_t>(clistp);
    c.jlist[0] = static_cast<std::int16_t>(j0);
    c.jlist[1] = static_cast<std::int16_t>(j1);
    c.storif[1] = c.etorif[1] = -1;
    return c;
}

TEST_F(Sizes, ColumnSectionAndItsGap)
{
    fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO,
         {column_list(303, 1, {165.2, 5}),          // 0: a pipe
          column_list(505, 2, {200, 90, 8}),        // 1: a doubled stud section
          column_list(505, 0, {200, 90, 8}, 2),     // 2: a doubled column with its own joint
          column_list(505, 0, {200, 90, 8})});      // 3: the same without a joint
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {column(0), column(1, 0, 1), column(2), column(3), column(77)});
    struct Case {
        const char* what;
        int colm, ret;
        double b, h, t1, t2;
        int loop;
    };
    const Case cases[] = {
        {"pipe: width = depth = diameter, closed", 0, 0, 165.2, 165.2, 5, 5, 1},
        {"stud list: the larger gap of its two joints", 1, 0, 192, 200, 8, 8, 0},
        {"type 0: its own joint only", 2, 0, 183, 200, 8, 8, 0},
        {"type 0 without a joint: no gap (not joint-list entry 0)", 3, 0, 180, 200, 8, 8, 0},
        {"list index outside the list", 4, -1, 0, 0, 0, 0, 0},
        {"column outside the array", 9, -1, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double b = -1, h = -1, cc = -1, t1 = -1, t2 = -1;
        int loop = -1;
        EXPECT_EQ(qor_KZcolm(c.colm, &b, &h, &cc, &t1, &t2, &loop), c.ret);
        EXPECT_DOUBLE_EQ(b, c.b);
        EXPECT_DOUBLE_EQ(h, c.h);
        EXPECT_DOUBLE_EQ(t1, c.t1);
        EXPECT_DOUBLE_EQ(t2, c.t2);
        EXPECT_EQ(loop, c.loop);
    }
}

TEST_F(Sizes, SectionOuterSizeWidensDoubledGroups)
{
    const double h_size[4] = {400, 200, 9, 16};
    double pt[2] = {-1, -1};
    qor_GetKzSecSize(101, 10, h_size, pt);
    EXPECT_DOUBLE_EQ(pt[0], 400);
    EXPECT_DOUBLE_EQ(pt[1], 200);
    const double l_size[4] = {65, 65, 6, 0};
    qor_GetKzSecSize(909, 10, l_size, pt);  // group 9: two pieces with a gap
    EXPECT_DOUBLE_EQ(pt[1], 10);            // shape class 0: no dimension, the clearance alone
}

TEST_F(Sizes, ShapeGroups)
{
    const int cases[][2] = {{29, 1}, {1, 1}, {9, 8}, {8, 8}, {99, 14}, {44, 14}, {4, 15}, {41, 15}, {17, 17},
                            {40, 40}, {57, 5}, {42, 7}, {43, 13}, {28, 20}, {2905, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        int g = -1;
        EXPECT_EQ(qor_kzshape_group(c[0], &g), 0);
        EXPECT_EQ(g, c[1]);
    }
}

TEST_F(Sizes, ColumnsAtANode)
{
    T_kj_setten a{}, b{};
    a.buzaic[0] = -1;
    a.buzaic[1] = 12;
    b.buzaic[0] = 5;
    b.buzaic[1] = 12;
    fill(kj_setten, inp_kanri, KJ_SETTEN_MEMNO, {a, b});
    struct Case {
        int node, colm, dcolm, ucolm;
    };
    const Case cases[] = {{0, 12, -1, 12}, {1, 12, 5, 5}, {-1, -1, -1, -1}, {2, -1, -1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        int colm = 0, dcolm = 0, ucolm = 0;
        EXPECT_EQ(qor_STcolm(c.node, &colm, &dcolm, &ucolm), 0);
        EXPECT_EQ(colm, c.colm);
        EXPECT_EQ(dcolm, c.dcolm);
        EXPECT_EQ(ucolm, c.ucolm);
    }
}

TEST_F(Sizes, HmTypeByMode)
{
    T_kj_hashiralist l0 = column_list(101, 5, {}), l1 = column_list(101, 2, {}), l2 = column_list(101, 0, {});
    l0.HMhashi = 2;
    l1.HMhashi = 1;
    l2.HMhashi = 0;
    fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO, {l0, l1, l2});
    T_kj_hashirah stud = column(0), col1 = column(1), col2 = column(2), nolist = column(-1);
    stud.hmflg = '2';
    col1.storif[0] = 3;   // the foot joins a beam
    col1.storif[1] = 7;
    col1.etorif[0] = 3;   // the head names a beam kind but no beam
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {stud, col1, col2, nolist});
    struct Case {
        int mode, colm, seflg, type;
    };
    const Case cases[] = {
        {0, 0, 0, 2}, {0, 1, 0, 1},                 // the HM character
        {1, 0, 0, 2}, {1, 1, 0, 2}, {1, 2, 0, 1},   // HMhashi 2 -> 2, else + 1
        {2, 1, 0, 2}, {2, 2, 0, 1},
        {3, 0, 0, 5}, {3, 1, 0, 2},                 // the list type
        {4, 1, 0, 2}, {4, 1, 1, 1}, {4, 1, 2, 1},   // a beam joined at the end
        {1, 3, 0, 1}, {3, 3, 0, 1},                 // no list entry: the mode-0 value
        {9, 0, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.colm << " " << c.seflg);
        EXPECT_EQ(qor_colm_HMtype(c.mode, c.colm, c.seflg), c.type);
    }
}

TEST_F(Sizes, DiaphragmTypeByColumnSize)
{
    // An H column of flange thickness 25 and web 12; an SRC one of the same section.
    fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO, {column_list(101, 1, {600, 300, 12, 25})});
    T_kj_hashirah src = column(0);
    src.SRC = 'C';
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {column(0), src});
    T_kj_comspec spec{};
    spec.sdiatype = 2;
    spec.sdiatypeL = 1;
    spec.diakjn = 20;       // the flange (mode 0) reaches it
    spec.diakjnmode = 0;
    spec.SRCdiakjn = 20;
    spec.SRCdiakjnmode = 1;  // the web: 12 does not
    fill(kj_comspec, inp_kanri, KJ_COMSPEC_MEMNO, {spec});

    EXPECT_EQ(buh_colm_sizekjn(0), 1);
    EXPECT_EQ(buh_colm_sizekjn(1), 0);
    EXPECT_EQ(buh_colm_sizekjn(-1), 0);
    // Large column: the large setting 1, returned by mode 0 only.
    EXPECT_EQ(qor_sdiatColmUS(0, 0), 1);
    EXPECT_EQ(qor_sdiatColmUS(1, 0), 0);
    // The SRC column is not large: the setting 2, returned by the other modes only.
    EXPECT_EQ(qor_sdiatColmUS(0, 1), 0);
    EXPECT_EQ(qor_sdiatColmUS(1, 1), 2);

    kj_comspec[0].diakjnmode = 2;  // the larger of web and flange
    kj_comspec[0].diakjn = 25;
    EXPECT_EQ(buh_colm_sizekjn(0), 1);
    kj_comspec[0].diakjn = 26;
    EXPECT_EQ(buh_colm_sizekjn(0), 0);
}

TEST_F(Sizes, BeamSectionAndJointSlots)
{
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO,
         {beam_list(1, 0, 101, {}), beam_list(2, 0, 101, {}), beam_list(4, 1, 101, {}), beam_list(6, 3, 101, {}),
          beam_list(3, 0, 101, {}, 0), beam_list(3, 0, 101, {}, 2), beam_list(8, 0, 101, {}),
          beam_list(6, 2, 101, {}), beam_list(1, 5, 101, {})});
    kj_harilist[1].type2 = 167;
    struct Case {
        int glist;
        int lcr[3];  // section slot by zone
    };
    const Case slots[] = {{0, {0, 0, 1}}, {1, {0, 2, 1}}, {2, {0, 1, 1}}, {3, {0, 2, 1}},
                          {6, {-1, -1, -1}}, {7, {0, 1, 0}}, {8, {-1, -1, -1}}, {99, {-1, -1, -1}}};
    for (const Case& c : slots) {
        SCOPED_TRACE(c.glist);
        for (int z = 0; z < 3; ++z) EXPECT_EQ(qor_hari_LCR(c.glist, z), c.lcr[z]) << "zone " << z;
    }
    EXPECT_EQ(qor_hari_LCR(0, 3), -1);

    T_kj_harih own5 = beam(0, 0, 0), own6 = beam(0, 0, 0), same = beam(0, 0, 0);
    own5.haritype = 5;
    own6.haritype = 6;
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, {same, own5, own6});
    struct Joint {
        int hari, glist;
        int jnt[3];
    };
    const Joint joints[] = {
        {-1, 0, {0, 0, 1}}, {0, 0, {0, 0, 1}},
        {-1, 1, {0, 1, 1}},                       // detailed kind 167: end zone slot 1
        {-1, 4, {0, 1, 0}}, {-1, 5, {0, 2, 1}},   // small beam without and with joints
        {1, 0, {1, 2, 1}}, {2, 0, {0, 0, 0}},     // the beam's own kind overrides the list's
        {-1, 6, {-1, -1, -1}},
    };
    for (const Joint& c : joints) {
        SCOPED_TRACE(testing::Message() << c.hari << " " << c.glist);
        for (int z = 0; z < 3; ++z) EXPECT_EQ(qor_harijnt_LCR(c.hari, c.glist, z), c.jnt[z]) << "zone " << z;
    }
    EXPECT_EQ(qor_harijnt_LCR(0, 0, 3), -2);
    EXPECT_EQ(qor_hari_type(0, 1), 5);
    EXPECT_EQ(qor_hari_type(1, 1), 55);
    EXPECT_EQ(qor_hari_type(0, 0), 1);
    EXPECT_EQ(qor_hari_type(0, -1), -1);
}

}  // namespace
