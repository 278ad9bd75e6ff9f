// T_kj_Kisoh: the 384-byte record of input file 202 (`kj_Kisoh`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_Kisoh {
    std::uint8_t rsv_0[384];
};
#pragma pack(pop)
static_assert(sizeof(T_kj_Kisoh) == 384);
