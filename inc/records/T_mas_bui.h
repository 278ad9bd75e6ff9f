// T_mas_bui (48 bytes): Part-kind master record (master file 10, `mas_bui`), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_mas_bui {
    std::uint8_t rsv_0[48];
};
#pragma pack(pop)

static_assert(sizeof(T_mas_bui) == 48);
static_assert(offsetof(T_mas_bui, rsv_0) == 0);
