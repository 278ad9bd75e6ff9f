// Fixtures of the member-helper tests: a master folder with the steel-kind
// registry (30), the standard names (17) and the relation master (96), read
// through the file layer, and job arrays filled record by record with the
// management entries that declare them.
#pragma once

#include "inc/qor_buh.h"
#include "inc/qor_inp.h"
#include "inc/qor_mas.h"
#include "libc/fil/qor_fil.h"
#include "libc/ntb/qor_ntb.h"
#include "tests/libc/fil3_support.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace ntbtest {

// A steel-kind registration: its internal code, kind class, shape class,
// piece count and parent (zero-based, -1 none).
inline T_kzm_touroku kind(int naibu, int syu, int kjo, int mai, int moto)
{
    T_kzm_touroku r{};
    r.naibu = static_cast<std::int16_t>(naibu);
    r.kindType1 = static_cast<std::int16_t>(syu);
    r.kindType2 = static_cast<std::int16_t>(kjo);
    r.groupFlag = static_cast<std::int16_t>(mai);
    r.groupIndex = static_cast<std::int16_t>(moto);
    r.sizeFileNo = r.sizeCountNo = -1;
    return r;
}

// A registry of `count` kinds where every number n is its own group record
// (naibu n, parent n - 1) with shape class `kjo`.
inline std::vector<T_kzm_touroku> group_registry(int count, int kjo = 0)
{
    std::vector<T_kzm_touroku> v;
    for (int n = 1; n <= count; ++n) v.push_back(kind(n, 0, kjo, 0, n - 1));
    return v;
}

inline T_mas_relation relation(int code, std::initializer_list<std::array<int, 4>> entries)
{
    T_mas_relation r{};
    r.code = static_cast<std::int16_t>(code);
    int j = 0;
    for (const auto& e : entries) {
        for (int i = 0; i < 4; ++i) r.ent[j].v[i] = static_cast<std::int16_t>(e[static_cast<std::size_t>(i)]);
        ++j;
    }
    return r;
}

// Copies a text into a fixed field, without a terminating zero when it fills the field.
template <std::size_t N>
void put_field(char (&field)[N], const char* text)
{
    std::memset(field, 0, N);
    std::memcpy(field, text, std::min(std::strlen(text), N));
}

inline T_mas_kikaku standard(const char* name)
{
    T_mas_kikaku k{};
    put_field(k.name, name);
    return k;
}

class Masters : public fil3test::MasJob {
public:
    // Writes the master files and reads them through qor_filmas.
    void load(const std::vector<T_kzm_touroku>& registry, const std::vector<T_mas_kikaku>& kikaku = {},
              const std::vector<T_mas_relation>& relations = {})
    {
        mas(KZM_TOUROKU_MEMNO, 0, static_cast<int>(registry.size()));
        mas(MAS_KIKAKU_MEMNO, 0, static_cast<int>(kikaku.size()));
        mas(MAS_RELATION_MEMNO, 0, static_cast<int>(relations.size()));
        qortest::write_bytes(master_file(KZM_TOUROKU_FILNO), filtest::bytes_of(registry));
        qortest::write_bytes(master_file(MAS_KIKAKU_FILNO), filtest::bytes_of(kikaku));
        qortest::write_bytes(master_file(MAS_RELATION_FILNO), filtest::bytes_of(relations));
        load_mas();
        ASSERT_EQ(qor_filmas(-KZM_TOUROKU_FILNO, 0, -1), 0);
        if (!kikaku.empty()) {
            ASSERT_EQ(qor_filmas(MAS_KIKAKU_FILNO, 0, -1), 0);
        }
        if (!relations.empty()) {
            ASSERT_EQ(qor_filmas(MAS_RELATION_FILNO, 0, -1), 0);
        }
    }
};

// The input and part management tables, empty, for arrays filled by hand.
inline void empty_tables()
{
    ASSERT_EQ(qor_filkanri(3, 1, 0), 0);
    ASSERT_EQ(qor_filkanri(3, 4, 0), 0);
}

// Fills a job array with records and declares them in its management entry.
template <class T, class Entry>
void fill(QorRecords<T>& array, QorRecords<Entry>& table, int memno, const std::vector<T>& recs)
{
    ASSERT_TRUE(array.assign_zero(recs.size() ? recs.size() : 1));
    for (std::size_t i = 0; i < recs.size(); ++i) array[i] = recs[i];
    table[static_cast<std::size_t>(memno)].yuk = static_cast<int>(recs.size());
}

inline bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace ntbtest
