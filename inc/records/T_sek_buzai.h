// T_sek_buzai (308 bytes): Estimate member record of estimate file 442 (sek_buzai), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_sek_buzai {
    std::uint8_t rsv_0[308];
};
#pragma pack(pop)

static_assert(sizeof(T_sek_buzai) == 308);
static_assert(offsetof(T_sek_buzai, rsv_0) == 0);
