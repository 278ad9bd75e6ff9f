// T_mas_wiremesh (48 bytes): Wire-mesh master record (master file 66, `mas_wiremesh`), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_mas_wiremesh {
    std::uint8_t rsv_0[48];
};
#pragma pack(pop)

static_assert(sizeof(T_mas_wiremesh) == 48);
static_assert(offsetof(T_mas_wiremesh, rsv_0) == 0);
