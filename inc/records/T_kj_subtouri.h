// T_kj_subtouri: the 128-byte record of input files 105 (`kj_subtourix`), 106 (`kj_subtouriy`), 107 (`kj_subtouriz`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_subtouri {
    std::uint8_t rsv_0[128];
};
#pragma pack(pop)
static_assert(sizeof(T_kj_subtouri) == 128);
