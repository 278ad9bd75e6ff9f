// T_ken_rencolm (64 bytes): Record of part-set file 551 (ken_rencolm), written by the inspection program.
// The record belongs to its writer; the bytes are carried unchanged.
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_ken_rencolm {
    std::uint8_t rsv_0[64];
};
#pragma pack(pop)

static_assert(sizeof(T_ken_rencolm) == 64);
static_assert(offsetof(T_ken_rencolm, rsv_0) == 0);
