// T_kj_hashiralist: the 560-byte record of input files 125 (`kj_hashiralist`), 138 (`kj_hashiralistSRC`),
// a column-list entry. Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_hashiralist {
    std::uint8_t rsv_0[16];     // 0
    std::int16_t coltype;       // 16: column type (2 = stud)
    std::int16_t kcode;         // 18: steel material code
    std::uint8_t rsv_20[2];       // 20
    std::int16_t taikoatu[2];     // 22: plate thicknesses of groups 6 and 5 (tenths)
    std::uint8_t rsv_26[52];      // 26
    std::int16_t jlistp;        // 78: joint-list index (-1 none)
    std::uint8_t rsv_80[2];       // 80
    std::int16_t kikaku;          // 82: steel standard
    std::uint8_t rsv_84[12];      // 84
    double size[6];             // 96: depth, width, thicknesses or third dimension, mm
    std::uint8_t rsv_144[194];  // 144
    std::int16_t HMhashi;       // 338: HM setting (0, 1, 2)
    std::uint8_t rsv_340[96];     // 340
    std::int16_t kikaku2;         // 436: second steel standard
    std::uint8_t rsv_438[122];    // 438
};
#pragma pack(pop)
static_assert(sizeof(T_kj_hashiralist) == 560);
static_assert(offsetof(T_kj_hashiralist, rsv_0) == 0);
static_assert(offsetof(T_kj_hashiralist, coltype) == 16);
static_assert(offsetof(T_kj_hashiralist, kcode) == 18);
static_assert(offsetof(T_kj_hashiralist, rsv_20) == 20);
static_assert(offsetof(T_kj_hashiralist, taikoatu) == 22);
static_assert(offsetof(T_kj_hashiralist, rsv_26) == 26);
static_assert(offsetof(T_kj_hashiralist, jlistp) == 78);
static_assert(offsetof(T_kj_hashiralist, rsv_80) == 80);
static_assert(offsetof(T_kj_hashiralist, kikaku) == 82);
static_assert(offsetof(T_kj_hashiralist, rsv_84) == 84);
static_assert(offsetof(T_kj_hashiralist, size) == 96);
static_assert(offsetof(T_kj_hashiralist, rsv_144) == 144);
static_assert(offsetof(T_kj_hashiralist, HMhashi) == 338);
static_assert(offsetof(T_kj_hashiralist, rsv_340) == 340);
static_assert(offsetof(T_kj_hashiralist, kikaku2) == 436);
static_assert(offsetof(T_kj_hashiralist, rsv_438) == 438);
