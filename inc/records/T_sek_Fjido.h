// T_sek_Fjido (28 bytes): Estimate record of estimate file 425 (sek_Fjido), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_sek_Fjido {
    std::uint8_t rsv_0[28];
};
#pragma pack(pop)

static_assert(sizeof(T_sek_Fjido) == 28);
static_assert(offsetof(T_sek_Fjido, rsv_0) == 0);
