// T_buh_diazah (32 bytes): Diaphragm outline point of part file 536 (buh_diazah), written by the part pass.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
//
// offset type      field
//   0    point     xyz
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_buh_diazah {
    std::uint8_t rsv_0[32];
};
#pragma pack(pop)

static_assert(sizeof(T_buh_diazah) == 32);
static_assert(offsetof(T_buh_diazah, rsv_0) == 0);
