// T_buh_splbol (64 bytes): Splice bolt row of part file 548 (buh_splbol), written by the part pass.
// The record belongs to its writer; the bytes are carried unchanged.
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_buh_splbol {
    std::uint8_t rsv_0[64];
};
#pragma pack(pop)

static_assert(sizeof(T_buh_splbol) == 64);
static_assert(offsetof(T_buh_splbol, rsv_0) == 0);
