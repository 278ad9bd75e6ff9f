// T_kj_hashirah: the 2176-byte record of input file 111 (`kj_hashirah`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_hashirah {
    std::uint8_t rsv_0[2176];
};
#pragma pack(pop)
static_assert(sizeof(T_kj_hashirah) == 2176);
