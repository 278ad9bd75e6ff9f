// T_mas_yukadk (48 bytes): Floor deck master record (master file 76, `mas_yukadk`), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_mas_yukadk {
    std::uint8_t rsv_0[48];
};
#pragma pack(pop)

static_assert(sizeof(T_mas_yukadk) == 48);
static_assert(offsetof(T_mas_yukadk, rsv_0) == 0);
