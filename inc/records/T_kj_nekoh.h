// T_kj_nekoh: the 576-byte record of input file 134 (`kj_nekoh`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_nekoh {
    std::uint8_t rsv_0[6];      // 0
    std::int16_t mdflg;         // 6: set of the cleat: 1 girt side, 0 and 2 purlin side
    std::uint8_t rsv_8[456];    // 8
    std::int32_t inpidx;        // 464: the input cleat
    std::uint8_t rsv_468[108];  // 468
};
#pragma pack(pop)

static_assert(sizeof(T_kj_nekoh) == 576);
static_assert(offsetof(T_kj_nekoh, rsv_0) == 0);
static_assert(offsetof(T_kj_nekoh, mdflg) == 6);
static_assert(offsetof(T_kj_nekoh, rsv_8) == 8);
static_assert(offsetof(T_kj_nekoh, inpidx) == 464);
static_assert(offsetof(T_kj_nekoh, rsv_468) == 468);
