// T_kj_pers_inp: the 96-byte record of input file 185 (`kj_pers_inp`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_pers_inp {
    std::uint8_t rsv_0[96];
};
#pragma pack(pop)
static_assert(sizeof(T_kj_pers_inp) == 96);
