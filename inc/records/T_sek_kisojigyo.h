// T_sek_kisojigyo (128 bytes): Estimate foundation work record of estimate file 456 (sek_kisojigyo), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_sek_kisojigyo {
    std::uint8_t rsv_0[128];
};
#pragma pack(pop)

static_assert(sizeof(T_sek_kisojigyo) == 128);
static_assert(offsetof(T_sek_kisojigyo, rsv_0) == 0);
