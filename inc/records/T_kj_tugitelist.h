// T_kj_tugitelist: the 512-byte record of input files 128 (`kj_tugitelist`), 140 (`kj_tugitelistSRC`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_tugitelist {
    std::uint8_t rsv_0[512];
};
#pragma pack(pop)
static_assert(sizeof(T_kj_tugitelist) == 512);
