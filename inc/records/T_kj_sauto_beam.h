// T_kj_sauto_beam: the 268-byte record of input file 175 (`kj_sauto_beam`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_sauto_beam {
    std::uint8_t rsv_0[268];
};
#pragma pack(pop)
static_assert(sizeof(T_kj_sauto_beam) == 268);
