// A small frame for the member pre-generation tests: nodes with their level
// links, grid crossings, basic and sub grid lines, slanted lines, storeys,
// placed columns and column-list entries, set record by record. Builds on
// the per-member fixture (registry, message file, error list).
#pragma once

#include "dadc/dad_pregen.h"
#include "dadc/dad_work.h"
#include "inc/qor_kanri.h"
#include "tests/dadc/dad_members_support.h"

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

namespace dadframe {

using ntbtest::fill;

struct Frame {
    std::vector<T_kj_setten> nodes;
    std::vector<T_kj_xwk> crossings;
    std::vector<std::int32_t> crossing_next;
    std::vector<T_kj_kihtouri> linex, liney;  // basic lines of constant x, of constant y
    std::vector<T_kj_kihtouri> storeys;
    std::vector<T_kj_subtouri> subx, suby;
    std::vector<T_kj_nantouri> slanted, subslanted;
    std::vector<T_kj_inphashira> columns;
    std::vector<T_kj_hashiralist> list;

    // A node at (x, y, z) on storey kai; the level links are set by install().
    T_kj_setten& node(double x, double y, double z, int kai)
    {
        T_kj_setten s{};
        s.tno[0] = s.tno[1] = -1;
        s.kai = static_cast<std::int16_t>(kai);
        s.xyz[0] = x, s.xyz[1] = y, s.xyz[2] = z;
        s.nextz = -1;
        return nodes.emplace_back(s);
    }
    T_kj_xwk& crossing(double x, double y, double z, int storey)
    {
        T_kj_xwk c{};
        c.xyz[0] = x, c.xyz[1] = y, c.xyz[2] = z;
        c.xykind = 0, c.xyno = static_cast<std::int16_t>(storey);
        c.yzno = c.zxno = -1;
        c.yznanno = c.zxnanno = -1;
        return crossings.emplace_back(c);
    }
    void line(bool constant_x, double v, bool dummy = false)
    {
        T_kj_kihtouri t{};
        t.glz = v;
        t.dmy = dummy ? 1 : 0;
        (constant_x ? linex : liney).push_back(t);
    }
    void sub(bool constant_x, double v, bool dummy = false)
    {
        T_kj_subtouri t{};
        t.level = v;
        t.dmy = dummy ? 1 : 0;
        (constant_x ? subx : suby).push_back(t);
    }
    // Storey planes at the given levels, named 1F, 2F, ...
    void storey_levels(std::initializer_list<double> levels)
    {
        for (double z : levels) {
            T_kj_kihtouri t{};
            t.glz = z;
            const std::string name = std::to_string(storeys.size() + 1) + "F";
            ntbtest::put_field(t.tname, name.c_str());
            storeys.push_back(t);
        }
    }
    T_kj_inphashira& column(double x, double y, double z0, double z1, const char* name)
    {
        T_kj_inphashira c = T_kj_inphashira::fresh();
        c.jzahyo[0][0] = c.jzahyo[1][0] = c.xzahyo[0][0] = c.xzahyo[1][0] = x;
        c.jzahyo[0][1] = c.jzahyo[1][1] = c.xzahyo[0][1] = c.xzahyo[1][1] = y;
        c.jzahyo[0][2] = c.xzahyo[0][2] = z0;
        c.jzahyo[1][2] = c.xzahyo[1][2] = z1;
        ntbtest::put_field(c.name[2], name);
        return columns.emplace_back(c);
    }
    T_kj_hashiralist& entry(const char* name, int coltype, int from, int to, int kcode = 101)
    {
        T_kj_hashiralist e{};
        ntbtest::put_field(e.name, name);
        e.coltype = static_cast<std::int16_t>(coltype);
        e.kaipfr = static_cast<std::int16_t>(from);
        e.kaipto = static_cast<std::int16_t>(to);
        e.kcode = static_cast<std::int16_t>(kcode);
        e.headp = e.basep = -1;
        e.jointp[0] = e.jointp[1] = -1;
        return list.emplace_back(e);
    }
    // Links each node (crossing) to the first of the next level and fills the job arrays.
    void install()
    {
        auto link = [](auto& recs, auto z, auto set) {
            for (std::size_t i = 0; i < recs.size(); ++i) {
                std::size_t j = i + 1;
                while (j < recs.size() && z(recs[j]) <= z(recs[i]) + 0.1) ++j;
                set(i, j < recs.size() ? static_cast<int>(j) : -1);
            }
        };
        link(nodes, [](const T_kj_setten& s) { return s.xyz[2]; }, [&](std::size_t i, int j) { nodes[i].nextz = j; });
        crossing_next.assign(crossings.size() + 1, -1);
        link(crossings, [](const T_kj_xwk& s) { return s.xyz[2]; },
             [&](std::size_t i, int j) { crossing_next[i] = j; });
        fill(kj_setten, inp_kanri, KJ_SETTEN_MEMNO, nodes);
        fill(kj_kihtouriz, inp_kanri, KJ_KIHTOURIZ_MEMNO, storeys);
        fill(kj_kihtourix, inp_kanri, KJ_KIHTOURIX_MEMNO, linex);
        fill(kj_kihtouriy, inp_kanri, KJ_KIHTOURIY_MEMNO, liney);
        fill(kj_subtourix, inp_kanri, KJ_SUBTOURIX_MEMNO, subx);
        fill(kj_subtouriy, inp_kanri, KJ_SUBTOURIY_MEMNO, suby);
        fill(kj_nantouri, inp_kanri, KJ_NANTOURI_MEMNO, slanted);
        fill(kj_subnantouri, inp_kanri, KJ_SUBNANTOURI_MEMNO, subslanted);
        fill(kj_inphashira, inp_kanri, KJ_INPHASHIRA_MEMNO, columns);
        fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO, list);
        ASSERT_TRUE(kj_xwk.assign_zero(crossings.size() + 1));
        for (std::size_t i = 0; i < crossings.size(); ++i) kj_xwk[i] = crossings[i];
        ASSERT_TRUE(next_xwk.assign_zero(crossing_next.size()));
        for (std::size_t i = 0; i < crossing_next.size(); ++i) next_xwk[i] = crossing_next[i];
    }
};

// The per-member fixture with a message file holding the given numbers, a
// common settings and the column-header array.
class PreGenFixture : public dadmem::Members {
protected:
    void use_messages(std::initializer_list<int> numbers)
    {
        std::string ini = "[Common]\r\nSecCnt=100\r\nKeyCnt=10\r\n";
        int section = -1;
        for (int n : numbers) {
            char line[96];
            if (n / 10 != section) {
                section = n / 10;
                std::snprintf(line, sizeof line, "[Msg_%04d]\r\n", section);
                ini += line;
            }
            std::snprintf(line, sizeof line, "Key_%02d_%03d_Msg=E%d\r\nKey_%02d_%03d_Level=ERROR_E0\r\n", n % 10, n, n,
                          n % 10, n);
            ini += line;
        }
        qortest::write_bytes(job.home() + "Ini/qorAdjustErrMessage.ini", ini);
    }
    void SetUp() override
    {
        Members::SetUp();
        ASSERT_TRUE(kj_comspec.assign_zero(1));
        fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, std::vector<T_kj_hashirah>(2));
        inp_kanri[static_cast<std::size_t>(KJ_KISOH_MEMNO)].yuk = 0;
    }
    // The message numbers raised so far, in order.
    std::vector<std::string> numbers()
    {
        std::vector<std::string> out;
        for (const std::string& f : findings()) out.push_back(f.substr(0, f.find(' ')));
        return out;
    }
    Frame f;
};

}  // namespace dadframe
