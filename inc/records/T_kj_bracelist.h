// T_kj_bracelist: the 520-byte record of input file 129 (`kj_bracelist`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_bracelist {
    std::uint8_t rsv_0[520];
};
#pragma pack(pop)
static_assert(sizeof(T_kj_bracelist) == 520);
