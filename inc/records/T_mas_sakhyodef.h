// T_mas_sakhyodef (16 bytes): Drawing-definition master record (master file 21), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_mas_sakhyodef {
    std::uint8_t rsv_0[16];
};
#pragma pack(pop)

static_assert(sizeof(T_mas_sakhyodef) == 16);
static_assert(offsetof(T_mas_sakhyodef, rsv_0) == 0);
