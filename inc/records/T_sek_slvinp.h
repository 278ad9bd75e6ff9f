// T_sek_slvinp (880 bytes): Estimate sleeve input record of estimate file 406 (sek_slvinp), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_sek_slvinp {
    std::uint8_t rsv_0[880];
};
#pragma pack(pop)

static_assert(sizeof(T_sek_slvinp) == 880);
static_assert(offsetof(T_sek_slvinp, rsv_0) == 0);
