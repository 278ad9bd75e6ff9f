// T_kj_inpHMkaiko: the 464-byte record of input files 163 (`kj_inpHkaiko`), 164 (`kj_inpMkaiko`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_inpHMkaiko {
    std::uint8_t rsv_0[464];
};
#pragma pack(pop)
static_assert(sizeof(T_kj_inpHMkaiko) == 464);
