// T_mas_wakumoji (96 bytes): Drawing-frame text record (system file 19, `mas_wakumoji`), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_mas_wakumoji {
    std::uint8_t rsv_0[96];
};
#pragma pack(pop)

static_assert(sizeof(T_mas_wakumoji) == 96);
static_assert(offsetof(T_mas_wakumoji, rsv_0) == 0);
