// T_sek_yuka (64 bytes): Estimate floor record of estimate file 419 (sek_yuka), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_sek_yuka {
    std::uint8_t rsv_0[64];
};
#pragma pack(pop)

static_assert(sizeof(T_sek_yuka) == 64);
static_assert(offsetof(T_sek_yuka, rsv_0) == 0);
