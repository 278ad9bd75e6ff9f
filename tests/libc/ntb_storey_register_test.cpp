// Storey registration from node levels, and the adjustment findings it
// raises: message file lookup, list line, work-list entry, stop flag.
#include "libc/etc/dad_error.h"
#include "libc/etc/qor_etc.h"
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_names.h"

#include "tests/libc/ntb_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using ntbtest::has;

class StoreyRegister : public ::testing::Test {
protected:
    void SetUp() override
    {
        job.load(ntbtest::group_registry(4));
        ntbtest::empty_tables();
        inp_kanri[KJ_INPKAI_MEMNO].limit = 3;
        inp_kanri[KJ_DAD_ERRP_MEMNO].limit = 2;
        std::filesystem::create_directories(job.home() + "Ini");
        qortest::write_bytes(ini(),
                             "[Common]\r\nSecCnt=1\r\nKeyCnt=100\r\n[Msg_0000]\r\n"
                             "Key_02_002_Msg=%sが登録数の上限(%d)を越えました\r\nKey_02_002_Level=ERROR_E0\r\n"
                             "Key_05_005_Msg=%d本\r\nKey_05_005_Level=WARNING_W1\r\n"
                             "Key_06_006_Msg=\r\n"
                             "[Msg_0004]\r\nKey_52_452_Msg=%d/%d\r\nKey_52_452_Level=odd\r\n");
        qor_initworkpath();
        qor_error("INIT_ERROR_FILE", "ERROR_LOG.dadc", 0);
    }
    void TearDown() override { qor_error("END_ERROR_FILE", "", 0); }
    std::string ini() const { return job.home() + "Ini/qorAdjustErrMessage.ini"; }
    std::string list() const { return qortest::read_bytes(job.job() + "ERROR_LOG.dadc"); }
    ntbtest::Masters job;
};

TEST_F(StoreyRegister, MessagesByNumberAndTheirLevels)
{
    char text[256];
    int level = 0;
    EXPECT_EQ(dad_GetErrMessage(2, text, &level), 0);
    EXPECT_STREQ(text, "%sが登録数の上限(%d)を越えました [ENO:2]");
    EXPECT_EQ(level, QOR_ERR_E0);
    EXPECT_EQ(dad_GetErrMessage(452, text, &level), 0);
    EXPECT_STREQ(text, "%d/%d [ENO:452]");
    EXPECT_EQ(level, QOR_ERR_W0);
    // A missing key reads "NotFind"; an empty one is a failure.
    EXPECT_EQ(dad_GetErrMessage(7, text, &level), 0);
    EXPECT_STREQ(text, "NotFind [ENO:7]");
    EXPECT_EQ(dad_GetErrMessage(6, text, &level), 1);
    EXPECT_TRUE(has(text, "[Msg_0000]-[Key_06_006_Msg]"));
    qortest::write_bytes(ini(), "[Common]\r\nSecCnt=1\r\nKeyCnt=x\r\n");
    EXPECT_EQ(dad_GetErrMessage(2, text, &level), 1);
    EXPECT_TRUE(has(text, "[Common]-[KeyCnt]"));
    std::filesystem::remove(ini());
    EXPECT_EQ(dad_GetErrMessage(2, text, &level), 1);
    EXPECT_TRUE(has(text, "[Common]-[SecCnt]"));
    EXPECT_EQ(level, QOR_ERR_W0);
}

TEST_F(StoreyRegister, FindingsAreListedAndRemembered)
{
    EXPECT_EQ(dad_Error_Printf(5, 1, 7, "dad_ComAll", 90, 3), 0);
    // A conversion that does not match its argument is written as it stands.
    EXPECT_EQ(dad_Error_Printf(5, 0, 2, "dad_ComAll", 91, "x"), 1);
    dad_error_suppress = 1;
    EXPECT_EQ(dad_Error_Printf(5, 0, 3, "dad_ComAll", 92, 4), -1);
    dad_error_suppress = 0;
    // Beyond the limit of entry 182 the line is listed without an entry.
    EXPECT_EQ(dad_Error_Printf(5, 0, 4, "dad_ComAll", 93, 5), 2);
    const std::string text = list();
    EXPECT_TRUE(has(text, "   1 3本 [ENO:5] [Ｗ１**]:dad_ComAll(90)\n")) << text;
    EXPECT_TRUE(has(text, "   2 %d本 [ENO:5]")) << text;
    EXPECT_TRUE(has(text, "   3 5本")) << text;
    ASSERT_EQ(dad_ec, 2);
    EXPECT_EQ(dad_errwk[0].no, 0);
    EXPECT_EQ(dad_errwk[0].syu, 1);
    EXPECT_EQ(dad_errwk[0].point, 7);
    EXPECT_EQ(dad_errwk[0].msgno, 5);
    EXPECT_EQ(dad_errwk[1].no, 1);
}

TEST_F(StoreyRegister, StoreysFromNodeLevels)
{
    ASSERT_TRUE(AddInpKai(2500, 2500, 3));
    ASSERT_EQ(inp_kanri[KJ_INPKAI_MEMNO].yuk, 1);
    const T_kj_inpkai& k = kj_inpkai[0];
    EXPECT_EQ(k.line[0][0], 0.0);
    EXPECT_EQ(k.line[0][1], 2500.0);
    EXPECT_EQ(k.line[1][0], 1000.0);
    EXPECT_EQ(k.line[1][1], 2500.0);
    EXPECT_EQ(k.zoku, 3);
    // The group's upper level is a second storey; a level already held is not.
    EXPECT_TRUE(AddInpKai(2500, 2800, 4));
    EXPECT_TRUE(AddInpKai(2500, 2500.05, 3));
    EXPECT_TRUE(AddInpKai(2800, 2800, 3));
    ASSERT_EQ(inp_kanri[KJ_INPKAI_MEMNO].yuk, 2);
    EXPECT_EQ(kj_inpkai[1].line[0][1], 2800.0);
    EXPECT_EQ(kj_inpkai[1].zoku, 4);
    EXPECT_TRUE(AddInpKai(3000, 3000, 3));
    EXPECT_EQ(dad_ec, 0);
}

TEST_F(StoreyRegister, AFullStoreyArrayRaisesErrorTwo)
{
    for (int mode : {0, 1}) {
        inp_kanri[KJ_INPKAI_MEMNO].limit = 1;
        inp_kanri[KJ_INPKAI_MEMNO].yuk = 0;
        dad_ec = 0;
        dad_limit_stop = 0;
        dad_limit_stop_mode = mode;
        ASSERT_TRUE(AddInpKai(0, 0, 3));
        EXPECT_FALSE(AddInpKai(4000, 4000, 3));
        EXPECT_EQ(inp_kanri[KJ_INPKAI_MEMNO].yuk, 1);
        EXPECT_EQ(dad_limit_stop, mode);
        ASSERT_EQ(dad_ec, 1);
        EXPECT_EQ(dad_errwk[0].msgno, 2);
        EXPECT_EQ(dad_errwk[0].syu, -1);
        EXPECT_EQ(dad_errwk[0].point, -1);
    }
    EXPECT_TRUE(has(list(), "節点変換階通り登録が登録数の上限(1)を越えました [ENO:2] [Ｅ０**]:AddInpKai(36)"));
}

}  // namespace
