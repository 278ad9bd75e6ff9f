// T_buh_basezah (28 bytes): Base-plate outline point of part file 522 (buh_basezah), written by the part pass.
// The record belongs to its writer; the bytes are carried unchanged.
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_buh_basezah {
    std::uint8_t rsv_0[28];
};
#pragma pack(pop)

static_assert(sizeof(T_buh_basezah) == 28);
static_assert(offsetof(T_buh_basezah, rsv_0) == 0);
