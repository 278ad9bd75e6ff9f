// T_kj_moyadolist: the 256-byte record of input file 130 (`kj_moyadolist`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_moyadolist {
    char name[6];              // 0: name; the lookup key
    std::int16_t kind;         // 6: 1 girt, 2 purlin, 3 joist
    std::uint8_t rsv_8[2];     // 8
    std::int16_t kcode;        // 10: steel material code
    std::uint8_t rsv_12[244];  // 12
};
#pragma pack(pop)
static_assert(sizeof(T_kj_moyadolist) == 256);
static_assert(offsetof(T_kj_moyadolist, name) == 0);
static_assert(offsetof(T_kj_moyadolist, kind) == 6);
static_assert(offsetof(T_kj_moyadolist, rsv_8) == 8);
static_assert(offsetof(T_kj_moyadolist, kcode) == 10);
static_assert(offsetof(T_kj_moyadolist, rsv_12) == 12);
