// The structure adjustment and the engine over the generated small job: the
// passes that are built run on real job data end to end (under the sanitizer
// build this is where their records meet each other), the run ends with a
// success or the error result, and the job's files stay readable.
#include "dadc/dad_adjust.h"
#include "dadc/qor_engine.h"
#include "inc/qor_inp.h"
#include "inc/qor_kanri.h"
#include "libc/etc/qor_etc.h"
#include "libc/fil/qor_fil.h"
#include "platform/env.h"
#include "platform/reset.h"
#include "tests/support/test_support.h"
#include "tools/jobgen/jobgen.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

const std::string kSource = QOR_SOURCE_DIR "/";

class SmallJobAdjust : public ::testing::Test {
protected:
    qortest::EnvGuard home_{"QOR_HOME", std::nullopt}, master_{"QOR_MASTER", std::nullopt},
        root_{"QOR_MASTER_ROOT", std::nullopt}, system_{"QOR_SYSTEM", std::nullopt},
        wkinp_{"QOR_WKINP", std::nullopt}, auto_{"QOR_AUTO_MODE", "1"}, tool_{"QOR_TOOL", std::nullopt};
    qortest::TempDir dir_;
    std::string job_;

    void SetUp() override
    {
        std::string err;
        const std::string out = dir_.path() + "out/";
        ASSERT_EQ(jobgen::run(kSource + "data/jobs/small/job.ini", out, "", err), 0) << err;
        job_ = out + "job/small/";
        qor::env::set("QOR_HOME", out + "system/");
        qor::env::set("QOR_MASTER", out + "master/");
        qor::env::set("QOR_MASTER_ROOT", out);
        qor::env::set("QOR_SYSTEM", out + "system/");
        qor::env::set("QOR_WKINP", job_);
        qor::env::set("QOR_TOOL", dir_.path() + "tool/");  // no progress program: each report is logged
        qor::reset_all();
        qor_initworkpath();
    }
    void TearDown() override { qor::reset_all(); }
};

TEST_F(SmallJobAdjust, ConsoleAdjustmentRunsTheBuiltPassesAndReleasesEverything)
{
    qortest::CaptureStdout out;
    const int r = dad_AdjustData(0, 0, nullptr);
    const std::string log = out.finish();
    if (std::getenv("QOR_SHOW_LOG")) std::fprintf(stderr, "%s\n", log.c_str());
    EXPECT_TRUE(r == 0 || r == 2) << r;
    // The run writes its error points and releases the job's arrays.
    EXPECT_TRUE(inp_kanri.empty());
    EXPECT_TRUE(std::filesystem::exists(job_ + "ERROR_LOG.dadc") || r == 0);
}

TEST_F(SmallJobAdjust, EngineRunsModeZeroOverTheJob)
{
    qortest::CaptureStdout out;
    const int r = QorEngineExecute(0, nullptr, 0);
    out.finish();
    EXPECT_TRUE(r == 0 || r == 2) << r;
}

}  // namespace
