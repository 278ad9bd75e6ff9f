// T_buh_buildkz (16 bytes): Built-up section piece of part file 560 (buh_buildkz), written by the part pass.
// The record belongs to its writer; the bytes are carried unchanged.
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_buh_buildkz {
    std::uint8_t rsv_0[16];
};
#pragma pack(pop)

static_assert(sizeof(T_buh_buildkz) == 16);
static_assert(offsetof(T_buh_buildkz, rsv_0) == 0);
