// T_mas_HTBtan (20 bytes): a row of the high-strength bolt weight master
// (master file 64, `mas_HTBtan`): grade, diameter and length under head with
// the weight of one bolt. Rows are grouped by grade, diameters and lengths
// ascending. The bytes not named are carried unchanged.
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_mas_HTBtan {
    std::uint8_t rsv_0[2];  // 0
    std::int16_t kik;       // 2: grade number
    std::int16_t kei;       // 4: diameter (mm)
    std::int16_t kubi;      // 6: length under head (mm); 0 an unused row
    double tanw;            // 8: weight of one bolt (kg)
    std::uint8_t rsv_16[4]; // 16
};
#pragma pack(pop)

static_assert(sizeof(T_mas_HTBtan) == 20);
static_assert(offsetof(T_mas_HTBtan, rsv_0) == 0);
static_assert(offsetof(T_mas_HTBtan, kik) == 2);
static_assert(offsetof(T_mas_HTBtan, kei) == 4);
static_assert(offsetof(T_mas_HTBtan, kubi) == 6);
static_assert(offsetof(T_mas_HTBtan, tanw) == 8);
static_assert(offsetof(T_mas_HTBtan, rsv_16) == 16);
