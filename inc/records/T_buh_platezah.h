// T_buh_platezah (32 bytes): Plate outline point of part file 502 (buh_platezah), written by the part pass.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
//
// offset type      field
//   0    double[2] zahyo: x, y
//   16   int16     scrr
//   18   int16     scrtype
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_buh_platezah {
    std::uint8_t rsv_0[32];
};
#pragma pack(pop)

static_assert(sizeof(T_buh_platezah) == 32);
static_assert(offsetof(T_buh_platezah, rsv_0) == 0);
