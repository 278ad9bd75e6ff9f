// T_mas_grahtoz (4 bytes): Graphic drawing record (master file 82, `mas_grahtoz`), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_mas_grahtoz {
    std::uint8_t rsv_0[4];
};
#pragma pack(pop)

static_assert(sizeof(T_mas_grahtoz) == 4);
static_assert(offsetof(T_mas_grahtoz, rsv_0) == 0);
