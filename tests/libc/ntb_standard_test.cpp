// Steel standards: web standards of built-up H sections, strengths, the
// material-list kind, panel-zone standards with their stronger beams, the
// standards of stiffener pieces and the web clearances of the common settings.
#include "libc/db/qor_db.h"
#include "libc/ntb/qor_ntb_column.h"

#include "tests/libc/ntb_support.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <span>
#include <vector>

namespace {

using ntbtest::fill;
using ntbtest::relation;

TEST(BuiltUpWeb, WebStandardByMode)
{
    struct Case {
        int retFWtype, kind, w, f, ret, hantei;
    };
    const Case cases[] = {
        {0, 1, 3, 5, 0, -1},                                        // an H: not built up
        {0, 4, 3, 5, 3, 1},   {0, 41, 3, 5, 3, 1},                  // web set and different
        {0, 4, 5, 5, 0, 0},   {1, 4, 5, 5, 5, 0},  {1, 4, 0, 5, 5, 0},  // same or unset: F for rettype 1
        {10, 4, 3, 5, 5, 1},  {11, 4, 5, 5, 5, 0}, {10, 4, 5, 5, 0, 0},
        {10, 4, 3, 0, 0, 0},  {11, 4, 3, 0, 3, 0},                  // no flange standard
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.retFWtype << " " << c.kind << " " << c.w << "/" << c.f);
        int hantei = 9;
        EXPECT_EQ(qor_BHkikhantei(c.retFWtype, c.kind, c.w, c.f, &hantei), c.ret);
        EXPECT_EQ(hantei, c.hantei);
    }
}

class Standard : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::vector<T_kzm_touroku> r = ntbtest::group_registry(99);
        r[4].kindType1 = 7;
        // Group 15 holds the strengths of the related codes 1 to 4; group 1
        // (columns, shape group 1) and group 7 (beams) relate standards to them.
        job.load(r, {},
                 {relation(1515, {{0, 1, 0, 235}, {0, 2, 0, 325}, {0, 3, 0, 355}, {0, 4, 0, 400}}),
                  relation(101, {{0, 5, 1, 0}, {0, 6, 3, 0}, {0, 7, 2, 0}}),
                  relation(707, {{0, 8, 2, 0}, {0, 10, 4, 0}}),
                  relation(707, {{0, 8, 3, 300}})});
        ntbtest::empty_tables();
    }
    // Node 0 with column 0 (standard 5, strength 235) below and column 1
    // (standard 6, 355) above; beam 0 starts there (standard 8, 325), beam 1
    // ends there (standard 10, 400), beam 2 ends there but is pinned.
    void zone()
    {
        T_kj_hashiralist lower{}, upper{};
        lower.kcode = upper.kcode = 201;
        lower.kikaku = 5;
        upper.kikaku = 6;
        fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO, {lower, upper});
        T_kj_hashirah c0{}, c1{};
        c0.clistp = 0;
        c1.clistp = 1;
        fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {c0, c1});
        T_kj_setten s{};
        s.buzaic[0] = 0;
        s.buzaic[1] = 1;
        for (auto& b : s.buzaig) b = -1;
        s.buzaig[0] = 0;
        s.buzaig[1] = 1;
        s.buzaig[2] = 2;
        s.xyz[2] = 3000;
        fill(kj_setten, inp_kanri, KJ_SETTEN_MEMNO, {s});
        T_kj_panelz z{};
        z.settenp = 0;
        z.colmtype = 1;
        fill(kj_panelz, inp_kanri, KJ_PANELZH_MEMNO, {z});
        T_kj_harilist rigid{}, pinned{};
        rigid.type = pinned.type = 5;
        rigid.type2 = 11;
        pinned.type2 = 12;
        for (auto& s2 : rigid.su) s2.kcode = 701;
        pinned.su[1].kcode = 701;
        rigid.kikaku[0][0] = 8;
        rigid.kikaku[0][2] = 10;
        pinned.kikaku[0][2] = 10;
        fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {rigid, pinned});
        std::vector<T_kj_harih> hs(3);
        for (int i = 0; i < 3; ++i) {
            T_kj_harih& h = hs[static_cast<std::size_t>(i)];
            h.glist = i == 2 ? 1 : 0;
            h.jlist[0] = h.jlist[1] = h.jlist[2] = -1;
            h.sesk[0] = i == 0 ? 0 : 5;
            h.sesk[1] = i == 0 ? 5 : 0;
            h.StrongHari[0] = h.StrongHari[1] = 7;
        }
        fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, hs);
    }
    ntbtest::Masters job;
};

