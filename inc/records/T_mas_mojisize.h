// T_mas_mojisize (640 bytes): Drawing text-size record (master file 73, `mas_mojisize`), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_mas_mojisize {
    std::uint8_t rsv_0[640];
};
#pragma pack(pop)

static_assert(sizeof(T_mas_mojisize) == 640);
static_assert(offsetof(T_mas_mojisize, rsv_0) == 0);
