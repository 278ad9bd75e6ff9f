// T_buh_startno (12 bytes): Start number of part file 527 (buh_startno), written by the part pass.
// The record belongs to its writer; the bytes are carried unchanged.
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_buh_startno {
    std::uint8_t rsv_0[12];
};
#pragma pack(pop)

static_assert(sizeof(T_buh_startno) == 12);
static_assert(offsetof(T_buh_startno, rsv_0) == 0);
