// The column whose section a panel zone takes.
#include "platform/reset.h"
#include "tests/libc/ntb_support.h"

namespace {

class PzColumn : public ::testing::Test {
protected:
    void SetUp() override
    {
        qor::reset_all();
        std::vector<T_kzm_touroku> reg = ntbtest::group_registry(10);
        reg[0].kindType2 = KZM_KJO_H;
        reg[1].kindType2 = KZM_KJO_COLM;
        job.load(reg);
        ntbtest::empty_tables();
    }
    void TearDown() override { qor::reset_all(); }

    // Column 0 above column 1, each with its own list entry (code, t1, t2 in mm).
    void columns(int ucode, double ut1, double ut2, int dcode, double dt1, double dt2)
    {
        std::vector<T_kj_hashirah> cols(2);
        std::vector<T_kj_hashiralist> lists(2);
        const double t[2][2] = {{ut1, ut2}, {dt1, dt2}};
        const int code[2] = {ucode, dcode};
        for (int i = 0; i < 2; ++i) {
            cols[static_cast<std::size_t>(i)].clistp = static_cast<std::int16_t>(i);
            T_kj_hashiralist& l = lists[static_cast<std::size_t>(i)];
            l.kcode = static_cast<std::int16_t>(code[i]);
            l.size[0][0] = l.size[0][1] = 300;
            l.size[0][2] = t[i][0];
            l.size[0][3] = t[i][1];
        }
        ntbtest::fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, cols);
        ntbtest::fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO, lists);
    }
    static int chosen(int u, int d)
    {
        int c = 99;
        buh_colm_pzcolmUS(u, d, &c);
        return c;
    }

    ntbtest::Masters job;
};

TEST_F(PzColumn, TheUpperColumnUnlessItIsThinnerByMoreThanTheTolerance)
{
    columns(101, 19, 16, 101, 19.05, 12);  // 19 against 19.05: within 0.1
    EXPECT_EQ(chosen(0, 1), 0);
    columns(101, 16, 12, 101, 19, 12);
    EXPECT_EQ(chosen(0, 1), 1);
    columns(101, 12, 19, 101, 16, 12);  // the second thickness governs the upper column
    EXPECT_EQ(chosen(0, 1), 0);
}

TEST_F(PzColumn, ColumnsOfDifferentFormsKeepTheLowerOne)
{
    columns(101, 25, 25, 201, 12, 12);  // an H column over a box
    EXPECT_EQ(chosen(0, 1), 1);
}

TEST_F(PzColumn, AMissingColumnGivesTheOther)
{
    columns(101, 19, 16, 101, 19, 16);
    EXPECT_EQ(chosen(-1, 1), 1);
    EXPECT_EQ(chosen(0, -1), 0);
    qortest::CaptureStdout out;
    EXPECT_EQ(chosen(-1, -1), -1);
    EXPECT_NE(out.finish().find("buh_colm_pzcolmUS: PG ERROR"), std::string::npos);
}

}  // namespace
