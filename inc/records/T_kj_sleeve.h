// T_kj_sleeve: the 256-byte record of input file 137 (`kj_sleeve`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_sleeve {
    double slv;                 // 0: position along the beam, in plan from its start reference
    double lev;                 // 8: height offset of the sleeve centre
    std::uint8_t rsv_16[30];    // 16
    std::int16_t kind;          // 46: sleeve kind
    std::uint8_t rsv_48[50];    // 48
    std::int16_t zhoko;         // 98: 1: the height offset is vertical
    std::uint8_t rsv_100[4];    // 100
    std::int16_t levflg;        // 104: 1 forces level basis 3
    std::uint8_t rsv_106[150];  // 106
};
#pragma pack(pop)
static_assert(sizeof(T_kj_sleeve) == 256);
static_assert(offsetof(T_kj_sleeve, slv) == 0);
static_assert(offsetof(T_kj_sleeve, lev) == 8);
static_assert(offsetof(T_kj_sleeve, rsv_16) == 16);
static_assert(offsetof(T_kj_sleeve, kind) == 46);
static_assert(offsetof(T_kj_sleeve, rsv_48) == 48);
static_assert(offsetof(T_kj_sleeve, zhoko) == 98);
static_assert(offsetof(T_kj_sleeve, rsv_100) == 100);
static_assert(offsetof(T_kj_sleeve, levflg) == 104);
static_assert(offsetof(T_kj_sleeve, rsv_106) == 106);
