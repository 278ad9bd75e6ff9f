// T_kj_inphari: the 3200-byte record of input file 154 (`kj_inphari`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_inphari {
    std::uint8_t rsv_0[3200];
};
#pragma pack(pop)
static_assert(sizeof(T_kj_inphari) == 3200);
