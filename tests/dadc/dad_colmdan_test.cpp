// The plan outline of a column for the face alignment of beam ends.
#include "dadc/dad_harizure.h"

#include "inc/qor_inp.h"
#include "libc/ntb/qor_ntb_joints.h"
#include "platform/reset.h"
#include "tests/libc/ntb_support.h"

#include <gtest/gtest.h>

#include <numbers>
#include <vector>

namespace {

using ntbtest::fill;

class ColmDan : public ::testing::Test {
protected:
    void SetUp() override
    {
        qor::reset_all();
        std::vector<T_kzm_touroku> r = ntbtest::group_registry(45);
        r[1].kindType2 = KZM_KJO_COLM;
        job.load(r);
        ntbtest::empty_tables();
    }
    void TearDown() override { qor::reset_all(); }
    ntbtest::Masters job;
};

TEST_F(ColmDan, SteelOutlineTurnedAndMovedAndAnSrcColumnWithoutOutline)
{
    // A 300 x 200 box column turned a quarter and moved by (1000, 2000).
    T_kj_hashiralist box{};
    box.kcode = 201;
    box.size[0][0] = 300;
    box.size[0][1] = 200;
    box.size[0][2] = 9;
    fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO, {box});
    T_kj_hashirah c{};
    c.zure[0] = 1000;
    c.zure[1] = 2000;
    c.kaiten2 = std::numbers::pi / 2;
    c.jlist[0] = c.jlist[1] = -1;
    T_kj_hashirah src = c;  // its list entry is missing: no concrete outline
    src.SRC = 'C';
    src.clistp = 5;
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {c, src});
    double txy[KZDAN_POINT_MAX][2] = {};
    int n = -1;
    EXPECT_EQ(dad_colmdan(0, &n, txy), 0);
    ASSERT_EQ(n, 5);
    EXPECT_NEAR(txy[0][0], 1000 - 150, 1e-9);
    EXPECT_NEAR(txy[0][1], 2000 + 100, 1e-9);
    EXPECT_EQ(dad_colmdan(1, &n, txy), 1);
    EXPECT_EQ(n, 0);
}

}  // namespace
