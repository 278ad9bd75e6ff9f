// T_sek_useritem (132 bytes): Estimate user item record of estimate file 447 (sek_useritem), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_sek_useritem {
    std::uint8_t rsv_0[132];
};
#pragma pack(pop)

static_assert(sizeof(T_sek_useritem) == 132);
static_assert(offsetof(T_sek_useritem, rsv_0) == 0);
