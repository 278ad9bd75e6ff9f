// T_mas_buhin (32 bytes): Part master record (master file 12, `mas_buhin`);
// the batch library addresses it by part code as its position and takes
// `name` and `ryaku` as the part's name and short name. The name master
// writes it.
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_mas_buhin {
    std::int16_t code;    // 0
    char name[21];        // 2: at most 20 bytes and a zero
    char ryaku[5];        // 23: short name, at most 4 bytes and a zero
    std::int16_t value1;  // 28
    std::int16_t value2;  // 30
};
#pragma pack(pop)

static_assert(sizeof(T_mas_buhin) == 32);
static_assert(offsetof(T_mas_buhin, code) == 0);
static_assert(offsetof(T_mas_buhin, name) == 2);
static_assert(offsetof(T_mas_buhin, ryaku) == 23);
static_assert(offsetof(T_mas_buhin, value1) == 28);
static_assert(offsetof(T_mas_buhin, value2) == 30);
