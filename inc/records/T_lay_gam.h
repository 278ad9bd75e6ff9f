// T_lay_gam: the 1280-byte record of input files 180 (`lay_gam`), 181 (`lay_gam`), 189 (`lay_gam`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_lay_gam {
    std::uint8_t rsv_0[1280];
};
#pragma pack(pop)
static_assert(sizeof(T_lay_gam) == 1280);
