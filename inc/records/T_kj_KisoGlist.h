// T_kj_KisoGlist: the 512-byte record of input files 201 (`kj_KisoGlist`), 210 (`kj_KisoNlist`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_KisoGlist {
    std::uint8_t rsv_0[512];
};
#pragma pack(pop)
static_assert(sizeof(T_kj_KisoGlist) == 512);
