// T_sek_plate (68 bytes): Estimate plate record of estimate file 415 (sek_plate), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_sek_plate {
    std::uint8_t rsv_0[68];
};
#pragma pack(pop)

static_assert(sizeof(T_sek_plate) == 68);
static_assert(offsetof(T_sek_plate, rsv_0) == 0);
