// Fixtures of the steel-section tests: a steel-kind registry read from a
// master folder through the file layer, and the size and base masters
// filled by hand.
#pragma once

#include "libc/kih/qor_kih.h"
#include "libc/ntb/qor_ntb.h"
#include "tests/libc/ntb_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace kihtest {

using ntbtest::put_field;

// A group record n with its abbreviation, column codes, size master and size range.
inline T_kzm_touroku group(int n, const char* ryaku, std::initializer_list<const char*> cols, int master,
                           int first = -1, int last = -1)
{
    T_kzm_touroku r = ntbtest::kind(n, 0, 0, 0, n - 1);
    put_field(r.ryaku, ryaku);
    int i = 0;
    for (const char* c : cols) put_field(r.columnAttr[i++], c);
    r.sizeFileNo = static_cast<std::int16_t>(master);
    r.extra1 = static_cast<std::int16_t>(first);
    r.extra2 = static_cast<std::int16_t>(last);
    return r;
}

inline T_kzm_size size_rec(std::initializer_list<int> s, double f1, double f2 = 0)
{
    T_kzm_size r{};
    int i = 0;
    for (int v : s) r.s[i++] = static_cast<std::int16_t>(v);
    r.f[0] = f1;
    r.f[1] = f2;
    return r;
}

inline T_kzm_base base_rec(int s1, int s2, const char* s3, double f1, const char* name = "", int bolt = 0)
{
    T_kzm_base r{};
    r.s1 = static_cast<std::int16_t>(s1);
    r.s2 = static_cast<std::int16_t>(s2);
    put_field(r.s3, s3);
    r.f[0] = f1;
    put_field(r.basename, name);
    r.syo[12] = static_cast<std::int16_t>(bolt);
    return r;
}

// Registers the registry through the master folder and fills the size and base masters.
inline void load(ntbtest::Masters& job, const std::vector<T_kzm_touroku>& registry,
                 const std::vector<T_kzm_size>& sizes, const std::vector<T_kzm_base>& bases)
{
    job.load(registry);
    ASSERT_TRUE(kzm_size.assign_zero(sizes.size()));
    for (std::size_t i = 0; i < sizes.size(); ++i) kzm_size[i] = sizes[i];
    ASSERT_TRUE(kzm_base.assign_zero(bases.size()));
    for (std::size_t i = 0; i < bases.size(); ++i) kzm_base[i] = bases[i];
}

}  // namespace kihtest
