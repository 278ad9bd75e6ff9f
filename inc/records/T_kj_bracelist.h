// T_kj_bracelist: the 520-byte record of input file 129 (`kj_bracelist`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_bracelist {
    char name[8];              // 0: name
    std::uint8_t rsv_8[2];     // 8
    std::int16_t kcode;        // 10: steel material code
    std::uint8_t rsv_12[508];  // 12
};
#pragma pack(pop)
static_assert(sizeof(T_kj_bracelist) == 520);
static_assert(offsetof(T_kj_bracelist, name) == 0);
static_assert(offsetof(T_kj_bracelist, rsv_8) == 8);
static_assert(offsetof(T_kj_bracelist, kcode) == 10);
static_assert(offsetof(T_kj_bracelist, rsv_12) == 12);
