// T_kj_inpKana: the 480-byte record of input file 177 (`kj_inpKana`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_inpKana {
    std::uint8_t rsv_0[480];
};
#pragma pack(pop)
static_assert(sizeof(T_kj_inpKana) == 480);
