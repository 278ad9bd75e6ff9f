// T_kj_inpwall: the 448-byte record of input file 208 (`kj_inpwall`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_inpwall {
    std::uint8_t rsv_0[448];
};
#pragma pack(pop)
static_assert(sizeof(T_kj_inpwall) == 448);
