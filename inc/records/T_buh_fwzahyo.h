// T_buh_fwzahyo (48 bytes): Record of part file 534 (buh_fwzahyo), written by the part pass.
// The record belongs to its writer; the bytes are carried unchanged.
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_buh_fwzahyo {
    std::uint8_t rsv_0[48];
};
#pragma pack(pop)

static_assert(sizeof(T_buh_fwzahyo) == 48);
static_assert(offsetof(T_buh_fwzahyo, rsv_0) == 0);
