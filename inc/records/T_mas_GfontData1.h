// T_mas_GfontData1 (1 bytes): Stroke-font data byte (system file Gfont/71, `mas_GfontData1`), held whole.
// One glyph point per record, in the order the index records address them.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_mas_GfontData1 {
    std::uint8_t point;  // 0: high nibble x + 8 (x -8 to 7), low nibble y (0 to 15)
};
#pragma pack(pop)

static_assert(sizeof(T_mas_GfontData1) == 1);
static_assert(offsetof(T_mas_GfontData1, point) == 0);
