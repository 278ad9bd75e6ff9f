// T_sek_mitumori (2560 bytes): Estimate quotation record of estimate file 408 (sek_mitumori), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_sek_mitumori {
    std::uint8_t rsv_0[2560];
};
#pragma pack(pop)

static_assert(sizeof(T_sek_mitumori) == 2560);
static_assert(offsetof(T_sek_mitumori, rsv_0) == 0);
