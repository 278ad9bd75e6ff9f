// T_kj_inpyuka: the 1280-byte record of input file 155 (`kj_inpyuka`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_inpyuka {
    std::uint8_t rsv_0[1280];
};
#pragma pack(pop)
static_assert(sizeof(T_kj_inpyuka) == 1280);
