// T_mas_relation: the 256-byte relation record of the relation master, also held by input file 146 (`kj_relation`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_mas_relation {
    std::uint8_t rsv_0[256];
};
#pragma pack(pop)
static_assert(sizeof(T_mas_relation) == 256);
