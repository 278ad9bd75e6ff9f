// T_mas_kaisya: the 128-byte company record of the company master, also held by input file 184 (`kj_kaisya`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_mas_kaisya {
    std::uint8_t rsv_0[128];
};
#pragma pack(pop)
static_assert(sizeof(T_mas_kaisya) == 128);
