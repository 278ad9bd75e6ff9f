// T_mas_shikaku (960 bytes): Qualification master block of twenty 48-byte entries (master file 75, `mas_shikaku`), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_mas_shikaku {
    std::uint8_t rsv_0[960];
};
#pragma pack(pop)

static_assert(sizeof(T_mas_shikaku) == 960);
static_assert(offsetof(T_mas_shikaku, rsv_0) == 0);
