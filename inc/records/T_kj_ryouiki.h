// T_kj_ryouiki: the 16-byte record of input file 150 (`kj_ryouiki`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_ryouiki {
    std::uint8_t rsv_0[16];
};
#pragma pack(pop)
static_assert(sizeof(T_kj_ryouiki) == 16);
