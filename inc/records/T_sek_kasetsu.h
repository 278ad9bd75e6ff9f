// T_sek_kasetsu (880 bytes): Estimate temporary-work record of estimate file 407 (sek_kasetsu), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_sek_kasetsu {
    std::uint8_t rsv_0[880];
};
#pragma pack(pop)

static_assert(sizeof(T_sek_kasetsu) == 880);
static_assert(offsetof(T_sek_kasetsu, rsv_0) == 0);
