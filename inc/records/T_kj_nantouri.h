// T_kj_nantouri: the 128-byte record of input files 108 (`kj_nantouri`), 176 (`kj_subnantouri`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_nantouri {
    std::uint8_t rsv_0[5];  // 0
    char yashi;  // 5: `yashi`
    std::uint8_t rsv_6[2];  // 6
    double sxy[2];  // 8: start point in plan (`sxy`)
    double exy[2];  // 24: end point in plan (`exy`)
    std::uint8_t zoku;  // 40: reference flags of columns, as on a basic line
    std::uint8_t rsv_41[3];  // 41
    double kabezure;  // 44: wall-centre distance of the line, mm
    std::int16_t soto1;  // 52: first outside flag (`soto1`)
    std::int16_t soto2;  // 54: second outside flag (`soto2`)
    double colmzure;  // 56: column distance from the line, mm
    std::uint8_t rsv_64[8];  // 64
    std::int16_t hoko;       // 72: direction: 0 X, 1 Y
    std::int16_t dmy;        // 74: 1: its name is used at a dummy grid line
    std::uint8_t rsv_76[2];  // 76
    char tname[50];          // 78: name
};
#pragma pack(pop)

static_assert(sizeof(T_kj_nantouri) == 128);
static_assert(offsetof(T_kj_nantouri, rsv_0) == 0);
static_assert(offsetof(T_kj_nantouri, yashi) == 5);
static_assert(offsetof(T_kj_nantouri, rsv_6) == 6);
static_assert(offsetof(T_kj_nantouri, sxy) == 8);
static_assert(offsetof(T_kj_nantouri, exy) == 24);
static_assert(offsetof(T_kj_nantouri, zoku) == 40);
static_assert(offsetof(T_kj_nantouri, rsv_41) == 41);
static_assert(offsetof(T_kj_nantouri, kabezure) == 44);
static_assert(offsetof(T_kj_nantouri, soto1) == 52);
static_assert(offsetof(T_kj_nantouri, soto2) == 54);
static_assert(offsetof(T_kj_nantouri, colmzure) == 56);
static_assert(offsetof(T_kj_nantouri, rsv_64) == 64);
static_assert(offsetof(T_kj_nantouri, hoko) == 72);
static_assert(offsetof(T_kj_nantouri, dmy) == 74);
static_assert(offsetof(T_kj_nantouri, rsv_76) == 76);
static_assert(offsetof(T_kj_nantouri, tname) == 78);
