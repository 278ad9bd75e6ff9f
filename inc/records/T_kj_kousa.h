// T_kj_kousa: the 32-byte record of input files 118 (`kj_knkousa`), 119 (`kj_mdkousa`), 120 (`kj_kousa`), 212 (`kj_sijikousa`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_kousa {
    std::uint8_t rsv_0[32];
};
#pragma pack(pop)
static_assert(sizeof(T_kj_kousa) == 32);
