// T_kj_useritem (148 bytes): User item list record (master file 23, `kj_useritem`), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_useritem {
    std::uint8_t rsv_0[148];
};
#pragma pack(pop)

static_assert(sizeof(T_kj_useritem) == 148);
static_assert(offsetof(T_kj_useritem, rsv_0) == 0);
