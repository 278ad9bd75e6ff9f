// T_kj_koku: the 64-byte record of input file 133 (`kj_dadkokulist`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_koku {
    std::uint8_t rsv_0[64];
};
#pragma pack(pop)
static_assert(sizeof(T_kj_koku) == 64);
