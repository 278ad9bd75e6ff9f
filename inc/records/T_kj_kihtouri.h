// T_kj_kihtouri: the 128-byte record of input files 102 (`kj_kihtourix`), 103 (`kj_kihtouriy`), 104 (`kj_kihtouriz`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_kihtouri {
    std::uint8_t rsv_0[32];   // 0
    double glz;               // 32: the line's coordinate; on a storey its level
    std::uint8_t rsv_40[32];  // 40
    std::int16_t chukan;      // 72: storey: non-zero an intermediate level; X and Y lines: the direction
    std::int16_t dmy;         // 74: grid line: non-zero a dummy line; storey: the level kind
    std::uint8_t rsv_76[2];   // 76
    char tname[12];           // 78: name
    char tname2[38];          // 90: storey: second name

    // A storey's `chukan` read as `kaiskip`: non-zero, the storey is not usable.
    std::int16_t kaiskip() const { return chukan; }
};
#pragma pack(pop)

static_assert(sizeof(T_kj_kihtouri) == 128);
static_assert(offsetof(T_kj_kihtouri, rsv_0) == 0);
static_assert(offsetof(T_kj_kihtouri, glz) == 32);
static_assert(offsetof(T_kj_kihtouri, rsv_40) == 40);
static_assert(offsetof(T_kj_kihtouri, chukan) == 72);
static_assert(offsetof(T_kj_kihtouri, dmy) == 74);
static_assert(offsetof(T_kj_kihtouri, rsv_76) == 76);
static_assert(offsetof(T_kj_kihtouri, tname) == 78);
static_assert(offsetof(T_kj_kihtouri, tname2) == 90);
