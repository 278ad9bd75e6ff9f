// T_kj_hashiralist: the 560-byte record of input files 125 (`kj_hashiralist`), 138 (`kj_hashiralistSRC`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_hashiralist {
    std::uint8_t rsv_0[560];
};
#pragma pack(pop)
static_assert(sizeof(T_kj_hashiralist) == 560);
