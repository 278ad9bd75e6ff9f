// T_kj_inphojyoL: the 136-byte record of input file 148 (`kj_inphojyoL`), an auxiliary line.
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_inphojyoL {
    std::uint8_t rsv_0[57];     // 0
    char deleted;               // 57: '1' deleted, '0' not
    std::uint8_t rsv_58[78];    // 58
};
#pragma pack(pop)
static_assert(sizeof(T_kj_inphojyoL) == 136);
static_assert(offsetof(T_kj_inphojyoL, deleted) == 57);
static_assert(offsetof(T_kj_inphojyoL, rsv_58) == 58);
