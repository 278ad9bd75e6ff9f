// T_kj_kousa: the 32-byte record of input files 118 (`kj_knkousa`), 119 (`kj_mdkousa`), 120 (`kj_kousa`), 212 (`kj_sijikousa`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_kousa {
    std::int16_t syu;       // 0: kind of the crossing member: 1 main column, 2 stud, 3 girder, 4 small beam
    std::uint8_t rsv_2[6];  // 2
    std::int16_t mysyu;     // 8: kind of the crossed member (same codes; 9 node)
    std::uint8_t rsv_10[2];  // 10
    std::int32_t haichip;   // 12: index of the crossing member
    std::int32_t myp;       // 16: index of the crossed member
    std::uint8_t rsv_20[12];  // 20
};
#pragma pack(pop)
static_assert(sizeof(T_kj_kousa) == 32);
static_assert(offsetof(T_kj_kousa, syu) == 0);
static_assert(offsetof(T_kj_kousa, rsv_2) == 2);
static_assert(offsetof(T_kj_kousa, mysyu) == 8);
static_assert(offsetof(T_kj_kousa, rsv_10) == 10);
static_assert(offsetof(T_kj_kousa, haichip) == 12);
static_assert(offsetof(T_kj_kousa, myp) == 16);
static_assert(offsetof(T_kj_kousa, rsv_20) == 20);
