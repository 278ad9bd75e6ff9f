// T_mas_buzai (24 bytes): Member-kind master record (master file 11, `mas_buzai`), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_mas_buzai {
    std::uint8_t rsv_0[24];
};
#pragma pack(pop)

static_assert(sizeof(T_mas_buzai) == 24);
static_assert(offsetof(T_mas_buzai, rsv_0) == 0);
