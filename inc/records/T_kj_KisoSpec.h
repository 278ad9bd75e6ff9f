// T_kj_KisoSpec: the 768-byte record of input file 206 (`kj_KisoSpec`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_KisoSpec {
    std::uint8_t rsv_0[158];    // 0
    std::int16_t spec_len;      // 158: a length (tenths) read by the member records and the footing pre-generation
    std::uint8_t rsv_160[8];    // 160
    std::int16_t kiso_dist1;    // 168: distance of the first foundation level
    std::uint8_t rsv_170[16];   // 170
    std::int16_t nHaraLimit[4]; // 186: depth limits of the web-bar rule (mm)
    std::int16_t nHaraCnt[5];   // 194: web-bar counts (both sides) below each limit, then above the last
    std::uint8_t rsv_204[58];   // 204
    std::int16_t kiso_level1;   // 262: first foundation level (within 0.1 of 0: from the beams)
    std::int16_t kiso_level2;   // 264: second foundation level
    std::int16_t kiso_dist2;    // 266: distance of the second foundation level
    std::uint8_t rsv_268[500];  // 268
};
#pragma pack(pop)

static_assert(sizeof(T_kj_KisoSpec) == 768);
static_assert(offsetof(T_kj_KisoSpec, rsv_0) == 0);
static_assert(offsetof(T_kj_KisoSpec, spec_len) == 158);
static_assert(offsetof(T_kj_KisoSpec, rsv_160) == 160);
static_assert(offsetof(T_kj_KisoSpec, kiso_dist1) == 168);
static_assert(offsetof(T_kj_KisoSpec, rsv_170) == 170);
static_assert(offsetof(T_kj_KisoSpec, nHaraLimit) == 186);
static_assert(offsetof(T_kj_KisoSpec, nHaraCnt) == 194);
static_assert(offsetof(T_kj_KisoSpec, rsv_204) == 204);
static_assert(offsetof(T_kj_KisoSpec, kiso_level1) == 262);
static_assert(offsetof(T_kj_KisoSpec, kiso_level2) == 264);
static_assert(offsetof(T_kj_KisoSpec, kiso_dist2) == 266);
static_assert(offsetof(T_kj_KisoSpec, rsv_268) == 268);
