// T_buh_tkplzah (40 bytes): Taiko-plate outline vertex of part file 537 (buh_tkplzah), written by the part pass.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
//
// offset type      field
//   0    int16     lflg: 2 closes a plate outline
//   2    int16     ichi: position code (its remainder modulo 100 counts)
//   8    point     xyz
//   36   int32     dtl
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_buh_tkplzah {
    std::uint8_t rsv_0[40];
};
#pragma pack(pop)

static_assert(sizeof(T_buh_tkplzah) == 40);
static_assert(offsetof(T_buh_tkplzah, rsv_0) == 0);
