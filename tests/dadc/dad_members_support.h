// Fixture of the per-member adjustment checks: the steel-kind registry for
// the section lookups, job arrays filled record by record, the adjustment
// message file with every number the checks raise, and the error list
// ERROR_LOG.dadc read back.
#pragma once

#include "dadc/dad_members.h"
#include "dadc/dad_work.h"
#include "libc/etc/dad_error.h"
#include "libc/etc/qor_etc.h"
#include "platform/reset.h"
#include "tests/libc/ntb_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace dadmem {

using ntbtest::fill;

class Members : public ::testing::Test {
protected:
    void SetUp() override
    {
        qor::reset_all();
        std::vector<T_kzm_touroku> reg = ntbtest::group_registry(40);
        reg[0].kindType2 = KZM_KJO_H;  // group 1: H sections
        reg[3].kindType2 = 4;           // group 4: web at one side
        job.load(reg);
        ntbtest::empty_tables();
        inp_kanri[static_cast<std::size_t>(KJ_DAD_ERRP_MEMNO)].limit = 100;
        std::string ini = "[Common]\r\nSecCnt=1\r\nKeyCnt=100\r\n";
        int section = -1;
        for (int n : {102, 166, 167, 178, 188, 217, 239, 242, 243, 244, 245, 246, 251, 252, 253, 254, 255, 256, 359, 362, 384, 386, 387, 388}) {
            char line[96];
            if (n / 100 != section) {
                section = n / 100;
                std::snprintf(line, sizeof line, "[Msg_%04d]\r\n", section);
                ini += line;
            }
            std::snprintf(line, sizeof line, "Key_%02d_%03d_Msg=E%d\r\nKey_%02d_%03d_Level=ERROR_E0\r\n", n % 100, n,
                          n, n % 100, n);
            ini += line;
        }
        std::filesystem::create_directories(job.home() + "Ini");
        qortest::write_bytes(job.home() + "Ini/qorAdjustErrMessage.ini", ini);
        qor_error("INIT_ERROR_FILE", "ERROR_LOG.dadc", 0);
        dad_errwk.release();
        dad_ec = 0;
    }
    void TearDown() override { qor::reset_all(); }

    // The findings raised so far as "number name(line)" in order, from the work list and the error list.
    std::vector<std::string> findings()
    {
        qor_error("END_ERROR_FILE", "ERROR_LOG.dadc", 0);
        const std::string text = qortest::read_bytes(job.job() + "ERROR_LOG.dadc");
        std::vector<std::string> out;
        std::size_t pos = 0;
        while ((pos = text.find("[ENO:", pos)) != std::string::npos) {
            const std::size_t end = text.find(']', pos);
            const std::size_t eol = text.find('\n', pos);
            std::string where;
            const std::size_t open = text.rfind(':', eol);
            if (open != std::string::npos && open > pos) where = text.substr(open + 1, eol - open - 1);
            while (!where.empty() && (where.back() == '\r' || where.back() == '\n')) where.pop_back();
            out.push_back(text.substr(pos + 5, end - pos - 5) + (where.empty() ? "" : " " + where));
            pos = end;
        }
        qor_error("INIT_ERROR_FILE", "ERROR_LOG.dadc", 0);
        return out;
    }

    ntbtest::Masters job;
};

}  // namespace dadmem
