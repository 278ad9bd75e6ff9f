// T_kj_inpkoku: the 912-byte record of input file 145 (`kj_inpkoku`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_inpkoku {
    std::uint8_t rsv_0[912];
};
#pragma pack(pop)
static_assert(sizeof(T_kj_inpkoku) == 912);
