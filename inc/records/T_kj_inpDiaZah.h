// T_kj_inpDiaZah: the 68-byte record of input file 143 (`kj_inpDiaZah`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_inpDiaZah {
    std::uint8_t rsv_0[68];
};
#pragma pack(pop)
static_assert(sizeof(T_kj_inpDiaZah) == 68);
