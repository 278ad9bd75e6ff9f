// T_buh_pzmark (512 bytes): Panel-zone mark of part file 516 (buh_pzmark), written by the part pass.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
//
// offset type      field
//   0    char[12]  mark, NUL-ended
//   12   int16     count: number of identical panel zones
//   424  char[25]  mark2: position name, preferred over the mark when not empty
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_buh_pzmark {
    std::uint8_t rsv_0[512];
};
#pragma pack(pop)

static_assert(sizeof(T_buh_pzmark) == 512);
static_assert(offsetof(T_buh_pzmark, rsv_0) == 0);
