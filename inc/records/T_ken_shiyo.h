// T_ken_shiyo: the 416-byte record of input file 191 (`ken_shiyo`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_ken_shiyo {
    std::uint8_t rsv_0[416];
};
#pragma pack(pop)
static_assert(sizeof(T_ken_shiyo) == 416);
