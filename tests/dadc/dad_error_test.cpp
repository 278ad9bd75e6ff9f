// Findings of the adjustment: warnings left out of the list, the line
// number an entry carries, and the order of the findings of one member.
#include "libc/etc/dad_error.h"
#include "tests/dadc/dadc_support.h"
#include "tests/support/test_support.h"

namespace {

class DadFindings : public dadtest::JobTest {
protected:
    void SetUp() override
    {
        JobTest::SetUp();
        job.entry(KJ_DAD_ERRP_FILNO, 10, 0, 10);
        load();
        messages({{7, {"limit %s", "ERROR_E0"}}, {101, {"note %d", "WARNING_W1"}}});
        qor_error("INIT_ERROR_FILE", "ERROR_LOG.dadc", 0);
        dad_errwk.release();
        dad_ec = 0;
    }
};

TEST_F(DadFindings, WarningsLeftOutOfTheListCarryTheLastLineWritten)
{
    qortest::EnvGuard kozo("QOR_KOZO", "1");
    EXPECT_EQ(dad_Error_Printf(101, 1, 0, "p", 1, 5), -1);  // no line yet
    EXPECT_EQ(dad_Error_Printf(7, 1, 0, "p", 2, "kj_kousa"), 0);
    EXPECT_EQ(dad_Error_Printf(101, 1, 0, "p", 3, 6), 0);
    ASSERT_EQ(dad_ec, 3);
    EXPECT_EQ(dad_errwk[0].no, -1);
    EXPECT_EQ(dad_errwk[2].no, 0);
    qor_error("END_ERROR_FILE", "ERROR_LOG.dadc", 0);
    const std::string list = error_list();
    EXPECT_NE(list.find("limit kj_kousa [ENO:7]"), std::string::npos) << dadtest::utf8(list);
    EXPECT_EQ(list.find("ENO:101"), std::string::npos);
}

TEST_F(DadFindings, FindingsOfOneMemberKeepTheOrderTheyWereRaisedIn)
{
    dad_Error_Printf(101, 1, 4, "p", 1, 1);
    dad_Error_Printf(101, 0, 2, "p", 2, 2);
    dad_Error_Printf(7, 1, 4, "p", 3, "x");
    dad_Error_Printf(101, -1, -1, "p", 4, 4);
    dad_Error_Sort();
    std::vector<std::pair<int, int>> order;
    for (int i = 0; i < dad_ec; ++i) {
        const T_dad_errwk& e = dad_errwk[static_cast<std::size_t>(i)];
        order.emplace_back(e.syu, e.no);
    }
    EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{-1, 3}, {0, 1}, {1, 0}, {1, 2}}));
}

}  // namespace
