// T_kj_KisoPlist: the 64-byte record of input file 211 (`kj_KisoPlist`), one
// pile list entry.
// Lengths are stored in tenths of a millimetre unless stated. Fields are named
// as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_KisoPlist {
    char         name[16];    // 0: name; the lookup key
    std::int16_t dKisoPKei;   // 16: pile diameter (tenths)
    std::uint8_t rsv_18[46];  // 18
};
#pragma pack(pop)

static_assert(sizeof(T_kj_KisoPlist) == 64);
static_assert(offsetof(T_kj_KisoPlist, name) == 0);
static_assert(offsetof(T_kj_KisoPlist, dKisoPKei) == 16);
static_assert(offsetof(T_kj_KisoPlist, rsv_18) == 18);
