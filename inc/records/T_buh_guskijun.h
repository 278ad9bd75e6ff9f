// T_buh_guskijun (40 bytes): Plate reference line of part file 538 (buh_guskijun), written by the part pass.
// The record belongs to its writer; the bytes are carried unchanged.
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_buh_guskijun {
    std::uint8_t rsv_0[40];
};
#pragma pack(pop)

static_assert(sizeof(T_buh_guskijun) == 40);
static_assert(offsetof(T_buh_guskijun, rsv_0) == 0);
