// T_sek_bolt (72 bytes): Estimate bolt record of estimate file 413 (sek_bolt), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_sek_bolt {
    std::uint8_t rsv_0[72];
};
#pragma pack(pop)

static_assert(sizeof(T_sek_bolt) == 72);
static_assert(offsetof(T_sek_bolt, rsv_0) == 0);
