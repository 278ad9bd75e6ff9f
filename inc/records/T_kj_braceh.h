// T_kj_braceh: the 1280-byte record of input files 115 (`kj_braceYh`), 116 (`kj_braceKh`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_braceh {
    std::uint8_t rsv_0[1280];
};
#pragma pack(pop)
static_assert(sizeof(T_kj_braceh) == 1280);
