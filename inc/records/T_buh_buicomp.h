// T_buh_buicomp (192 bytes): Member component of part file 514 (buh_buicomp), written by the part pass.
// The record belongs to its writer; the bytes are carried unchanged.
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_buh_buicomp {
    std::uint8_t rsv_0[192];
};
#pragma pack(pop)

static_assert(sizeof(T_buh_buicomp) == 192);
static_assert(offsetof(T_buh_buicomp, rsv_0) == 0);
