// T_buh_gusboltg (384 bytes): Gusset bolt group of part file 539 (buh_gusboltg), written by the part pass.
// The record belongs to its writer; the bytes are carried unchanged.
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_buh_gusboltg {
    std::uint8_t rsv_0[384];
};
#pragma pack(pop)

static_assert(sizeof(T_buh_gusboltg) == 384);
static_assert(offsetof(T_buh_gusboltg, rsv_0) == 0);
