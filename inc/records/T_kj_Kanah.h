// T_kj_Kanah: the 512-byte record of input file 178 (`kj_Kanah`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_Kanah {
    std::uint8_t rsv_0[240];    // 0
    std::int32_t nInpIdx;       // 240: the input record
    std::uint8_t rsv_244[268];  // 244
};
#pragma pack(pop)

static_assert(sizeof(T_kj_Kanah) == 512);
static_assert(offsetof(T_kj_Kanah, rsv_0) == 0);
static_assert(offsetof(T_kj_Kanah, nInpIdx) == 240);
static_assert(offsetof(T_kj_Kanah, rsv_244) == 244);
