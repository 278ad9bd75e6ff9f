// T_kj_sleeve: the 256-byte record of input file 137 (`kj_sleeve`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_sleeve {
    double slv;                 // 0: position along the beam, in plan from its start reference
    double lev;                 // 8: height offset of the sleeve centre
    std::int16_t kei;         // 16: hole diameter (mm)
    std::uint8_t rsv_18[22];  // 18
    std::int16_t skey40[2];   // 40: sort keys of the sleeve order
    std::int16_t kikaku;      // 44: steel standard
    std::int16_t enpl;        // 46: sleeve kind
    std::int16_t skey48[2];   // 48: sort keys of the sleeve order
    std::uint8_t rsv_52[8];  // 52
    std::int16_t skey60[5];   // 60: sort keys of the sleeve order
    std::uint8_t rsv_70[28];  // 70
    std::int16_t zhoko;         // 98: 1: the height offset is vertical
    std::uint8_t rsv_100[4];  // 100
    std::int16_t levflg;        // 104: 1 forces level basis 3
    std::uint8_t rsv_106[150];  // 106
};
#pragma pack(pop)
static_assert(sizeof(T_kj_sleeve) == 256);
static_assert(offsetof(T_kj_sleeve, slv) == 0);
static_assert(offsetof(T_kj_sleeve, lev) == 8);
static_assert(offsetof(T_kj_sleeve, kei) == 16);
static_assert(offsetof(T_kj_sleeve, rsv_18) == 18);
static_assert(offsetof(T_kj_sleeve, skey40) == 40);
static_assert(offsetof(T_kj_sleeve, kikaku) == 44);
static_assert(offsetof(T_kj_sleeve, enpl) == 46);
static_assert(offsetof(T_kj_sleeve, skey48) == 48);
static_assert(offsetof(T_kj_sleeve, rsv_52) == 52);
static_assert(offsetof(T_kj_sleeve, skey60) == 60);
static_assert(offsetof(T_kj_sleeve, rsv_70) == 70);
static_assert(offsetof(T_kj_sleeve, zhoko) == 98);
static_assert(offsetof(T_kj_sleeve, rsv_100) == 100);
static_assert(offsetof(T_kj_sleeve, levflg) == 104);
static_assert(offsetof(T_kj_sleeve, rsv_106) == 106);

