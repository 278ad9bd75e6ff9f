// T_mas_MitTanka (12 bytes): Estimate unit-price record (master file 85, `mas_MitTanka`), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_mas_MitTanka {
    std::uint8_t rsv_0[12];
};
#pragma pack(pop)

static_assert(sizeof(T_mas_MitTanka) == 12);
static_assert(offsetof(T_mas_MitTanka, rsv_0) == 0);
