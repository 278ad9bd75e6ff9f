// T_sek_weld (136 bytes): Estimate weld record of estimate file 411 (sek_weld), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_sek_weld {
    std::uint8_t rsv_0[136];
};
#pragma pack(pop)

static_assert(sizeof(T_sek_weld) == 136);
static_assert(offsetof(T_sek_weld, rsv_0) == 0);
