// T_kj_inpDMneko: the 256-byte record of input files 173 (`kj_inpDneko`), 174 (`kj_inpMneko`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_inpDMneko {
    std::uint8_t rsv_0[256];
};
#pragma pack(pop)
static_assert(sizeof(T_kj_inpDMneko) == 256);
