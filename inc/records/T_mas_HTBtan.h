// T_mas_HTBtan (20 bytes): High-strength bolt price record (master file 64, `mas_HTBtan`), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_mas_HTBtan {
    std::uint8_t rsv_0[20];
};
#pragma pack(pop)

static_assert(sizeof(T_mas_HTBtan) == 20);
static_assert(offsetof(T_mas_HTBtan, rsv_0) == 0);
