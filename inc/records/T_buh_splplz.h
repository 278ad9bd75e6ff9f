// T_buh_splplz (24 bytes): Splice-plate point of part file 547 (buh_splplz), written by the part pass.
// The record belongs to its writer; the bytes are carried unchanged.
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_buh_splplz {
    std::uint8_t rsv_0[24];
};
#pragma pack(pop)

static_assert(sizeof(T_buh_splplz) == 24);
static_assert(offsetof(T_buh_splplz, rsv_0) == 0);
