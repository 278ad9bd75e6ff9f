// T_kj_xwk: the 88-byte crossing work record of the structure adjustment,
// one per combination of an X, a Y and a Z grid line (plus one). The point
// generation fills it; its fields are named with the passes that read them.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_xwk {
    std::uint8_t rsv_0[88];  // 0
};
#pragma pack(pop)
static_assert(sizeof(T_kj_xwk) == 88);
static_assert(offsetof(T_kj_xwk, rsv_0) == 0);
