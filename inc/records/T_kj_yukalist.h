// T_kj_yukalist: the 128-byte record of input file 131 (`kj_yukalist`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_yukalist {
    char name[8];             // 0: name; the lookup key
    std::uint8_t rsv_8[120];  // 8
};
#pragma pack(pop)
static_assert(sizeof(T_kj_yukalist) == 128);
static_assert(offsetof(T_kj_yukalist, name) == 0);
static_assert(offsetof(T_kj_yukalist, rsv_8) == 8);
