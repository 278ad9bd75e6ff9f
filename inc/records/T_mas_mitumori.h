// T_mas_mitumori (2560 bytes): Estimate master record (master file 84, `mas_mitumori`), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_mas_mitumori {
    std::uint8_t rsv_0[2560];
};
#pragma pack(pop)

static_assert(sizeof(T_mas_mitumori) == 2560);
static_assert(offsetof(T_mas_mitumori, rsv_0) == 0);
