// T_kj_comspec: the 4416-byte record of input file 124 (`kj_comspec`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_comspec {
    std::uint8_t rsv_0[4416];
};
#pragma pack(pop)
static_assert(sizeof(T_kj_comspec) == 4416);
