// T_kj_kanalist (908 bytes): Hardware list record (master file 24, `kj_kanalist`), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_kanalist {
    std::uint8_t rsv_0[908];
};
#pragma pack(pop)

static_assert(sizeof(T_kj_kanalist) == 908);
static_assert(offsetof(T_kj_kanalist, rsv_0) == 0);
