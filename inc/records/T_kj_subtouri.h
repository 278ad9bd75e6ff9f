// T_kj_subtouri: the 128-byte record of input files 105 (`kj_subtourix`), 106 (`kj_subtouriy`), 107 (`kj_subtouriz`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_subtouri {
    std::uint8_t rsv_0[8];  // 0
    double level;               // 8: the sub level, mm
    std::uint8_t rsv_16[4];  // 16
    std::uint8_t zoku;          // 20: reference flags of columns, as on a basic line
    std::uint8_t flag;          // 21: flag bits (bit 0, the most significant: a storey joint level)
    std::uint8_t rsv_22[2];  // 22
    double value;  // 24: `value`
    std::int16_t colmsgn;  // 32: side of the column, 1 or -1
    std::uint8_t rsv_34[18];  // 34
    double colmzure;  // 52: column distance from the line, mm
    std::uint8_t rsv_60[10];  // 60
    std::int16_t dmy;  // 70: sub X and Y lines: non-zero a dummy line (the dummy mark)
    std::int16_t dmy2;  // 72: second dummy flag
    std::uint8_t rsv_74[54];  // 74
};
#pragma pack(pop)
static_assert(sizeof(T_kj_subtouri) == 128);
static_assert(offsetof(T_kj_subtouri, rsv_0) == 0);
static_assert(offsetof(T_kj_subtouri, level) == 8);
static_assert(offsetof(T_kj_subtouri, rsv_16) == 16);
static_assert(offsetof(T_kj_subtouri, zoku) == 20);
static_assert(offsetof(T_kj_subtouri, flag) == 21);
static_assert(offsetof(T_kj_subtouri, rsv_22) == 22);
static_assert(offsetof(T_kj_subtouri, value) == 24);
static_assert(offsetof(T_kj_subtouri, colmsgn) == 32);
static_assert(offsetof(T_kj_subtouri, rsv_34) == 34);
static_assert(offsetof(T_kj_subtouri, colmzure) == 52);
static_assert(offsetof(T_kj_subtouri, rsv_60) == 60);
static_assert(offsetof(T_kj_subtouri, dmy) == 70);
static_assert(offsetof(T_kj_subtouri, dmy2) == 72);
static_assert(offsetof(T_kj_subtouri, rsv_74) == 74);
