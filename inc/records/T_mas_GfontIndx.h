// T_mas_GfontIndx (8 bytes): Stroke-font index record (system file Gfont/70, `mas_GfontIndx`), held whole.
// One record per double-byte code position: the glyph's points are `count`
// entries of the point and pen-bit files from entry `start` on.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_mas_GfontIndx {
    std::int32_t start;  // 0: first point of the glyph in the point arrays
    std::int32_t count;  // 4: number of points (0: none)
};
#pragma pack(pop)

static_assert(sizeof(T_mas_GfontIndx) == 8);
static_assert(offsetof(T_mas_GfontIndx, start) == 0);
static_assert(offsetof(T_mas_GfontIndx, count) == 4);
