// T_buh_buimark (256 bytes): Member mark of part file 515 (buh_buimark), written by the part pass.
// The record belongs to its writer; the bytes are carried unchanged.
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_buh_buimark {
    std::uint8_t rsv_0[256];
};
#pragma pack(pop)

static_assert(sizeof(T_buh_buimark) == 256);
static_assert(offsetof(T_buh_buimark, rsv_0) == 0);
