// T_kj_inpbrace: the 1088-byte record of input files 156 (`kj_inpbraceY`), 157 (`kj_inpbraceK`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_inpbrace {
    std::uint8_t rsv_0[1088];
};
#pragma pack(pop)
static_assert(sizeof(T_kj_inpbrace) == 1088);
