// T_buh_wloop (36 bytes): Web outline vertex of part file 525 (buh_wloop), written by the part pass.
// The record belongs to its writer; the bytes are carried unchanged.
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_buh_wloop {
    std::uint8_t rsv_0[36];
};
#pragma pack(pop)

static_assert(sizeof(T_buh_wloop) == 36);
static_assert(offsetof(T_buh_wloop, rsv_0) == 0);