TEST_F(Standard, WebAndFlangeToReport)
{
    struct Case {
        int kzcode, w, f, ret, web, fln;
    };
    const Case cases[] = {
        {401, 3, 5, 1, 3, 5},   // a built-up H with a web standard of its own: both
        {401, 5, 5, 1, 5, 0},   // the same standard: one
        {4101, 0, 5, 1, 5, 0},  // no web standard
        {101, 3, 5, 0, 5, 0},   // any other section: the flange standard alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kzcode << " " << c.w << "/" << c.f);
        int web = 9, fln = 9;
        EXPECT_EQ(qor_buhBHkikFW(c.kzcode, c.w, c.f, &web, &fln), c.ret);
        EXPECT_EQ(web, c.web);
        EXPECT_EQ(fln, c.fln);
    }
}

TEST_F(Standard, StrengthKindAndRelatedStandard)
{
    const int strength[][3] = {
        {1515, 2, 325},  // the strength of group 15's entry 2 (its fourth value)
        {1515, 0, 0},  // standard 0: nothing scanned
        {707, 8, 300}, // a later record of the group overrides
        {707, 10, 0},  {0, 2, 0}, {1515, 9, 0},
    };
    for (const auto& c : strength) {
        int s = -1;
        qor_kikstrength(c[0], c[1], &s);
        EXPECT_EQ(s, c[2]) << c[0] << " " << c[1];
    }
    EXPECT_EQ(qor_ssk_out_kzsyubetsu(501, 0), 7);
    EXPECT_EQ(qor_ssk_out_kzsyubetsu(501, 1), 16);
    EXPECT_EQ(qor_ssk_out_kzsyubetsu(0, 1), -1);  // no registry record of group 0
    EXPECT_EQ(qor_kik_relback(201, 2), 7);
    EXPECT_EQ(qor_kik_relback(201, 4), 50);
    EXPECT_EQ(qor_kik_relback(701, 3), 8);  // the first record of the group in order
}

TEST_F(Standard, PanelZoneStandardMarksStrongerBeams)
{
    zone();
    struct Case {
        int mode, kik, strong0, strong1;
    };
    const Case cases[] = {
        {0, 4, 1, 1},   // no column strength: every rigid beam with a strength is stronger
        {2, 4, 0, 1},   // the upper column (355) against the beams: beam 1 (400) wins
        {1, 3, 7, 7},   // columns only: beams untouched
        {10, 5, 1, 1},  // group 7's code 4 has no standard in the column's group: its list standard
        {11, 6, 7, 7},  // the column wins in its own group: its own standard
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        for (auto& h : std::span(kj_harih.data(), 3)) h.StrongHari[0] = h.StrongHari[1] = 7;
        int kik = -1;
        EXPECT_EQ(qor_ComPanel_HighKikaku(0, c.mode, &kik), 0);
        EXPECT_EQ(kik, c.kik);
        EXPECT_EQ(kj_harih[0].StrongHari[0], c.strong0);
        EXPECT_EQ(kj_harih[1].StrongHari[1], c.strong1);
        EXPECT_EQ(kj_harih[2].StrongHari[1], 7);  // pinned: never marked
    }
}

TEST_F(Standard, PanelZoneStandardFromStiffenerPieces)
{
    zone();
    T_kj_inpshigu near{}, above{}, other{};
    near.kind = above.kind = -3;
    near.pt[2] = 3000.05;
    near.owngrp = 1;
    near.kikcode = 6;  // a standard of the column's group
    above = near;
    above.pt[2] = 3000.2;  // 0.2 off the node: ignored
    above.kikcode = 7;
    other = near;
    other.kind = -4;
    other.kikcode = 7;
    int colmk = 0, clkik = 0, pzweb = 9, clweb = 9;
    fill(kj_inpshigu, inp_kanri, KJ_INPSHIGU_MEMNO, {above, other});
    EXPECT_EQ(qor_ComPanel_Kikaku(0, &colmk, &clkik, &pzweb, &clweb), 0);
    EXPECT_EQ(colmk, 5);  // the lower column's list
    EXPECT_EQ(clkik, 5);
    EXPECT_EQ(pzweb, 0);
    fill(kj_inpshigu, inp_kanri, KJ_INPSHIGU_MEMNO, {near, above, other});
    EXPECT_EQ(qor_ComPanel_Kikaku(0, &colmk, &clkik, &pzweb, &clweb), 1);
    EXPECT_EQ(colmk, 6);
    EXPECT_EQ(clkik, 5);
    T_kj_comspec spec{};
    spec.siboritype = 2;  // the column standard from the upper column
    fill(kj_comspec, inp_kanri, KJ_COMSPEC_MEMNO, {spec});
    fill(kj_inpshigu, inp_kanri, KJ_INPSHIGU_MEMNO, {above});
    EXPECT_EQ(qor_ComPanel_Kikaku(0, &colmk, &clkik, &pzweb, &clweb), 1);
    EXPECT_EQ(colmk, 5);
    EXPECT_EQ(clkik, 6);
    EXPECT_EQ(qor_ComPanel_Kikaku(3, &colmk, &clkik, &pzweb, &clweb), 0);  // no zone
    EXPECT_EQ(colmk, -1);
    EXPECT_EQ(clkik, -1);
}

