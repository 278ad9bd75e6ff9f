// T_buh_kzmark (896 bytes): Section part of part file 511 (buh_kzmark), written by the part pass.
// The record belongs to its writer; the bytes are carried unchanged.
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_buh_kzmark {
    std::uint8_t rsv_0[896];
};
#pragma pack(pop)

static_assert(sizeof(T_buh_kzmark) == 896);
static_assert(offsetof(T_buh_kzmark, rsv_0) == 0);
