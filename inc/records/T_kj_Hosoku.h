// T_kj_Hosoku: the 656-byte record of input file 158 (`kj_Hosoku`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_Hosoku {
    std::uint8_t rsv_0[288];    // 0
    std::int16_t dadkokup;      // 288: work zone; -1 none
    std::uint8_t rsv_290[178];  // 290
    std::int32_t inpidx;        // 468: the input record
    std::uint8_t rsv_472[184];  // 472
};
#pragma pack(pop)

static_assert(sizeof(T_kj_Hosoku) == 656);
static_assert(offsetof(T_kj_Hosoku, rsv_0) == 0);
static_assert(offsetof(T_kj_Hosoku, dadkokup) == 288);
static_assert(offsetof(T_kj_Hosoku, rsv_290) == 290);
static_assert(offsetof(T_kj_Hosoku, inpidx) == 468);
static_assert(offsetof(T_kj_Hosoku, rsv_472) == 472);
