// T_kj_KisoClist: the 240-byte record of input file 200 (`kj_KisoClist`), one
// foundation-column list entry.
// Lengths are stored in tenths of a millimetre unless stated. Fields are named
// as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_KisoClist {
    char         name[16];      // 0: name; the lookup key
    std::int32_t size[2];       // 16: two column sizes (tenths): [0] along y, [1] along x
    double       dsize[2];      // 24: the two sizes in mm (adjustment)
    char         text[40];      // 40: text the list dialog shows
    std::int16_t Syukin[2][4];  // 80: main bars: count, nType, grade, -
    std::uint8_t rsv_96[144];   // 96
};
#pragma pack(pop)

static_assert(sizeof(T_kj_KisoClist) == 240);
static_assert(offsetof(T_kj_KisoClist, name) == 0);
static_assert(offsetof(T_kj_KisoClist, size) == 16);
static_assert(offsetof(T_kj_KisoClist, dsize) == 24);
static_assert(offsetof(T_kj_KisoClist, text) == 40);
static_assert(offsetof(T_kj_KisoClist, Syukin) == 80);
static_assert(offsetof(T_kj_KisoClist, rsv_96) == 96);
