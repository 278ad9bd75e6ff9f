// T_kj_inpkai: the 152-byte record of input files 151 (`kj_inpkai`), 188 (`wk_inpkai`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_inpkai {
    std::uint8_t rsv_0[152];
};
#pragma pack(pop)
static_assert(sizeof(T_kj_inpkai) == 152);
