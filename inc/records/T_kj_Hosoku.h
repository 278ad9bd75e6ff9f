// T_kj_Hosoku: the 656-byte record of input file 158 (`kj_Hosoku`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_Hosoku {
    std::uint8_t rsv_0[656];
};
#pragma pack(pop)
static_assert(sizeof(T_kj_Hosoku) == 656);
