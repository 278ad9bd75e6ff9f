// T_kj_inpttspec: the 640-byte record of input file 144 (`kj_inpttspec`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_inpttspec {
    char tosou_name[4][16];      // 0: names of painting kinds 1 to 4
    char taika_name[10][16];     // 64: names of fireproofing kinds 1 to 10
    std::uint8_t rsv_224[28];    // 224
    std::int16_t taikaTenjo[2];  // 252: fireproofing kind below and above the ceiling (0 none); the defaults
    std::int16_t tosou_def;      // 256: 0 paints members without their own painting kind (kind 1); non-zero leaves them unpainted
    std::uint8_t rsv_258[12];    // 258
    std::int16_t tosou_bra26;    // 270: 0 leaves braces of steel groups 26 to 28 unpainted
    std::int16_t taika_braY;     // 272: 0 switches fireproofing of floor braces off
    std::int16_t taika_braK;     // 274: 0 switches fireproofing of wall braces off
    std::uint8_t rsv_276[44];    // 276
    char taika_name2[10][16];    // 320: names of fireproofing kinds 11 to 20
    std::uint8_t rsv_480[160];   // 480
};
#pragma pack(pop)

static_assert(sizeof(T_kj_inpttspec) == 640);
static_assert(offsetof(T_kj_inpttspec, tosou_name) == 0);
static_assert(offsetof(T_kj_inpttspec, taika_name) == 64);
static_assert(offsetof(T_kj_inpttspec, rsv_224) == 224);
static_assert(offsetof(T_kj_inpttspec, taikaTenjo) == 252);
static_assert(offsetof(T_kj_inpttspec, tosou_def) == 256);
static_assert(offsetof(T_kj_inpttspec, rsv_258) == 258);
static_assert(offsetof(T_kj_inpttspec, tosou_bra26) == 270);
static_assert(offsetof(T_kj_inpttspec, taika_braY) == 272);
static_assert(offsetof(T_kj_inpttspec, taika_braK) == 274);
static_assert(offsetof(T_kj_inpttspec, rsv_276) == 276);
static_assert(offsetof(T_kj_inpttspec, taika_name2) == 320);
static_assert(offsetof(T_kj_inpttspec, rsv_480) == 480);
