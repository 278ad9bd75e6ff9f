// T_kj_inpHMmen: the 1028-byte record of input files 161 (`kj_inpHmen`), 162 (`kj_inpMmen`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_inpHMmen {
    std::uint8_t rsv_0[1028];
};
#pragma pack(pop)
static_assert(sizeof(T_kj_inpHMmen) == 1028);