TEST_F(Standard, StiffenerPieceStandardBySetting)
{
    zone();
    T_kj_comspec spec{};
    spec.shigukikmode = 1;
    fill(kj_comspec, inp_kanri, KJ_COMSPEC_MEMNO, {spec});
    std::vector<T_kj_inpshigu> ps(4);
    for (auto& p : ps) p.kind = -3;
    ps[0].kikcode = '1';  // as the member: the related code of the lower column's standard
    ps[1].kikcode = '.';  // the beams' panel-zone standard
    ps[2].kikcode = '-';  // the panel-zone standard by the job settings' mode (1: columns)
    ps[3].kikcode = 12;   // a standard number
    fill(kj_inpshigu, inp_kanri, KJ_INPSHIGU_MEMNO, ps);
    const int want[] = {1, 4, 3, 12};
    for (int i = 0; i < 4; ++i) {
        int kik = -1;
        qor_GetShiguExKikaku(0, i, &kik);
        EXPECT_EQ(kik, want[i]) << i;
    }
    int kik = -1;
    qor_GetShiguExKikaku(0, 9, &kik);  // no piece
    EXPECT_EQ(kik, 0);
}

TEST_F(Standard, WebClearanceByWidthOrThickness)
{
    T_kj_comspec s{};
    s.webclr_sw[1] = 1;
    s.webwidth[1] = 200;
    s.webclr_wide1 = 15;
    s.webclr_narrow[1] = 10;
    s.webclr_step[1][0] = 250;  // 25 mm, then 16, then 9
    s.webclr_step[1][1] = 160;
    s.webclr_step[1][2] = 90;
    s.webclr_stepv[1][0] = 30;
    s.webclr_stepv[1][1] = 20;
    s.webclr_stepv[1][2] = 12;
    s.webclr_stepv[1][3] = 6;
    s.webwidth[0] = 300;
    s.webclr_wide0 = 8;
    s.webclr_narrow[0] = 4;
    fill(kj_comspec, inp_kanri, KJ_COMSPEC_MEMNO, {s});
    struct Case {
        int kind;
        double width, thick, clr;
    };
    const Case cases[] = {
        {1, 250, 0.005, 15},  // a thickness within 0.01 of 0 uses the width rule even with the switch set
        {1, 199.9995, 0.005, 15}, {1, 199.99, 0, 10},
        {1, 100, 16, 20},     // the first step at or below the thickness
        {1, 100, 15.9995, 20}, {1, 100, 15.99, 12}, {1, 100, 30, 30}, {1, 100, 5, 6},
        {0, 300, 12, 8},      // switch off: by width
        {0, 299, 12, 4},      {5, 300, 12, 0}, {-1, 300, 12, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.width << " " << c.thick);
        double clr = -1;
        qor_GetKataWebClr(c.kind, c.width, c.thick, &clr);
        EXPECT_EQ(clr, c.clr);
    }
}

}  // namespace

