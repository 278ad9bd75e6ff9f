// T_mas_gramoji (4 bytes): Graphic text record (master file 80, `mas_gramoji`), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_mas_gramoji {
    std::uint8_t rsv_0[4];
};
#pragma pack(pop)

static_assert(sizeof(T_mas_gramoji) == 4);
static_assert(offsetof(T_mas_gramoji, rsv_0) == 0);
