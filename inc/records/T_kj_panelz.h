// T_kj_panelz: the 96-byte record of input file 117 (`kj_panelz`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_panelz {
    std::uint8_t rsv_0[96];
};
#pragma pack(pop)
static_assert(sizeof(T_kj_panelz) == 96);
