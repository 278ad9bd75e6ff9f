// T_kj_inpmoyadoub: the 480-byte record of input files 171 (`kj_inpdoub`), 172 (`kj_inpmoya`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_inpmoyadoub {
    std::uint8_t rsv_0[480];
};
#pragma pack(pop)
static_assert(sizeof(T_kj_inpmoyadoub) == 480);
