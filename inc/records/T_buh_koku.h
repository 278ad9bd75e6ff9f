// T_buh_koku (32 bytes): Zone record of part file 526 (buh_koku), written by the part pass.
// The record belongs to its writer; the bytes are carried unchanged.
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_buh_koku {
    std::uint8_t rsv_0[32];
};
#pragma pack(pop)

static_assert(sizeof(T_buh_koku) == 32);
static_assert(offsetof(T_buh_koku, rsv_0) == 0);
