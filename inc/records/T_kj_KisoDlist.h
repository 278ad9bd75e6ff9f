// T_kj_KisoDlist: the 512-byte record of input file 207 (`kj_KisoDlist`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_KisoDlist {
    std::uint8_t rsv_0[512];
};
#pragma pack(pop)
static_assert(sizeof(T_kj_KisoDlist) == 512);
