// T_kj_chukyaku: the 816-byte record of input files 126 (`kj_chukyaku`), 139 (`kj_chukyakuSRC`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_chukyaku {
    std::uint8_t rsv_0[816];
};
#pragma pack(pop)
static_assert(sizeof(T_kj_chukyaku) == 816);
