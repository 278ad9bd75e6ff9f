// T_buh_kijun (36 bytes): Reference line of part file 505 (buh_kijun), written by the part pass.
// The record belongs to its writer; the bytes are carried unchanged.
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_buh_kijun {
    std::uint8_t rsv_0[36];
};
#pragma pack(pop)

static_assert(sizeof(T_buh_kijun) == 36);
static_assert(offsetof(T_buh_kijun, rsv_0) == 0);
