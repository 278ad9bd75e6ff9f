// T_mas_buhin (32 bytes): Part master record (master file 12, `mas_buhin`), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_mas_buhin {
    std::uint8_t rsv_0[2];   // 0
    char name[21];           // 2: part name
    char ryaku[5];           // 23: abbreviation
    std::uint8_t rsv_28[4];  // 28
};
#pragma pack(pop)

static_assert(sizeof(T_mas_buhin) == 32);
static_assert(offsetof(T_mas_buhin, rsv_0) == 0);
static_assert(offsetof(T_mas_buhin, name) == 2);
static_assert(offsetof(T_mas_buhin, ryaku) == 23);
static_assert(offsetof(T_mas_buhin, rsv_28) == 28);
