// T_kj_inpex: the 1600-byte record of input files 112 (`kj_inphashiraex`), 114 (`kj_inphariex`), 123 (`kj_inpbraceKex`), 142 (`kj_inpbraceYex`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_inpex {
    std::uint8_t rsv_0[1600];
};
#pragma pack(pop)
static_assert(sizeof(T_kj_inpex) == 1600);
