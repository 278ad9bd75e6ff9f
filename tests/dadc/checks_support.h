// Fixture of the late adjustment checks: masters with a steel-kind registry,
// job arrays filled record by record, the message file, and the findings
// read back from ERROR_LOG.dadc.
#pragma once

#include "dadc/dad_checks.h"
#include "dadc/dad_work.h"
#include "libc/etc/dad_error.h"
#include "libc/etc/qor_etc.h"
#include "platform/reset.h"
#include "tests/dadc/dadc_support.h"
#include "tests/libc/ntb_support.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace checktest {

class Checks : public ::testing::Test {
protected:
    void SetUp() override
    {
        qor::reset_all();
        masters.load(registry());
        ntbtest::empty_tables();
        inp_kanri[KJ_DAD_ERRP_MEMNO].limit = 1000;
        dadtest::write_messages(masters.home(), texts());
        qor_error("INIT_ERROR_FILE", "ERROR_LOG.dadc", 0);
        dad_errwk.release();
        dad_ec = 0;
    }
    void TearDown() override { qor::reset_all(); }

    // Steel groups 1 to 9, each its own shape class (1 H, 2 box, 3 pipe, ...).
    static std::vector<T_kzm_touroku> registry()
    {
        std::vector<T_kzm_touroku> r = ntbtest::group_registry(9);
        for (int g = 1; g <= 9; ++g) r[static_cast<std::size_t>(g - 1)].kindType2 = static_cast<std::int16_t>(g);
        return r;
    }
    // Every message used here, as "E<n> <arguments>" so the list shows them.
    static std::map<int, std::pair<std::string, std::string>> texts()
    {
        std::map<int, std::pair<std::string, std::string>> m;
        const auto put = [&](int n, const std::string& args) { m[n] = {"E" + std::to_string(n) + args, "ERROR_E1"}; };
        for (int n : {674, 675, 430}) put(n, " %s");
        for (int n : {2, 12}) put(n, " %s %d");
        for (int n : {30, 248, 249, 148, 329, 431, 521, 522}) put(n, "");
        put(250, "%s");
        put(392, " %d");
        for (int n : {100, 200, 500, 501}) put(n, " %s %s %d %s");
        return m;
    }

    template <class T>
    void fill(QorRecords<T>& array, int memno, const std::vector<T>& recs)
    {
        ntbtest::fill(array, inp_kanri, memno, recs);
    }

    // The findings of the list, one line each: "E<n> <arguments> | <name>(<line>)".
    std::vector<std::string> findings()
    {
        qor_error("END_ERROR_FILE", "ERROR_LOG.dadc", 0);
        const std::string text = qortest::read_bytes(masters.job() + "ERROR_LOG.dadc");
        qor_error("INIT_ERROR_FILE", "ERROR_LOG.dadc", 0);
        std::vector<std::string> out;
        // Each listed line: "<number> <message> [ENO:n] ..."; the message starts at its "E<n>".
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t stop = text.find('\n', start);
            if (stop == std::string::npos) stop = text.size();
            const std::string line = text.substr(start, stop - start);
            start = stop + 1;
            const std::size_t eno = line.find(" [ENO:");
            const std::size_t msg = line.find(" E");
            if (eno == std::string::npos || msg == std::string::npos || msg >= eno) continue;
            out.push_back(line.substr(msg + 1, eno - msg - 1));
        }
        return out;
    }
    std::string raw_list() const { return qortest::read_bytes(masters.job() + "ERROR_LOG.dadc"); }

    ntbtest::Masters masters;
};

}  // namespace checktest
