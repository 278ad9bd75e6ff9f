// T_buh_splhai (32 bytes): Splice placement of part file 545 (buh_splhai), written by the part pass.
// The record belongs to its writer; the bytes are carried unchanged.
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_buh_splhai {
    std::uint8_t rsv_0[32];
};
#pragma pack(pop)

static_assert(sizeof(T_buh_splhai) == 32);
static_assert(offsetof(T_buh_splhai, rsv_0) == 0);
