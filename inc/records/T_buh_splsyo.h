// T_buh_splsyo (64 bytes): Splice detail of part file 546 (buh_splsyo), written by the part pass.
// The record belongs to its writer; the bytes are carried unchanged.
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_buh_splsyo {
    std::uint8_t rsv_0[64];
};
#pragma pack(pop)

static_assert(sizeof(T_buh_splsyo) == 64);
static_assert(offsetof(T_buh_splsyo, rsv_0) == 0);
