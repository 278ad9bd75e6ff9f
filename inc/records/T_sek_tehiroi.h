// T_sek_tehiroi (2840 bytes): Estimate hand take-off record of estimate file 402 (sek_tehiroi), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_sek_tehiroi {
    std::uint8_t rsv_0[2840];
};
#pragma pack(pop)

static_assert(sizeof(T_sek_tehiroi) == 2840);
static_assert(offsetof(T_sek_tehiroi, rsv_0) == 0);
