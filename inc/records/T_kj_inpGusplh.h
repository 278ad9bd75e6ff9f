// T_kj_inpGusplh: the 128-byte record of input file 203 (`kj_inpGusplh`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_inpGusplh {
    std::uint8_t rsv_0[128];
};
#pragma pack(pop)
static_assert(sizeof(T_kj_inpGusplh) == 128);
