// T_kj_slablist: the 128-byte record of input files 205 (`kj_slablist`), 209 (`kj_walllist`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_slablist {
    std::uint8_t rsv_0[128];
};
#pragma pack(pop)
static_assert(sizeof(T_kj_slablist) == 128);
