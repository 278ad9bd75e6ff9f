// Bracket pieces merged through a column and the axes of a beam end.
#include "libc/etc/qor_etc.h"
#include "libc/ntb/qor_ntb_brace.h"

#include "tests/libc/ntb_support.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using ntbtest::fill;

class Bracket : public ::testing::Test {
protected:
    void SetUp() override
    {
        job.load(ntbtest::group_registry(12));
        ntbtest::empty_tables();
        // Beam 0 ends at x = 5000 where beam 1 starts, both along +x; beam 0
        // runs on through the column into beam 1. Type 2 lists: the end slot
        // of beam 0 is 2, the start slot of beam 1 is 0.
        a.glist = 0;
        a.cntz[3][0] = 5000;
        a.buzaiz[1][0][0] = 1;
        a.etorif[2] = 3;
        a.etorif[3] = 1;
        a.thrutype[1] = 1;
        a.thrupse[1] = 0;
        b.glist = 1;
        b.cntz[0][0] = 5000;
        b.buzaiz[0][0][0] = 1;
        b.storif[2] = 3;
        b.storif[3] = 0;
        b.thrutype[0] = 1;
        b.thrupse[0] = 1;
        la.type = lb.type = 2;
        section(la, 2, 150, 2000, 4000);
        section(lb, 0, 150, 2000, 4000);
    }
    static void section(T_kj_harilist& l, int pos, int tf, int b, int h)
    {
        l.su[pos].s[0] = static_cast<std::int16_t>(h);
        l.su[pos].s[1] = static_cast<std::int16_t>(b);
        l.su[pos].s[3] = static_cast<std::int16_t>(tf);
    }
    void store()
    {
        fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, {a, b});
        fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {la, lb});
    }
    int info(int hari, int se)
    {
        return qor_bracket_IttaiInfo(&type, &pfp, &pse, &uh, &ul, &un, hari, se);
    }
    ntbtest::Masters job;
    T_kj_harih a{}, b{};
    T_kj_harilist la{}, lb{};
    int type = -9, pfp = -9, pse = -9, uh = -9, ul = -9, un = -9;
};

TEST_F(Bracket, EqualPiecesReportTheSmallerBeamWithTheAskedList)
{
    store();
    EXPECT_EQ(info(1, 0), 1);
    EXPECT_EQ(pfp, 0);
    EXPECT_EQ(pse, 1);
    EXPECT_EQ(uh, 0);  // the smaller index
    EXPECT_EQ(ul, 1);  // the asked piece's list and slot
    EXPECT_EQ(un, 0);
    EXPECT_EQ(info(0, 1), 1);
    EXPECT_EQ(uh, 0);
    EXPECT_EQ(ul, 0);
    EXPECT_EQ(un, 2);
}

TEST_F(Bracket, TheHeavierPieceIsUsed)
{
    section(lb, 0, 190, 2000, 4000);  // thicker flange
    store();
    EXPECT_EQ(info(0, 1), 1);
    EXPECT_EQ(uh, 1);
    EXPECT_EQ(ul, 1);
    EXPECT_EQ(un, 0);
    int el, ep, ec, cl, cp, cc;
    EXPECT_EQ(qor_bracket_IttaiLCR(&el, &ep, &ec, &cl, &cp, &cc, 0, 0, 1), 1);
    EXPECT_EQ(el, 1);
    EXPECT_EQ(ep, 0);
    EXPECT_EQ(ec, 0);  // the partner's start
    EXPECT_EQ(cl, 0);
    EXPECT_EQ(cp, 1);  // centre slot of a type 2 list
    EXPECT_EQ(cc, 1);
    section(lb, 0, 150, 2100, 4000);  // same flange, wider
    store();
    EXPECT_EQ(info(0, 1), 1);
    EXPECT_EQ(uh, 1);
}

TEST_F(Bracket, PiecesThatDoNotMerge)
{
    section(lb, 0, 150, 2000, 3500);  // another depth
    store();
    EXPECT_EQ(info(0, 1), 11);
    EXPECT_EQ(uh, 0);
    EXPECT_EQ(un, 2);
    section(lb, 0, 150, 2000, 4000);
    b.cntz[0][1] = 0.001;  // ends apart
    store();
    EXPECT_EQ(info(0, 1), 11);
    b.cntz[0][1] = 0;
    a.etorif[3] = -1;  // no partner
    store();
    EXPECT_EQ(info(0, 1), 21);
    EXPECT_EQ(pse, -1);
    int el, ep, ec, cl, cp, cc;
    EXPECT_EQ(qor_bracket_IttaiLCR(&el, &ep, &ec, &cl, &cp, &cc, 0, 0, 1), 0);
    EXPECT_EQ(ep, 2);
    EXPECT_EQ(ec, 2);
    EXPECT_EQ(info(-1, 0), -1);
    EXPECT_EQ(type, 0);
    EXPECT_EQ(uh, -1);
    EXPECT_EQ(info(0, 2), -1);
    a.glist = -1;
    a.etorif[3] = 1;
    store();
    EXPECT_EQ(info(0, 1), -2);
    EXPECT_EQ(pfp, 1);
    a.glist = 0;
    a.etorif[3] = 7;  // a partner beyond the beams
    store();
    EXPECT_EQ(info(0, 1), -2);
}

TEST_F(Bracket, EndAxesPointIntoTheBeam)
{
    for (int e = 0; e < 2; ++e) {
        a.buzaiz[e][0][0] = 1;
        a.buzaiz[e][1][1] = 1;
        a.buzaiz[e][2][2] = 1;
    }
    store();
    double u[3], v[3], w[3];
    EXPECT_EQ(qor_brazahyokei(0, 0, u, v, w), 0);
    EXPECT_EQ(u[0], 1.0);
    EXPECT_EQ(v[1], 1.0);
    EXPECT_EQ(qor_brazahyokei(0, 1, u, v, w), 0);
    EXPECT_EQ(u[0], -1.0);
    EXPECT_EQ(v[1], -1.0);
    EXPECT_EQ(w[2], 1.0);
    qor_bit('1', &a.buzaiflg[0], 5);  // used sideways: w turns instead of v
    store();
    qor_brazahyokei(0, 1, u, v, w);
    EXPECT_EQ(v[1], 1.0);
    EXPECT_EQ(w[2], -1.0);
    EXPECT_EQ(qor_brazahyokei(-1, 0, u, v, w), 0);
    EXPECT_EQ(u[0], 0.0);
    int kinds[2];
    double gaps[2], angles[2];
    qor_brazahyokei_gaps(12, kinds, gaps, angles);
    EXPECT_EQ(kinds[0], 's');
    EXPECT_EQ(kinds[1], 't');
}

}  // namespace
