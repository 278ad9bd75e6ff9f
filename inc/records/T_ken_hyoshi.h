// T_ken_hyoshi: the 32-byte record of input file 198 (`ken_hyoshi`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_ken_hyoshi {
    std::uint8_t rsv_0[32];
};
#pragma pack(pop)
static_assert(sizeof(T_ken_hyoshi) == 32);
