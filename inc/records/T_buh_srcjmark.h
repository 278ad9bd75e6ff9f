// T_buh_srcjmark (100 bytes): SRC joint mark of part file 520 (buh_srcjmark), written by the part pass.
// The record belongs to its writer; the bytes are carried unchanged.
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_buh_srcjmark {
    std::uint8_t rsv_0[100];
};
#pragma pack(pop)

static_assert(sizeof(T_buh_srcjmark) == 100);
static_assert(offsetof(T_buh_srcjmark, rsv_0) == 0);
