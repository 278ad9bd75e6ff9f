// T_kj_men_inp: the 256-byte record of input file 186 (`kj_men_inp`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_men_inp {
    std::uint8_t rsv_0[256];
};
#pragma pack(pop)
static_assert(sizeof(T_kj_men_inp) == 256);
