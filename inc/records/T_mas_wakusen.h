// T_mas_wakusen (48 bytes): Drawing-frame line record (system file 20, `mas_wakusen`), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_mas_wakusen {
    std::uint8_t rsv_0[48];
};
#pragma pack(pop)

static_assert(sizeof(T_mas_wakusen) == 48);
static_assert(offsetof(T_mas_wakusen, rsv_0) == 0);
