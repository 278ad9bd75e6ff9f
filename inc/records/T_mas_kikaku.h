// T_mas_kikaku (16 bytes): Standards master record (master file 17, `mas_kikaku`), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_mas_kikaku {
    std::uint8_t rsv_0[16];
};
#pragma pack(pop)

static_assert(sizeof(T_mas_kikaku) == 16);
static_assert(offsetof(T_mas_kikaku, rsv_0) == 0);
