// T_mas_GfontData2 (1 bytes): Stroke-font data byte (system file Gfont/72, `mas_GfontData2`), held whole.
// The pen bits of eight consecutive glyph points per record.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_mas_GfontData2 {
    std::uint8_t penBits;  // 0: point 8 i + k in bit 7 - k; 1 pen up (move), 0 pen down (stroke)
};
#pragma pack(pop)

static_assert(sizeof(T_mas_GfontData2) == 1);
static_assert(offsetof(T_mas_GfontData2, penBits) == 0);
