// T_ken_colmsei: the 960-byte record of input files 196 (`ken_colmsei`), 197 (`ken_colmsei`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_ken_colmsei {
    std::uint8_t rsv_0[960];
};
#pragma pack(pop)
static_assert(sizeof(T_ken_colmsei) == 960);
