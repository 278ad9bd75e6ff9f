// T_kj_kaisaki: the 96-byte record of input file 166 (`kj_kaisaki`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_kaisaki {
    std::uint8_t rsv_0[2];   // 0
    std::int16_t ycode;      // 2: weld kind, 1-based row of mas_yousetsu; 0 or less none
    std::uint8_t rsv_4[2];   // 4
    std::int16_t tidimi;     // 6: shrinkage allowance (tenths)
    double g[2];             // 8: gap value or factor; upper limit of a factor gap
    std::int16_t ksd;        // 24: groove angle (degrees)
    std::uint8_t rsv_26[22]; // 26
    std::int16_t uno;        // 48: backing-strip number
    std::int16_t muki;       // 50: 1: the groove opens the other way
    std::uint8_t rsv_52[30]; // 52
    std::int16_t dSasikomi;  // 82: insertion depth (tenths)
    std::uint8_t rsv_84[12]; // 84
};
#pragma pack(pop)
static_assert(sizeof(T_kj_kaisaki) == 96);
static_assert(offsetof(T_kj_kaisaki, rsv_0) == 0);
static_assert(offsetof(T_kj_kaisaki, ycode) == 2);
static_assert(offsetof(T_kj_kaisaki, rsv_4) == 4);
static_assert(offsetof(T_kj_kaisaki, tidimi) == 6);
static_assert(offsetof(T_kj_kaisaki, g) == 8);
static_assert(offsetof(T_kj_kaisaki, ksd) == 24);
static_assert(offsetof(T_kj_kaisaki, rsv_26) == 26);
static_assert(offsetof(T_kj_kaisaki, uno) == 48);
static_assert(offsetof(T_kj_kaisaki, muki) == 50);
static_assert(offsetof(T_kj_kaisaki, rsv_52) == 52);
static_assert(offsetof(T_kj_kaisaki, dSasikomi) == 82);
static_assert(offsetof(T_kj_kaisaki, rsv_84) == 84);
