// T_kj_moyadouh: the 768-byte record of input files 135 (`kj_moyah`), 136 (`kj_doubh`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_moyadouh {
    std::uint8_t rsv_0[498];    // 0
    std::int16_t dadkokup;      // 498: work zone; -1 none
    std::uint8_t rsv_500[164];  // 500
    std::int32_t inpP;          // 664: the input record it was made from
    std::uint8_t rsv_668[100];  // 668
};
#pragma pack(pop)

static_assert(sizeof(T_kj_moyadouh) == 768);
static_assert(offsetof(T_kj_moyadouh, rsv_0) == 0);
static_assert(offsetof(T_kj_moyadouh, dadkokup) == 498);
static_assert(offsetof(T_kj_moyadouh, rsv_500) == 500);
static_assert(offsetof(T_kj_moyadouh, inpP) == 664);
static_assert(offsetof(T_kj_moyadouh, rsv_668) == 668);
