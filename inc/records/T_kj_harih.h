// T_kj_harih: the 2688-byte record of input file 113 (`kj_harih`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_harih {
    std::uint8_t rsv_0[2688];
};
#pragma pack(pop)
static_assert(sizeof(T_kj_harih) == 2688);
