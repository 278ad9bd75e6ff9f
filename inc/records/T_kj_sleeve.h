// T_kj_sleeve: the 256-byte record of input file 137 (`kj_sleeve`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_sleeve {
    std::uint8_t rsv_0[256];
};
#pragma pack(pop)
static_assert(sizeof(T_kj_sleeve) == 256);
