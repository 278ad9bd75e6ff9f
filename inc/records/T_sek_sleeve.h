// T_sek_sleeve (16 bytes): Estimate sleeve record of estimate file 418 (sek_sleeve), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_sek_sleeve {
    std::uint8_t rsv_0[16];
};
#pragma pack(pop)

static_assert(sizeof(T_sek_sleeve) == 16);
static_assert(offsetof(T_sek_sleeve, rsv_0) == 0);
