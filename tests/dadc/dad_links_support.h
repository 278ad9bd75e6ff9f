// Fixtures of the per-member adjustment steps: a master folder with a
// steel-kind registry, job arrays filled record by record, the adjustment
// message file and the adjustment error list ERROR_LOG.dadc.
#pragma once

#include "dadc/dad_members.h"
#include "libc/etc/dad_error.h"
#include "libc/etc/qor_etc.h"
#include "platform/reset.h"
#include "tests/dadc/dadc_support.h"
#include "tests/libc/ntb_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dadtest {

// Registry numbers 1 to 10, each its own group; group 6 is a paired open
// section (shape class 4, two pieces), group 7 a box (shape class 2).
inline std::vector<T_kzm_touroku> member_registry()
{
    std::vector<T_kzm_touroku> r = ntbtest::group_registry(10);
    r[0].kindType2 = KZM_KJO_H;
    r[5].kindType2 = 4;
    r[5].groupFlag = 2;
    r[6].kindType2 = 2;
    return r;
}

class MemberTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qor::reset_all();
        job.load(member_registry());
        ntbtest::empty_tables();
        std::map<int, std::pair<std::string, std::string>> m;
        for (int n : {7, 107, 108, 166, 167, 178, 242, 317, 318, 319, 320, 321, 322, 335, 357, 378, 384, 390})
            m[n] = {"msg", "ERROR_E0"};
        m[7].first = "msg %s";
        for (int n : {107, 108, 357}) m[n].first = "msg %s %d";
        m[384].first = "msg %s";
        for (int n : {178, 390}) m[n].first = "msg %d";
        write_messages(job.home(), m);
        qor_error("INIT_ERROR_FILE", "ERROR_LOG.dadc", 0);
        inp_kanri[KJ_DAD_ERRP_MEMNO].limit = 100;
        dad_errwk.release();
        dad_ec = 0;
    }
    void TearDown() override { qor::reset_all(); }

    template <class T>
    static void fill(QorRecords<T>& array, int memno, const std::vector<T>& recs)
    {
        ntbtest::fill(array, inp_kanri, memno, recs);
        inp_kanri[static_cast<std::size_t>(memno)].limit = 100;
    }
    // The error list as written so far, closed first.
    std::string error_list()
    {
        qor_error("END_ERROR_FILE", "ERROR_LOG.dadc", 0);
        return qortest::read_bytes(job.job() + "ERROR_LOG.dadc");
    }
    // How often finding n was listed.
    int count(const std::string& list, int n)
    {
        const std::string key = "[ENO:" + std::to_string(n) + "]";
        int c = 0;
        for (std::size_t p = list.find(key); p != std::string::npos; p = list.find(key, p + 1)) ++c;
        return c;
    }

    ntbtest::Masters job;
};

}  // namespace dadtest
