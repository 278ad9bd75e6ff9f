// Progress reports of the structure adjustment: the progress program's
// command lines and the window messages.
#include "tests/dadc/dadc_support.h"
#include "tests/support/test_support.h"

#include <filesystem>

namespace {

using dadtest::Message;
using dadtest::RecordingWindow;

class DadProgress : public ::testing::Test {
protected:
    void SetUp() override { qor::reset_all(); }
    void TearDown() override { qor::reset_all(); }
    qortest::TempDir dir;
    qortest::EnvGuard tool{"QOR_TOOL", dir.path() + "tool/"};
};

TEST_F(DadProgress, WindowMessagesByStepAndTotal)
{
    struct Case {
        int step, total;
        std::vector<Message> sent;
    } cases[] = {
        {0, 30, {{QOR_WM_USER + 1, 0, 30 * 65536, ""}}},
        {3, 15, {{QOR_WM_USER + 1, 0, 15 * 65536 + 3, ""}}},
        {4, -1, {{QOR_WM_USER + 2, 4, 0, ""}}},
        {5, 0, {{QOR_WM_USER + 4, 5, 0, ""}}},
        {0, 0, {{QOR_WM_APP + 5, 0, 0, ""}}},
        {-1, 30, {}},
        {-2, 0, {}},
    };
    for (const Case& c : cases) {
        RecordingWindow w;
        EXPECT_EQ(dad_ProgressSend(1, c.step, c.total, 1, &w), 0);
        EXPECT_EQ(w.messages, c.sent) << c.step << " " << c.total;
    }
    // No window, or another mode: nothing.
    EXPECT_EQ(dad_ProgressSend(1, 4, -1, 0, nullptr), 0);
    RecordingWindow w;
    EXPECT_EQ(dad_ProgressSend(2, 4, -1, 0, &w), 0);
    EXPECT_TRUE(w.messages.empty());
}

TEST_F(DadProgress, ProgressProgramGetsStepTotalAndSub)
{
    std::filesystem::create_directories(dir.path() + "tool");
    const std::string prog = dir.path() + "tool/MoxProgressSlotSendPrg";
    qortest::write_bytes(prog, "#!/bin/sh\necho \"$@\" >> \"" + dir.path() + "calls.txt\"\n");
    std::filesystem::permissions(prog, std::filesystem::perms::owner_all);
    RecordingWindow w;
    EXPECT_EQ(dad_ProgressSend(0, 0, 15, 0, &w), 0);
    EXPECT_EQ(dad_ProgressSend(0, 4, -1, 0, &w), 0);
    EXPECT_EQ(dad_ProgressSend(0, 0, 0, 0, &w), 0);
    EXPECT_EQ(dad_ProgressSend(0, 3, -1, 1, &w), 0);
    EXPECT_EQ(dad_ProgressSend(0, -1, -1, 0, &w), 0);  // a negative step still starts the program
    EXPECT_EQ(qortest::read_bytes(dir.path() + "calls.txt"), "0 15\n4\n0 0\n3 sub\n-1\n");
    EXPECT_TRUE(w.messages.empty());
}

TEST_F(DadProgress, MissingProgressProgramCostsOneLogLinePerReport)
{
    qortest::CaptureStdout out;
    EXPECT_EQ(dad_ProgressSend(0, 4, -1, 0, nullptr), 0);
    EXPECT_EQ(dad_ProgressSend(0, 0, 0, 1, nullptr), 0);
    const std::string log = out.finish();
    const std::string prog = dir.path() + "tool/MoxProgressSlotSendPrg";
    EXPECT_NE(log.find("[" + prog + " 4]の実行に失敗しました [ｿｰｽ:"), std::string::npos) << dadtest::utf8(log);
    EXPECT_NE(log.find("[" + prog + " 0 0 sub]の実行に失敗しました"), std::string::npos);
}

}  // namespace
