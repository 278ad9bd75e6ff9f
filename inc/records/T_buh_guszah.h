// T_buh_guszah (24 bytes): Gusset-plate outline vertex of part file 532 (buh_guszah), written by the part pass.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
//
// offset type      field
//   0    double[2] xy
//   18   int16     weld
//   20   int16     sckj
//   22   int16     scrr
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_buh_guszah {
    std::uint8_t rsv_0[24];
};
#pragma pack(pop)

static_assert(sizeof(T_buh_guszah) == 24);
static_assert(offsetof(T_buh_guszah, rsv_0) == 0);
