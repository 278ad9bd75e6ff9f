// T_sek_kiso (768 bytes): Estimate foundation record of estimate file 429 (sek_kiso), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_sek_kiso {
    std::uint8_t rsv_0[768];
};
#pragma pack(pop)

static_assert(sizeof(T_sek_kiso) == 768);
static_assert(offsetof(T_sek_kiso, rsv_0) == 0);
