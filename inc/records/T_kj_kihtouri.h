// T_kj_kihtouri: the 128-byte record of input files 102 (`kj_kihtourix`), 103 (`kj_kihtouriy`), 104 (`kj_kihtouriz`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_kihtouri {
    std::uint8_t rsv_0[128];
};
#pragma pack(pop)
static_assert(sizeof(T_kj_kihtouri) == 128);
