// T_buh_nkmark (100 bytes): Cleat mark of part file 519 (buh_nkmark), written by the part pass.
// The record belongs to its writer; the bytes are carried unchanged.
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_buh_nkmark {
    std::uint8_t rsv_0[100];
};
#pragma pack(pop)

static_assert(sizeof(T_buh_nkmark) == 100);
static_assert(offsetof(T_buh_nkmark, rsv_0) == 0);
