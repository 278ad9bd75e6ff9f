// T_sek_hontai (1760 bytes): Estimate main-body record of estimate file 404 (sek_hontai), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_sek_hontai {
    std::uint8_t rsv_0[1760];
};
#pragma pack(pop)

static_assert(sizeof(T_sek_hontai) == 1760);
static_assert(offsetof(T_sek_hontai, rsv_0) == 0);
