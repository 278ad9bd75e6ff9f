// T_kj_inpset: the 84-byte record of input file 160 (`kj_inpset`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_inpset {
    std::uint8_t rsv_0[84];
};
#pragma pack(pop)
static_assert(sizeof(T_kj_inpset) == 84);
