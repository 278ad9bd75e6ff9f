// T_kj_inpttspec: the 640-byte record of input file 144 (`kj_inpttspec`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_inpttspec {
    std::uint8_t rsv_0[640];
};
#pragma pack(pop)
static_assert(sizeof(T_kj_inpttspec) == 640);
