// T_sek_kisodoryo (512 bytes): Estimate foundation quantity record of estimate file 430 (sek_kisodoryo), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_sek_kisodoryo {
    std::uint8_t rsv_0[512];
};
#pragma pack(pop)

static_assert(sizeof(T_sek_kisodoryo) == 512);
static_assert(offsetof(T_sek_kisodoryo, rsv_0) == 0);
