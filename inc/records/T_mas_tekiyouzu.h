// T_mas_tekiyouzu (152 bytes): Applied-drawing record (system file 88, `mas_tekiyouzu`), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_mas_tekiyouzu {
    std::uint8_t rsv_0[152];
};
#pragma pack(pop)

static_assert(sizeof(T_mas_tekiyouzu) == 152);
static_assert(offsetof(T_mas_tekiyouzu, rsv_0) == 0);
