// T_buh_jntmark (768 bytes): Joint mark of part files 512, 513 and 518 (buh_gjntmark, buh_cjntmark, buh_xjntmark), written by the part pass.
// The record belongs to its writer; the bytes are carried unchanged.
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_buh_jntmark {
    std::uint8_t rsv_0[768];
};
#pragma pack(pop)

static_assert(sizeof(T_buh_jntmark) == 768);
static_assert(offsetof(T_buh_jntmark, rsv_0) == 0);
