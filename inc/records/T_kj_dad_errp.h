// T_kj_dad_errp: the 16-byte record of input file 182 (`kj_dad_errp`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_dad_errp {
    std::uint8_t rsv_0[16];
};
#pragma pack(pop)
static_assert(sizeof(T_kj_dad_errp) == 16);
