// T_buh_seihin (288 bytes): Product of part file 529 (buh_seihin), written by the part pass.
// The record belongs to its writer; the bytes are carried unchanged.
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_buh_seihin {
    std::uint8_t rsv_0[288];
};
#pragma pack(pop)

static_assert(sizeof(T_buh_seihin) == 288);
static_assert(offsetof(T_buh_seihin, rsv_0) == 0);
