// T_kj_harilist: the 600-byte record of input file 127 (`kj_harilist`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_harilist {
    std::uint8_t rsv_0[600];
};
#pragma pack(pop)
static_assert(sizeof(T_kj_harilist) == 600);
