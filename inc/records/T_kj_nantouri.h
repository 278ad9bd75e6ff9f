// T_kj_nantouri: the 128-byte record of input files 108 (`kj_nantouri`), 176 (`kj_subnantouri`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_nantouri {
    std::uint8_t rsv_0[128];
};
#pragma pack(pop)
static_assert(sizeof(T_kj_nantouri) == 128);
