// T_sek_anyvalues (160 bytes): Estimate free values record of estimate file 449 (sek_anyvalues), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_sek_anyvalues {
    std::uint8_t rsv_0[160];
};
#pragma pack(pop)

static_assert(sizeof(T_sek_anyvalues) == 160);
static_assert(offsetof(T_sek_anyvalues, rsv_0) == 0);
