// T_mas_bui (48 bytes): Part-kind master record (master file 10, `mas_bui`), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_mas_bui {
    std::int16_t code;        // 0: code
    std::int16_t value1;      // 2: carried
    char name[11];            // 4: name
    char ryaku[5];            // 15: abbreviation
    std::int16_t value2;      // 20: carried
    std::int16_t value3;      // 22: carried
    std::int16_t value4;      // 24: 1: a kind of the main body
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
