// T_mas_buzai (24 bytes): Member-kind master record (master file 11,
// `mas_buzai`), one per member kind. The name master writes it; the batch
// library reads `ryaku` (the text at byte 15) by the record's position.
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_mas_buzai {
    std::int16_t code;        // 0
    std::int16_t value1;      // 2
    char name[11];            // 4: at most 10 bytes and a zero
    char ryaku[5];            // 15: abbreviation, at most 4 bytes and a zero
    std::int16_t value2;      // 20
    std::uint8_t rsv_22[2];   // 22: zero
};
#pragma pack(pop)

static_assert(sizeof(T_mas_buzai) == 24);
static_assert(offsetof(T_mas_buzai, code) == 0);
static_assert(offsetof(T_mas_buzai, value1) == 2);
static_assert(offsetof(T_mas_buzai, name) == 4);
static_assert(offsetof(T_mas_buzai, ryaku) == 15);
static_assert(offsetof(T_mas_buzai, value2) == 20);
static_assert(offsetof(T_mas_buzai, rsv_22) == 22);
