// T_mas_youto (24 bytes): Purpose master record (master file 14, `mas_youto`), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_mas_youto {
    std::uint8_t rsv_0[24];
};
#pragma pack(pop)

static_assert(sizeof(T_mas_youto) == 24);
static_assert(offsetof(T_mas_youto, rsv_0) == 0);
