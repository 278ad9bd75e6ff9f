// T_kj_subtouri: the 128-byte record of input files 105 (`kj_subtourix`), 106 (`kj_subtouriy`), 107 (`kj_subtouriz`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_subtouri {
    std::uint8_t rsv_0[8];      // 0
    double level;               // 8: the sub level, mm
    std::uint8_t rsv_16[5];     // 16
    std::uint8_t flag;          // 21: flag bits (bit 0, the most significant: a storey joint level)
    std::uint8_t rsv_22[2];  // 22
    double value;  // 24: `value`
    std::uint8_t rsv_32[96];  // 32
};
#pragma pack(pop)
static_assert(sizeof(T_kj_subtouri) == 128);
static_assert(offsetof(T_kj_subtouri, rsv_0) == 0);
static_assert(offsetof(T_kj_subtouri, level) == 8);
static_assert(offsetof(T_kj_subtouri, rsv_16) == 16);
static_assert(offsetof(T_kj_subtouri, flag) == 21);
static_assert(offsetof(T_kj_subtouri, rsv_22) == 22);
static_assert(offsetof(T_kj_subtouri, value) == 24);
static_assert(offsetof(T_kj_subtouri, rsv_32) == 32);
