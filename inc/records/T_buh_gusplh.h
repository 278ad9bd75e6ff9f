// T_buh_gusplh (480 bytes): Gusset-plate header of part file 531 (buh_gusplh), written by the part pass.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
//
// offset type      field
//   6    int16     gustan: outline point count
//   8    int32     guszahp: first outline point
//   12   point     plgen: origin
//   36   vector[3] plate axes
//   380  int16     guscord
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_buh_gusplh {
    std::uint8_t rsv_0[480];
};
#pragma pack(pop)

static_assert(sizeof(T_buh_gusplh) == 480);
static_assert(offsetof(T_buh_gusplh, rsv_0) == 0);
