// T_kj_inpYmen: the 2108-byte record of input file 121 (`kj_inpYmen`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_inpYmen {
    std::uint8_t rsv_0[2108];
};
#pragma pack(pop)
static_assert(sizeof(T_kj_inpYmen) == 2108);
