// T_mas_GfontData2 (1 bytes): Stroke-font data byte (system file Gfont/72, `mas_GfontData2`), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_mas_GfontData2 {
    std::uint8_t rsv_0[1];
};
#pragma pack(pop)

static_assert(sizeof(T_mas_GfontData2) == 1);
static_assert(offsetof(T_mas_GfontData2, rsv_0) == 0);
