// T_kj_diadetail: the 248-byte record of input file 141 (`kj_diadetail`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_diadetail {
    std::uint8_t rsv_0[248];
};
#pragma pack(pop)
static_assert(sizeof(T_kj_diadetail) == 248);
