// T_kj_moyadolist: the 256-byte record of input file 130 (`kj_moyadolist`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_moyadolist {
    char name[16];             // 0: name
    std::uint8_t rsv_16[240];  // 16
};
#pragma pack(pop)
static_assert(sizeof(T_kj_moyadolist) == 256);
static_assert(offsetof(T_kj_moyadolist, name) == 0);
static_assert(offsetof(T_kj_moyadolist, rsv_16) == 16);
