// T_buh_setmark (96 bytes): Set mark of part file 517 (buh_setmark), written by the part pass.
// The record belongs to its writer; the bytes are carried unchanged.
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_buh_setmark {
    std::uint8_t rsv_0[96];
};
#pragma pack(pop)

static_assert(sizeof(T_buh_setmark) == 96);
static_assert(offsetof(T_buh_setmark, rsv_0) == 0);
