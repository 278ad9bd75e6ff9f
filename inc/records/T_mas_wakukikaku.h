// T_mas_wakukikaku (104 bytes): Drawing-frame standard record (system file 27, `mas_wakukikaku`), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_mas_wakukikaku {
    std::uint8_t rsv_0[104];
};
#pragma pack(pop)

static_assert(sizeof(T_mas_wakukikaku) == 104);
static_assert(offsetof(T_mas_wakukikaku, rsv_0) == 0);
