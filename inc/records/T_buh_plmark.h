// T_buh_plmark (512 bytes): Plate tally line of part file 510 (buh_plmark), written by the part pass.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
//
// offset type      field
//   350  int16     plate link value
//   352  int32     plate link index (-1 when cleared)
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_buh_plmark {
    std::uint8_t rsv_0[512];
};
#pragma pack(pop)

static_assert(sizeof(T_buh_plmark) == 512);
static_assert(offsetof(T_buh_plmark, rsv_0) == 0);
