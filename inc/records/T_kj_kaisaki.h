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
    std::int16_t ksd2;       // 26: second groove value of the ksd group
    std::int16_t ksd3;       // 28: third groove value of the ksd group
    std::int16_t val30;      // 30: groove value passed on with the weld data
    double dval[2];          // 32: two groove values passed on with the weld data
    std::int16_t uno;        // 48: backing-strip number
    std::int16_t muki;       // 50: 1: the groove opens the other way
    std::uint8_t rsv_52[2];  // 52
    std::int16_t val54;      // 54: groove value passed on with the weld data
    std::uint8_t rsv_56[26]; // 56
    std::int16_t dSasikomi;  // 82: insertion depth (tenths)
    std::int16_t val84;      // 84: groove value passed on with the weld data
    std::uint8_t rsv_86[10]; // 86
};
#pragma pack(pop)
static_assert(sizeof(T_kj_kaisaki) == 96);
static_assert(offsetof(T_kj_kaisaki, rsv_0) == 0);
static_assert(offsetof(T_kj_kaisaki, ycode) == 2);
static_assert(offsetof(T_kj_kaisaki, rsv_4) == 4);
static_assert(offsetof(T_kj_kaisaki, tidimi) == 6);
static_assert(offsetof(T_kj_kaisaki, g) == 8);
static_assert(offsetof(T_kj_kaisaki, ksd) == 24);
static_assert(offsetof(T_kj_kaisaki, ksd2) == 26);
static_assert(offsetof(T_kj_kaisaki, ksd3) == 28);
static_assert(offsetof(T_kj_kaisaki, val30) == 30);
static_assert(offsetof(T_kj_kaisaki, dval) == 32);
static_assert(offsetof(T_kj_kaisaki, uno) == 48);
static_assert(offsetof(T_kj_kaisaki, muki) == 50);
static_assert(offsetof(T_kj_kaisaki, rsv_52) == 52);
static_assert(offsetof(T_kj_kaisaki, val54) == 54);
static_assert(offsetof(T_kj_kaisaki, rsv_56) == 56);
static_assert(offsetof(T_kj_kaisaki, dSasikomi) == 82);
static_assert(offsetof(T_kj_kaisaki, val84) == 84);
static_assert(offsetof(T_kj_kaisaki, rsv_86) == 86);
