// T_mas_GfontIndx (8 bytes): Stroke-font index record (system file Gfont/70, `mas_GfontIndx`), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_mas_GfontIndx {
    std::uint8_t rsv_0[8];
};
#pragma pack(pop)

static_assert(sizeof(T_mas_GfontIndx) == 8);
static_assert(offsetof(T_mas_GfontIndx, rsv_0) == 0);
