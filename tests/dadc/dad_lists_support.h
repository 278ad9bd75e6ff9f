// Shared pieces of the list-step tests: a job whose arrays are filled by
// hand, a message file that shows every argument of the findings, and the
// findings read back from ERROR_LOG.dadc.
#pragma once

#include "dadc/dad_lists.h"
#include "inc/qor_mas.h"
#include "libc/etc/dad_error.h"
#include "tests/dadc/dadc_support.h"
#include "tests/libc/ntb_support.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace dadtest {

// A double field of a record whose doubles lie on 4-byte boundaries, read by
// value (a reference to it would be misaligned).
inline double value(double v) { return v; }

class ListTest : public JobTest {
protected:
    void SetUp() override
    {
        JobTest::SetUp();
        job.entry(KJ_DAD_ERRP_FILNO, 200, 0, 200);
        load();
        if (mas_kanri.size() < 100) {
            ASSERT_TRUE(mas_kanri.assign_zero(100));
        }
        std::map<int, std::pair<std::string, std::string>> m;
        for (const auto& [n, f] : formats) m[n] = {"E" + std::to_string(n) + " " + f, "ERROR_E0"};
        messages(m);
        qor_error("INIT_ERROR_FILE", "ERROR_LOG.dadc", 0);
        dad_errwk.release();
        dad_ec = 0;
    }
    // Storeys 1F, 2F, ... (n of them).
    static void storeys(int n)
    {
        std::vector<T_kj_kihtouri> v;
        for (int i = 1; i <= n; ++i) {
            T_kj_kihtouri t{};
            ntbtest::put_field(t.tname, (std::to_string(i) + "F").c_str());
            v.push_back(t);
        }
        ntbtest::fill(kj_kihtouriz, inp_kanri, KJ_KIHTOURIZ_MEMNO, v);
    }
    // The lines of the error list that carry finding n, without the fixed head.
    std::vector<std::string> found(int n)
    {
        if (!closed_) {
            qor_error("END_ERROR_FILE", "ERROR_LOG.dadc", 0);
            closed_ = true;
            list_ = error_list();
        }
        std::vector<std::string> lines;
        const std::string tag = "E" + std::to_string(n) + " ";  // the message text starts after it
        std::size_t pos = 0;
        while ((pos = list_.find(tag, pos)) != std::string::npos) {
            const std::size_t end = list_.find(" [ENO:", pos);
            lines.push_back(list_.substr(pos + tag.size(), end - pos - tag.size()));
            pos = end;
        }
        return lines;
    }

    // The arguments of each finding, one conversion each.
    static inline const std::map<int, std::string> formats = {
        {19, "%s|%d|%d|%s|%s|%s|%s"}, {20, "%s|%d|%d"}, {28, ""}, {29, ""}, {31, "%s|%s|%s|%s"},
        {33, "%s|%s"}, {36, "%d|%s|%s|%s|%s"}, {37, "%s"}, {54, "%s"}, {103, "%d|%s|%s|%s"}, {104, "%d"},
        {149, "%s|%s|%s|%s|%s|%s"}, {150, "%s|%s|%s|%s|%s|%s"}, {151, "%s"}, {152, "%s"}, {153, "%s|%s|%s"},
        {154, "%s|%s|%s|%s|%s|%s|%s|%s"}, {170, ""}, {189, ""}, {208, "%s"}, {209, "%s"}, {210, "%s|%s|%s"},
        {211, "%s|%s|%s|%s|%s|%s"}, {212, "%s"}, {213, "%s|%s|%s|%s"}, {214, "%d|%s|%s|%s"}, {360, ""},
        {433, "%s|%s"}, {453, ""}, {455, "%s|%s"}, {463, "%s"}, {464, "%s"}, {564, "%s|%s"}, {624, "%s"},
        {630, "%s"}, {631, "%s"}, {632, "%s|%s|%.1f|%.1f"}};

private:
    bool closed_ = false;
    std::string list_;
};

}  // namespace dadtest
