// T_kj_inptyuki: the 244-byte record of input file 169 (`kj_inptyuki`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_inptyuki {
    std::uint8_t rsv_0[244];
};
#pragma pack(pop)
static_assert(sizeof(T_kj_inptyuki) == 244);
