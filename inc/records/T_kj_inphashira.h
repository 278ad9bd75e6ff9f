// T_kj_inphashira: the 1216-byte record of input file 153 (`kj_inphashira`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_inphashira {
    std::uint8_t rsv_0[1216];
};
#pragma pack(pop)
static_assert(sizeof(T_kj_inphashira) == 1216);
