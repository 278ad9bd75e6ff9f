// T_kj_FixMark: the 160-byte record of input file 213 (`kj_FixMark`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_FixMark {
    std::uint8_t rsv_0[160];
};
#pragma pack(pop)
static_assert(sizeof(T_kj_FixMark) == 160);
