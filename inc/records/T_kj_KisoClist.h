// T_kj_KisoClist: the 240-byte record of input file 200 (`kj_KisoClist`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_KisoClist {
    std::uint8_t rsv_0[240];
};
#pragma pack(pop)
static_assert(sizeof(T_kj_KisoClist) == 240);
