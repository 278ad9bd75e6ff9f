// T_kj_slablist: the 128-byte record of input files 205 (`kj_slablist`) and
// 209 (`kj_walllist`), one slab or low-wall list entry. Bar diameters are
// nominal (13 for D13), bar pitches millimetres.
// Lengths are stored in tenths of a millimetre unless stated. Fields are named
// as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_slablist {
    char         name[6];     // 0: name; the lookup key
    std::int16_t kind;        // 6: kind
    std::int16_t haikin;      // 8: slab bars: 0 bars, 1 welded mesh
    std::int16_t wsize[2];    // 10: sizes (tenths): [0] wall height, [1] thickness
    std::int16_t pitch1;      // 14: bar pitch, first direction
    std::int16_t kei1;        // 16: bar diameter, first direction
    std::int16_t nijyu;       // 18: double layer when not 0
    std::uint8_t rsv_20[4];   // 20
    char         text[34];    // 24: text the wall-list dialog shows
    std::int16_t alt1;        // 58: alternate diameter, first direction (0 none)
    std::int16_t alt2;        // 60: alternate diameter, second direction (0 none)
    std::uint8_t rsv_62[2];   // 62
    std::int16_t meshkei;     // 64: mesh wire diameter (tenths)
    std::int16_t meshpitch;   // 66: mesh pitch (tenths)
    std::int16_t hook[2];     // 68: hooks of the first and second direction: 0 with, 1 without
    std::int16_t pitch2;      // 72: bar pitch, second direction
    std::int16_t kei2;        // 74: bar diameter, second direction
    std::int16_t topkei;      // 76: top bar diameter (wall)
    std::uint8_t rsv_78[50];  // 78
};
#pragma pack(pop)

static_assert(sizeof(T_kj_slablist) == 128);
static_assert(offsetof(T_kj_slablist, name) == 0);
static_assert(offsetof(T_kj_slablist, kind) == 6);
static_assert(offsetof(T_kj_slablist, haikin) == 8);
static_assert(offsetof(T_kj_slablist, wsize) == 10);
static_assert(offsetof(T_kj_slablist, pitch1) == 14);
static_assert(offsetof(T_kj_slablist, kei1) == 16);
static_assert(offsetof(T_kj_slablist, nijyu) == 18);
static_assert(offsetof(T_kj_slablist, rsv_20) == 20);
static_assert(offsetof(T_kj_slablist, text) == 24);
static_assert(offsetof(T_kj_slablist, alt1) == 58);
static_assert(offsetof(T_kj_slablist, alt2) == 60);
static_assert(offsetof(T_kj_slablist, rsv_62) == 62);
static_assert(offsetof(T_kj_slablist, meshkei) == 64);
static_assert(offsetof(T_kj_slablist, meshpitch) == 66);
static_assert(offsetof(T_kj_slablist, hook) == 68);
static_assert(offsetof(T_kj_slablist, pitch2) == 72);
static_assert(offsetof(T_kj_slablist, kei2) == 74);
static_assert(offsetof(T_kj_slablist, topkei) == 76);
static_assert(offsetof(T_kj_slablist, rsv_78) == 78);
