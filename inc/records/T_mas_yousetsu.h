// T_mas_yousetsu (80 bytes): Weld shape master record (master file 86, `mas_yousetsu`), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_mas_yousetsu {
    std::int16_t gcode;      // 0: groove code
    std::uint8_t rsv_2[44];  // 2
    std::int16_t stype;      // 46: root gap rule: 2 g[0], 3 t * g[0], 4 t * g[0] at most g[1], other 0
    std::int16_t val48;      // 48: second master value of the groove
    std::uint8_t rsv_50[30]; // 50
};
#pragma pack(pop)

static_assert(sizeof(T_mas_yousetsu) == 80);
static_assert(offsetof(T_mas_yousetsu, gcode) == 0);
static_assert(offsetof(T_mas_yousetsu, rsv_2) == 2);
static_assert(offsetof(T_mas_yousetsu, stype) == 46);
static_assert(offsetof(T_mas_yousetsu, val48) == 48);
static_assert(offsetof(T_mas_yousetsu, rsv_50) == 50);
