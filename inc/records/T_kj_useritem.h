// T_kj_useritem: the 148-byte record of master file 23 (`kj_useritem`), one
// definition-member list entry, known by its three names.
// Lengths are stored in tenths of a millimetre unless stated. Fields are named
// as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_useritem {
    char         group[32];   // 0: classification group
    char         series[32];  // 32: definition series
    char         name[32];    // 64: definition name
    std::uint8_t rsv_96[52];  // 96
};
#pragma pack(pop)

static_assert(sizeof(T_kj_useritem) == 148);
static_assert(offsetof(T_kj_useritem, group) == 0);
static_assert(offsetof(T_kj_useritem, series) == 32);
static_assert(offsetof(T_kj_useritem, name) == 64);
static_assert(offsetof(T_kj_useritem, rsv_96) == 96);
