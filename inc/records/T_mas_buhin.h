// T_mas_buhin (32 bytes): Part master record (master file 12, `mas_buhin`), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_mas_buhin {
    std::uint8_t rsv_0[32];
};
#pragma pack(pop)

static_assert(sizeof(T_mas_buhin) == 32);
static_assert(offsetof(T_mas_buhin, rsv_0) == 0);
