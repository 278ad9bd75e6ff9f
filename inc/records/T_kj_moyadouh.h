// T_kj_moyadouh: the 768-byte record of input files 135 (`kj_moyah`), 136 (`kj_doubh`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_moyadouh {
    std::uint8_t rsv_0[6];      // 0
    std::int16_t listp;         // 6: purlin/girt list entry (kj_moyadolist)
    std::uint8_t rsv_8[8];      // 8
    std::int16_t nTate;         // 16: posture value
    std::uint8_t rsv_18[430];   // 18
    std::int16_t nDoubsyuflg;   // 448: girt kind flag
    std::uint8_t rsv_450[48];   // 450
    std::int16_t dadkokup;      // 498: work zone; -1 none
    std::uint8_t rsv_500[164];  // 500
    std::int32_t inpP;          // 664: the input record it was made from
    std::uint8_t rsv_668[100];  // 668
};
#pragma pack(pop)

static_assert(sizeof(T_kj_moyadouh) == 768);
static_assert(offsetof(T_kj_moyadouh, rsv_0) == 0);
static_assert(offsetof(T_kj_moyadouh, listp) == 6);
static_assert(offsetof(T_kj_moyadouh, rsv_8) == 8);
static_assert(offsetof(T_kj_moyadouh, nTate) == 16);
static_assert(offsetof(T_kj_moyadouh, rsv_18) == 18);
static_assert(offsetof(T_kj_moyadouh, nDoubsyuflg) == 448);
static_assert(offsetof(T_kj_moyadouh, rsv_450) == 450);
static_assert(offsetof(T_kj_moyadouh, dadkokup) == 498);
static_assert(offsetof(T_kj_moyadouh, rsv_500) == 500);
static_assert(offsetof(T_kj_moyadouh, inpP) == 664);
static_assert(offsetof(T_kj_moyadouh, rsv_668) == 668);
