// T_sek_skmark (80 bytes): Estimate mark record of estimate file 441 (sek_skmark), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_sek_skmark {
    std::uint8_t rsv_0[80];
};
#pragma pack(pop)

static_assert(sizeof(T_sek_skmark) == 80);
static_assert(offsetof(T_sek_skmark, rsv_0) == 0);
