// T_buh_baseplh (112 bytes): Base-plate header of part file 521 (buh_baseplh), written by the part pass.
// The record belongs to its writer; the bytes are carried unchanged.
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_buh_baseplh {
    std::uint8_t rsv_0[112];
};
#pragma pack(pop)

static_assert(sizeof(T_buh_baseplh) == 112);
static_assert(offsetof(T_buh_baseplh, rsv_0) == 0);
