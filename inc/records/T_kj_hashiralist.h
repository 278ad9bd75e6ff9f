// T_kj_hashiralist: the 560-byte record of input files 125 (`kj_hashiralist`), 138 (`kj_hashiralistSRC`),
// a column-list entry. Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_hashiralist {
    char fkai[5];               // 0: from-storey name
    char tkai[5];               // 5: to-storey name
    std::uint8_t rsv_10[5];     // 10
    char SRC;                   // 15: 'C', 'R', 'D': composite kinds
    std::int16_t coltype;       // 16: column type (2 = stud)
    std::int16_t kcode;         // 18: steel material code
    std::uint8_t rsv_20[58];    // 20
    std::int16_t jlistp;        // 78: joint-list index (-1 none)
    std::uint8_t rsv_80[16];    // 80
    double size[6];             // 96: depth, width, thicknesses or third dimension, mm
    std::uint8_t rsv_144[194];  // 144
    std::int16_t HMhashi;       // 338: HM setting (0, 1, 2)
    std::uint8_t rsv_340[76];   // 340
    char name[16];              // 416: name (the mark members refer to)
    std::uint8_t rsv_432[128];  // 432
};
#pragma pack(pop)
static_assert(sizeof(T_kj_hashiralist) == 560);
static_assert(offsetof(T_kj_hashiralist, fkai) == 0);
static_assert(offsetof(T_kj_hashiralist, tkai) == 5);
static_assert(offsetof(T_kj_hashiralist, rsv_10) == 10);
static_assert(offsetof(T_kj_hashiralist, SRC) == 15);
static_assert(offsetof(T_kj_hashiralist, coltype) == 16);
static_assert(offsetof(T_kj_hashiralist, kcode) == 18);
static_assert(offsetof(T_kj_hashiralist, rsv_20) == 20);
static_assert(offsetof(T_kj_hashiralist, jlistp) == 78);
static_assert(offsetof(T_kj_hashiralist, rsv_80) == 80);
static_assert(offsetof(T_kj_hashiralist, size) == 96);
static_assert(offsetof(T_kj_hashiralist, rsv_144) == 144);
static_assert(offsetof(T_kj_hashiralist, HMhashi) == 338);
static_assert(offsetof(T_kj_hashiralist, rsv_340) == 340);
static_assert(offsetof(T_kj_hashiralist, name) == 416);
static_assert(offsetof(T_kj_hashiralist, rsv_432) == 432);
