// T_buh_genlist (192 bytes): Material-list line of part file 530 (buh_genlist), written by the part pass.
// The record belongs to its writer; the bytes are carried unchanged.
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_buh_genlist {
    std::uint8_t rsv_0[192];
};
#pragma pack(pop)

static_assert(sizeof(T_buh_genlist) == 192);
static_assert(offsetof(T_buh_genlist, rsv_0) == 0);
