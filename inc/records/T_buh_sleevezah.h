// T_buh_sleevezah (28 bytes): Sleeve point of part file 504 (buh_sleevezah), written by the part pass.
// The record belongs to its writer; the bytes are carried unchanged.
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_buh_sleevezah {
    double x;                // 0: centre x
    double y;                // 8: centre y
    std::int16_t diameter;   // 16: diameter
    std::int16_t kind;       // 18: 3 a hole, 4 a corner hole
    std::uint8_t rsv_20[8];  // 20
};
#pragma pack(pop)

static_assert(sizeof(T_buh_sleevezah) == 28);
static_assert(offsetof(T_buh_sleevezah, x) == 0);
static_assert(offsetof(T_buh_sleevezah, y) == 8);
static_assert(offsetof(T_buh_sleevezah, diameter) == 16);
static_assert(offsetof(T_buh_sleevezah, kind) == 18);
static_assert(offsetof(T_buh_sleevezah, rsv_20) == 20);
