// T_kj_inpkai: the 152-byte record of input files 151 (`kj_inpkai`), 188 (`wk_inpkai`), a storey.
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_inpkai {
    double line[2][2];          // 0: start and end point (horizontal position, level); the level is line[0][1]
    char name[6];               // 32: storey name (at most 4 characters)
    std::int16_t dflg;          // 38: change flag: units digit 1 deleted, +10 added, +100 changed
    std::uint8_t rsv_40[24];  // 40
    std::int16_t zoku;         // 64: grid-line attribute
    std::uint8_t rsv_66[32];  // 66
    std::int16_t kaiskip;      // 98: 1: not used for placement
    std::uint8_t rsv_100[28];  // 100
    double tenjoH;             // 128: ceiling height above the storey level
    std::int16_t tenjoFlg;     // 136: 1: the storey has a ceiling
    std::uint8_t rsv_138[14];  // 138
};
#pragma pack(pop)
static_assert(sizeof(T_kj_inpkai) == 152);
static_assert(offsetof(T_kj_inpkai, line) == 0);
static_assert(offsetof(T_kj_inpkai, name) == 32);
static_assert(offsetof(T_kj_inpkai, dflg) == 38);
static_assert(offsetof(T_kj_inpkai, rsv_40) == 40);
static_assert(offsetof(T_kj_inpkai, zoku) == 64);
static_assert(offsetof(T_kj_inpkai, rsv_66) == 66);
static_assert(offsetof(T_kj_inpkai, kaiskip) == 98);
static_assert(offsetof(T_kj_inpkai, rsv_100) == 100);
static_assert(offsetof(T_kj_inpkai, tenjoH) == 128);
static_assert(offsetof(T_kj_inpkai, tenjoFlg) == 136);
static_assert(offsetof(T_kj_inpkai, rsv_138) == 138);