namespace {

TEST_F(Standard, RibThicknessByStepCodeAndThinnestRib)
{
    const double sizes[] = {6, 9, 12, 16, 19, 22};
    ASSERT_TRUE(plate_size.assign_zero(6));
    for (std::size_t i = 0; i < 6; ++i) plate_size[i] = sizes[i];
    n_plate = 6;
    T_kj_comspec s{};
    s.ribstep = 3;
    s.ribmax = 160;  // 16 mm
    s.ribstep1 = 3;
    s.ribmax1 = 160;
    s.ribsw1 = 2;
    s.ribstep2 = 1;
    s.ribmin2 = 100;  // 10 mm
    fill(kj_comspec, inp_kanri, KJ_COMSPEC_MEMNO, {s});
    struct Case {
        int kind;
        double t, rib;
    };
    const Case cases[] = {
        {0, 11, 12},  // step code 3 within the thickest plate: the next size
        {0, 16, 16},
        {0, 17, 16},  // the next size 19 is too thick: one size down
        {1, 17, 12},  // switch 2: two sizes down
        {7, 17, 16},  // any other kind follows the general rules
        {2, 13, 12},  // step code 1: one size below the next, 12
        {2, 8, 10},   // 6 is thinner than the thinnest rib: 10
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.t);
        double t = c.t;
        qor_GetUraribT(c.kind, &t);
        EXPECT_EQ(t, c.rib);
    }
    kj_comspec[0].ribmin2 = 0;  // no thinnest rib: nothing imposed
    double t = 8;
    qor_GetUraribT(2, &t);
    EXPECT_EQ(t, 6.0);
    kj_comspec[0].ribstep = 0;
    t = 10;
    qor_GetUraribT(0, &t);
    EXPECT_EQ(t, 12.0);
}

}  // namespace

namespace {

TEST_F(Standard, MemberStandardAsRelatedCode)
{
    zone();
    T_kj_bracelist b{};
    b.kcode = 101;
    b.kikaku[0] = 6;
    fill(kj_bracelist, inp_kanri, KJ_BRACELIST_MEMNO, {b});
    struct Case {
        int type, index, pos, filter, ret, kik;
    };
    const Case cases[] = {
        {0, 0, 0, -1, 1, 1},   // lower column: standard 5 relates to 1
        {0, 1, 0, -1, 1, 3},   // upper column: 6 relates to 3
        {1, 0, 0, -1, 1, 3},   // beam 0 at its start: 8 (the later record relates it to 3)
        {11, 0, 1, -1, 1, 4},  // the list entry alone at the end zone: 10 relates to 4
        {2, 0, 0, -1, 1, 3},   // brace list entry
        {0, 0, 0, 0, 1, 1},    // the filter equals the standard given (0)
        {0, 0, 0, 5, 0, 0},    // filter 5 against a given 0: left alone
        {0, 5, 0, -1, -1, 0},  // no such column
        {2, 3, 0, -1, -1, 0},  // no such brace list entry
        {9, 0, 0, -1, 0, 0},   // another type
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.index << " " << c.filter);
        int kik = 0;
        EXPECT_EQ(qor_bozai_kikaku(c.type, c.index, c.pos, &kik, c.filter, 0), c.ret);
        EXPECT_EQ(kik, c.kik);
    }
}

TEST_F(Standard, BraceRibStandardByCode)
{
    zone();
    T_kj_bracelist b{};
    b.kcode = 101;
    b.kikaku[0] = 6;  // relates to 3
    fill(kj_bracelist, inp_kanri, KJ_BRACELIST_MEMNO, {b});
    T_kj_comspec s{};
    fill(kj_comspec, inp_kanri, KJ_COMSPEC_MEMNO, {s});
    struct Case {
        int spec, own, cg, hp, jpos, kik;
    };
    const Case cases[] = {
        {12, 0, 0, 0, 0, 12},  // a standard of its own
        {46, 0, 0, 0, 0, 3},   // as the brace
        {48, 0, 0, 0, 0, 3},
        {47, 49, 0, 1, 0, 3},  // the brace list's 49 asks the crossing member: upper column, 6 -> 3
        {47, 49, 1, 0, 5, 3},   // beam 0 at joint position 0 (the start): 8 -> 3
        {47, 49, 1, 0, 15, 4},  // at joint position 1 (the end): 10 -> 4
        {49, 0, 9, 0, 0, 3},   // the crossing member answers nothing: the brace's related standard
        {47, 15, 0, 0, 0, 15}, // the brace list's own standard code
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.spec << " " << c.own << " " << c.cg << " " << c.jpos);
        kj_comspec[0].braceribkik = static_cast<std::int16_t>(c.spec);
        kj_bracelist[0].kikaku[1] = static_cast<std::int16_t>(c.own);
        EXPECT_EQ(qor_brace_ribkikaku(0, c.cg, c.hp, c.jpos), c.kik);
    }
}

}  // namespace
