// T_kj_KanaSpec: the 768-byte record of input file 179 (`kj_KanaSpec`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_KanaSpec {
    std::uint8_t rsv_0[768];
};
#pragma pack(pop)
static_assert(sizeof(T_kj_KanaSpec) == 768);
