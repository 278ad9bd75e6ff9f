// T_sek_mitspec (1280 bytes): Estimate quotation spec record of estimate file 403 (sek_mitspec), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_sek_mitspec {
    std::uint8_t rsv_0[1280];
};
#pragma pack(pop)

static_assert(sizeof(T_sek_mitspec) == 1280);
static_assert(offsetof(T_sek_mitspec, rsv_0) == 0);
