// T_kj_nekoh: the 576-byte record of input file 134 (`kj_nekoh`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_nekoh {
    std::uint8_t rsv_0[576];
};
#pragma pack(pop)
static_assert(sizeof(T_kj_nekoh) == 576);
