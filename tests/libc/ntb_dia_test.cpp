// Diaphragm projections of a column's sides.
#include "libc/ntb/qor_ntb_dia.h"

#include "tests/libc/ntb_support.h"

#include <gtest/gtest.h>

namespace {

using ntbtest::fill;

TEST(DiaProjection, FromTheInputColumnSideBySide)
{
    ntbtest::empty_tables();
    T_kj_inphashira in = T_kj_inphashira::fresh();
    in.diade[0] = 25;
    in.diade[1] = 0;   // the job default
    in.diade[2] = -5;  // negative reads as none
    in.diade[3] = 40;
    fill(kj_inphashira, inp_kanri, KJ_INPHASHIRA_MEMNO, {in});
    T_kj_hashirah c{};
    c.inphaship = 0;
    T_kj_hashirah orphan{};
    orphan.inphaship = -1;
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {c, orphan});
    struct Case {
        int mode, member, side, ret;
        double deha;
    } cases[] = {
        {0, 0, 0, 0, 25}, {0, 0, 1, 0, 0}, {0, 0, 2, 0, 0}, {0, 0, 3, 0, 40},
        {0, 0, -1, 0, 0},   // the whole column: only the job default, not available
        {0, 1, 0, 0, 0},    // no input column
        {0, 5, 0, -1, 0},   // no column
        {0, -1, 0, -1, 0},  // none
        {0, 0, 4, -1, 0},   // no such side
        {1, 0, 0, 1, 0},    // beam ends are not answered here
    };
    for (const Case& k : cases) {
        double deha = 99;
        EXPECT_EQ(qor_diadehaba2(k.mode, k.member, -1, k.side, &deha), k.ret) << k.mode << " " << k.member << " " << k.side;
        EXPECT_EQ(deha, k.deha) << k.mode << " " << k.member << " " << k.side;
    }
}

}  // namespace
