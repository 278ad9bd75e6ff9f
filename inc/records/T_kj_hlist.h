// T_kj_hlist: the 192-byte record of input file 149 (`kj_hlist`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_hlist {
    std::uint8_t rsv_0[192];
};
#pragma pack(pop)
static_assert(sizeof(T_kj_hlist) == 192);
