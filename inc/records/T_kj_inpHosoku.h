// T_kj_inpHosoku: the 236-byte record of input file 147 (`kj_inpHosoku`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_inpHosoku {
    std::uint8_t rsv_0[236];
};
#pragma pack(pop)
static_assert(sizeof(T_kj_inpHosoku) == 236);
