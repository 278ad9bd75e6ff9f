// T_mas_bui (48 bytes): Part-kind master record (master file 10, `mas_bui`);
// part kind n (1 to 200) is record n - 1. The name master writes it; the
// batch library reads `ryaku` (the kind's name in its lists) and tests
// `value4` for 1 (a kind of the main body).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_mas_bui {
    std::int16_t code;        // 0
    std::int16_t value1;      // 2
    char name[11];            // 4: at most 10 bytes and a zero
    char ryaku[5];            // 15: abbreviation, at most 4 bytes and a zero
    std::int16_t value2;      // 20
    std::int16_t value3;      // 22: 0 keeps the kind out of the main program's list
    std::int16_t value4;      // 24: 1 for a kind of the main body
    std::uint8_t rsv_26[22];  // 26
};
#pragma pack(pop)

static_assert(sizeof(T_mas_bui) == 48);
static_assert(offsetof(T_mas_bui, code) == 0);
static_assert(offsetof(T_mas_bui, value1) == 2);
static_assert(offsetof(T_mas_bui, name) == 4);
static_assert(offsetof(T_mas_bui, ryaku) == 15);
static_assert(offsetof(T_mas_bui, value2) == 20);
static_assert(offsetof(T_mas_bui, value3) == 22);
static_assert(offsetof(T_mas_bui, value4) == 24);
static_assert(offsetof(T_mas_bui, rsv_26) == 26);
