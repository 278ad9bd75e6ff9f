// T_mas_yousetu (48 bytes): Weld master record (master file 16, `mas_yousetu`), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_mas_yousetu {
    std::uint8_t rsv_0[48];
};
#pragma pack(pop)

static_assert(sizeof(T_mas_yousetu) == 48);
static_assert(offsetof(T_mas_yousetu, rsv_0) == 0);
