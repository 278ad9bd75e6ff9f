// T_sek_tehiroiKisoDoryo (192 bytes): Estimate foundation quantity take-off record of estimate file 452 (sek_tehiroiKisoDoryo), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_sek_tehiroiKisoDoryo {
    std::uint8_t rsv_0[192];
};
#pragma pack(pop)

static_assert(sizeof(T_sek_tehiroiKisoDoryo) == 192);
static_assert(offsetof(T_sek_tehiroiKisoDoryo, rsv_0) == 0);
