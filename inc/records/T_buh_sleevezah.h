// T_buh_sleevezah (28 bytes): Sleeve point of part file 504 (buh_sleevezah), written by the part pass.
// The record belongs to its writer; the bytes are carried unchanged.
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_buh_sleevezah {
    std::uint8_t rsv_0[28];
};
#pragma pack(pop)

static_assert(sizeof(T_buh_sleevezah) == 28);
static_assert(offsetof(T_buh_sleevezah, rsv_0) == 0);
