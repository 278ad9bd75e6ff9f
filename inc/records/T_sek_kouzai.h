// T_sek_kouzai (120 bytes): Estimate steel record of estimate file 414 (sek_kouzai), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_sek_kouzai {
    std::uint8_t rsv_0[120];
};
#pragma pack(pop)

static_assert(sizeof(T_sek_kouzai) == 120);
static_assert(offsetof(T_sek_kouzai, rsv_0) == 0);
