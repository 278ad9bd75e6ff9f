// T_kj_moyadouh: the 768-byte record of input files 135 (`kj_moyah`), 136 (`kj_doubh`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_moyadouh {
    std::uint8_t rsv_0[768];
};
#pragma pack(pop)
static_assert(sizeof(T_kj_moyadouh) == 768);
