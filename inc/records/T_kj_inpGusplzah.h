// T_kj_inpGusplzah: the 32-byte record of input file 204 (`kj_inpGuszah`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_inpGusplzah {
    std::uint8_t rsv_0[32];
};
#pragma pack(pop)
static_assert(sizeof(T_kj_inpGusplzah) == 32);
