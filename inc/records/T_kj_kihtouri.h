// T_kj_kihtouri: the 128-byte record of input files 102 (`kj_kihtourix`), 103 (`kj_kihtouriy`), 104 (`kj_kihtouriz`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_kihtouri {
    std::uint8_t rsv_0[7];  // 0
    char soto;  // 7: outside-direction character, '1' or '2'
    std::uint8_t zoku;  // 8: reference flags of columns (bit 0 wall centre, 1 column centre, 2 column face)
    std::uint8_t flag;  // 9: flag byte
    std::uint8_t rsv_10[2];  // 10
    double value;  // 12: `value`
    std::int16_t sotoflg[2];  // 20: outside flags: 1, -1 or 0
    std::uint8_t rsv_24[8];  // 24
    double glz;               // 32: the line's coordinate; on a storey its level
    std::uint8_t rsv_40[8];  // 40
    double value2;  // 48: `value2`
    double colmzure;  // 56: column distance from the line, mm
    std::uint8_t rsv_64[8];  // 64
    std::int16_t chukan;      // 72: storey: non-zero an intermediate level; X and Y lines: the direction
    std::int16_t dmy;         // 74: grid line: non-zero a dummy line; storey: the level kind
    std::int16_t dmy2;  // 76: grid line: second dummy flag
    char tname[12];           // 78: name
    char tname2[38];          // 90: storey: second name

    // A storey's `chukan` read as `kaiskip`: non-zero, the storey is not usable.
    std::int16_t kaiskip() const { return chukan; }
};
#pragma pack(pop)

static_assert(sizeof(T_kj_kihtouri) == 128);
static_assert(offsetof(T_kj_kihtouri, rsv_0) == 0);
static_assert(offsetof(T_kj_kihtouri, soto) == 7);
static_assert(offsetof(T_kj_kihtouri, zoku) == 8);
static_assert(offsetof(T_kj_kihtouri, flag) == 9);
static_assert(offsetof(T_kj_kihtouri, rsv_10) == 10);
static_assert(offsetof(T_kj_kihtouri, value) == 12);
static_assert(offsetof(T_kj_kihtouri, sotoflg) == 20);
static_assert(offsetof(T_kj_kihtouri, rsv_24) == 24);
static_assert(offsetof(T_kj_kihtouri, glz) == 32);
static_assert(offsetof(T_kj_kihtouri, rsv_40) == 40);
static_assert(offsetof(T_kj_kihtouri, value2) == 48);
static_assert(offsetof(T_kj_kihtouri, colmzure) == 56);
static_assert(offsetof(T_kj_kihtouri, rsv_64) == 64);
static_assert(offsetof(T_kj_kihtouri, chukan) == 72);
static_assert(offsetof(T_kj_kihtouri, dmy) == 74);
static_assert(offsetof(T_kj_kihtouri, dmy2) == 76);
static_assert(offsetof(T_kj_kihtouri, tname) == 78);
static_assert(offsetof(T_kj_kihtouri, tname2) == 90);
