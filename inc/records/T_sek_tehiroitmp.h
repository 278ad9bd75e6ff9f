// T_sek_tehiroitmp (480 bytes): Estimate hand take-off work record of estimate file 427 (sek_tehiroitmp), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_sek_tehiroitmp {
    std::uint8_t rsv_0[480];
};
#pragma pack(pop)

static_assert(sizeof(T_sek_tehiroitmp) == 480);
static_assert(offsetof(T_sek_tehiroitmp, rsv_0) == 0);
