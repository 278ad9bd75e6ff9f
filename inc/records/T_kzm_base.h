// T_kzm_base (152 bytes): one ready-made item of a steel-base master file
// (column bases, braces, pieces, sleeves, taikos); the global `kzm_base`
// holds the items of every registered base file. The layout is the base
// master writer's; the doubles start at byte 20 without padding.
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kzm_base {
    std::int16_t s1;           // 0
    std::int16_t s2;           // 2
    char s3[10];               // 4: text slot, no terminator when full
    std::int16_t s4;           // 14
    std::int16_t s5;           // 16
    std::int16_t s6;           // 18
    double f[6];               // 20: f, f1..f5
    std::uint8_t rsv_68[4];    // 68: zero
    std::int16_t syo[15];      // 72: syo0..syo14
    std::uint8_t rsv_102[10];  // 102: zero, except in brace tables
    char basename[24];         // 112: the item's name, no terminator when full
    std::int16_t extra1;       // 136
    std::int16_t extra2;       // 138
    std::uint8_t rsv_140[12];  // 140: zero, except in brace tables

    // Column 3 read as a number: the int16 at byte 4, the first bytes of s3.
    std::int16_t s3_value() const noexcept { return qor::rec::get<std::int16_t, 4>(*this); }
    // The item's default bolt diameter: syo12, the short at byte 96.
    std::int16_t bolt_diameter() const noexcept { return syo[12]; }
};
#pragma pack(pop)

static_assert(sizeof(T_kzm_base) == 152);
static_assert(offsetof(T_kzm_base, s1) == 0);
static_assert(offsetof(T_kzm_base, s2) == 2);
static_assert(offsetof(T_kzm_base, s3) == 4);
static_assert(offsetof(T_kzm_base, s4) == 14);
static_assert(offsetof(T_kzm_base, s5) == 16);
static_assert(offsetof(T_kzm_base, s6) == 18);
static_assert(offsetof(T_kzm_base, f) == 20);
static_assert(offsetof(T_kzm_base, rsv_68) == 68);
static_assert(offsetof(T_kzm_base, syo) == 72);
static_assert(offsetof(T_kzm_base, rsv_102) == 102);
static_assert(offsetof(T_kzm_base, basename) == 112);
static_assert(offsetof(T_kzm_base, extra1) == 136);
static_assert(offsetof(T_kzm_base, extra2) == 138);
static_assert(offsetof(T_kzm_base, rsv_140) == 140);
