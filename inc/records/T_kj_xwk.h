// T_kj_xwk: the 88-byte crossing work record of the structure adjustment,
// one per combination of an X, a Y and a Z grid line (plus one). The point
// generation fills it; its fields are named with the passes that read them.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_xwk {
    double xyz[3];  // 0: position
    std::uint8_t rsv_24[24];  // 24
    std::int16_t xykind;  // 48: kind of the storey plane through the crossing: 0 basic, 1 sub
    std::int16_t xyno;  // 50: index of that plane
    std::int16_t yzkind;  // 52: kind of the YZ plane (X grid line): 0 basic, 1 sub
    std::int16_t yzno;  // 54: index of that line
    std::int16_t zxkind;  // 56: kind of the ZX plane (Y grid line): 0 basic, 1 sub
    std::int16_t zxno;  // 58: index of that line
    std::uint8_t rsv_60[4];  // 60
    std::int16_t yznankind;  // 64: kind of the auxiliary line of the YZ family: 0 kj_nantouri, else kj_subnantouri
    std::int16_t yznanno;  // 66: index of that line; -1 none
    std::int16_t zxnankind;  // 68: kind of the auxiliary line of the ZX family
    std::int16_t zxnanno;  // 70: index of that line; -1 none
    std::uint8_t rsv_72[16];  // 72
};
#pragma pack(pop)
static_assert(sizeof(T_kj_xwk) == 88);
static_assert(offsetof(T_kj_xwk, xyz) == 0);
static_assert(offsetof(T_kj_xwk, rsv_24) == 24);
static_assert(offsetof(T_kj_xwk, xykind) == 48);
static_assert(offsetof(T_kj_xwk, xyno) == 50);
static_assert(offsetof(T_kj_xwk, yzkind) == 52);
static_assert(offsetof(T_kj_xwk, yzno) == 54);
static_assert(offsetof(T_kj_xwk, zxkind) == 56);
static_assert(offsetof(T_kj_xwk, zxno) == 58);
static_assert(offsetof(T_kj_xwk, rsv_60) == 60);
static_assert(offsetof(T_kj_xwk, yznankind) == 64);
static_assert(offsetof(T_kj_xwk, yznanno) == 66);
static_assert(offsetof(T_kj_xwk, zxnankind) == 68);
static_assert(offsetof(T_kj_xwk, zxnanno) == 70);
static_assert(offsetof(T_kj_xwk, rsv_72) == 72);
