// Fixtures of the member-relation passes: a master folder with a steel-kind
// registry, job arrays filled record by record, the adjustment message file
// and the adjustment error list ERROR_LOG.dadc read back.
#pragma once

#include "dadc/dad_relations.h"
#include "libc/etc/dad_error.h"
#include "libc/etc/qor_etc.h"
#include "platform/reset.h"
#include "tests/libc/ntb_support.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace reltest {

// Registry numbers 1 to 10, each its own group: 1 an H section, 2 a box.
inline std::vector<T_kzm_touroku> registry()
{
    std::vector<T_kzm_touroku> r = ntbtest::group_registry(10);
    r[0].kindType2 = KZM_KJO_H;
    r[1].kindType2 = KZM_KJO_COLM;
    return r;
}

class RelationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qor::reset_all();
        job.load(registry());
        ntbtest::empty_tables();
        std::string ini = "[Common]\r\nSecCnt=1\r\nKeyCnt=100\r\n";
        for (int sec = 0; sec < 5; ++sec) {
            char head[32];
            std::snprintf(head, sizeof head, "[Msg_%04d]\r\n", sec);
            ini += head;
            for (int k = 0; k < 100; ++k) {
                char key[48];
                std::snprintf(key, sizeof key, "Key_%02d_%03d", k, sec * 100 + k);
                ini += key + std::string("_Msg=m%s %s\r\n") + key + "_Level=ERROR_E0\r\n";
            }
        }
        std::filesystem::create_directories(job.home() + "Ini");
        qortest::write_bytes(job.home() + "Ini/qorAdjustErrMessage.ini", ini);
        qor_error("INIT_ERROR_FILE", "ERROR_LOG.dadc", 0);
        inp_kanri[KJ_DAD_ERRP_MEMNO].limit = 1000;
        dad_errwk.release();
        dad_ec = 0;
    }
    void TearDown() override { qor::reset_all(); }

    template <class T>
    static void fill(QorRecords<T>& array, int memno, const std::vector<T>& recs, int limit = 1000)
    {
        ntbtest::fill(array, inp_kanri, memno, recs);
        inp_kanri[static_cast<std::size_t>(memno)].limit = limit;
    }
    // The error list as written so far (closed first).
    std::string error_list()
    {
        qor_error("END_ERROR_FILE", "ERROR_LOG.dadc", 0);
        return qortest::read_bytes(job.job() + "ERROR_LOG.dadc");
    }
    // How often finding n was listed, and how often raised at name(line).
    static int count(const std::string& list, const std::string& key)
    {
        int c = 0;
        for (std::size_t p = list.find(key); p != std::string::npos; p = list.find(key, p + 1)) ++c;
        return c;
    }
    static int count(const std::string& list, int n) { return count(list, "[ENO:" + std::to_string(n) + "]"); }

    ntbtest::Masters job;
};

// A beam along the X axis from x0 to x1 at level z, with its list entry 0 and no connections.
inline T_kj_harih beam(double x0, double x1, double z = 0.0)
{
    T_kj_harih h{};
    h.zahyo[0][0] = x0;
    h.zahyo[1][0] = x1;
    h.zahyo[0][2] = h.zahyo[1][2] = z;
    for (int e = 0; e < 2; ++e) {
        h.buzaiz[e][0][0] = 1.0;
        h.buzaiz[e][1][1] = 1.0;
        h.buzaiz[e][2][2] = 1.0;
    }
    h.glist = -1;
    h.jlist[0] = h.jlist[1] = h.jlist[2] = -1;
    h.xbuzaip = -1;
    for (int k = 0; k < 4; ++k) h.storif[k] = h.etorif[k] = 0;
    h.storif[1] = h.etorif[1] = -1;
    for (auto& d : h.diadtp) d[0] = d[1] = -1;
    h.tpos[0] = h.tpos[1] = -1;
    return h;
}

// A vertical column from z0 to z1 at the origin, without a list entry.
inline T_kj_hashirah column(double z0, double z1, char hm = '1')
{
    T_kj_hashirah c{};
    c.hmflg = hm;
    c.zahyo[0][2] = z0;
    c.zahyo[1][2] = z1;
    c.clistp = -1;
    c.storif[1] = c.etorif[1] = -1;
    c.buzaiz[0][2] = 1.0;
    c.buzaiz[1][0] = 1.0;
    c.buzaiz[2][1] = 1.0;
    return c;
}

inline T_kj_setten node(int lower, int upper)
{
    T_kj_setten s{};
    s.buzaic[0] = lower;
    s.buzaic[1] = upper;
    return s;
}

}  // namespace reltest
