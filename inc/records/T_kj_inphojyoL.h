// T_kj_inphojyoL: the 136-byte record of input file 148 (`kj_inphojyoL`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_inphojyoL {
    std::uint8_t rsv_0[136];
};
#pragma pack(pop)
static_assert(sizeof(T_kj_inphojyoL) == 136);
