// T_buh_boltzah (92 bytes): Bolt row of part file 503 (buh_boltzah), written by the part pass.
// The record belongs to its writer; the bytes are carried unchanged.
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_buh_boltzah {
    std::uint8_t rsv_0[92];
};
#pragma pack(pop)

static_assert(sizeof(T_buh_boltzah) == 92);
static_assert(offsetof(T_buh_boltzah, rsv_0) == 0);
