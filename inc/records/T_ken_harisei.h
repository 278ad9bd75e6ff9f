// T_ken_harisei: the 1504-byte record of input files 192 (`ken_harisei`), 193 (`ken_harisei`), 194 (`ken_mabasei`), 195 (`ken_mabasei`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_ken_harisei {
    std::uint8_t rsv_0[1504];
};
#pragma pack(pop)
static_assert(sizeof(T_ken_harisei) == 1504);
