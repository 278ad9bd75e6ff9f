// T_kj_inpshigu: the 64-byte record of input file 159 (`kj_inpshigu`), a fitting input.
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_inpshigu {
    double pt[3];               // 0: the fitting's point
    std::int16_t kind;          // 24: kind (-3 standard change, -4 thickness change)
    std::int16_t atu;           // 26: plate thickness (tenths)
    std::uint8_t rsv_28[2];     // 28
    std::int16_t kikcode;       // 30: standard code (0 none)
    std::uint8_t rsv_32[8];     // 32
    std::int16_t owngrp;        // 40: set: look the standard up in the column's own group
    std::uint8_t rsv_42[8];     // 42
    std::int16_t kikcode2;      // 50: second standard code (0 none)
    std::uint8_t rsv_52[12];    // 52
};
#pragma pack(pop)
static_assert(sizeof(T_kj_inpshigu) == 64);
static_assert(offsetof(T_kj_inpshigu, pt) == 0);
static_assert(offsetof(T_kj_inpshigu, kind) == 24);
static_assert(offsetof(T_kj_inpshigu, atu) == 26);
static_assert(offsetof(T_kj_inpshigu, rsv_28) == 28);
static_assert(offsetof(T_kj_inpshigu, kikcode) == 30);
static_assert(offsetof(T_kj_inpshigu, rsv_32) == 32);
static_assert(offsetof(T_kj_inpshigu, owngrp) == 40);
static_assert(offsetof(T_kj_inpshigu, rsv_42) == 42);
static_assert(offsetof(T_kj_inpshigu, kikcode2) == 50);
static_assert(offsetof(T_kj_inpshigu, rsv_52) == 52);
