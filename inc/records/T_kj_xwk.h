// T_kj_xwk: the 88-byte crossing work record of the structure adjustment,
// one per combination of an X, a Y and a Z grid line (plus one). The point
// generation fills it; its fields are named with the passes that read them.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_xwk {
    double xyz[3];  // 0: crossing position
    std::uint8_t rsv_24[24];  // 24
    std::int16_t xy[2];  // 48: [0] 0 when the crossing lies on a storey plane, then [1] is the storey
    std::int16_t yz[2];  // 52: sub-line flag and index of the X-series grid line
    std::int16_t zx[2];  // 56: sub-line flag and index of the Y-series grid line
    std::uint8_t rsv_60[4];  // 60
    std::int16_t shyz[2];  // 64: sub flag and index of a slanted line in the YZ slot (-1 none)
    std::int16_t shzx[2];  // 68: sub flag and index of a slanted line in the ZX slot (-1 none)
    std::uint8_t rsv_72[16];  // 72
};
#pragma pack(pop)
static_assert(sizeof(T_kj_xwk) == 88);
static_assert(offsetof(T_kj_xwk, xyz) == 0);
static_assert(offsetof(T_kj_xwk, rsv_24) == 24);
static_assert(offsetof(T_kj_xwk, xy) == 48);
static_assert(offsetof(T_kj_xwk, yz) == 52);
static_assert(offsetof(T_kj_xwk, zx) == 56);
static_assert(offsetof(T_kj_xwk, rsv_60) == 60);
static_assert(offsetof(T_kj_xwk, shyz) == 64);
static_assert(offsetof(T_kj_xwk, shzx) == 68);
static_assert(offsetof(T_kj_xwk, rsv_72) == 72);
