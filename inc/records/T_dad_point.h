// T_dad_point: the 208-byte member-end candidate record of the structure
// adjustment (dad_point, dad_pointBR): 3 per beam, 2 per column, 4 per brace.
// The point generation fills it; its fields are named with the passes that
// read them.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_dad_point {
    std::uint8_t rsv_0[54];    // 0
    std::int16_t c;            // 54: number of members meeting at the point
    std::int16_t zaisyu[16];   // 56: member kind per entry (0-2 column ends, 10 beam start, 11 beam end, ...)
    std::int32_t zaifp[24];    // 88: member index per entry
    std::uint8_t rsv_184[24];  // 184
};
#pragma pack(pop)
static_assert(sizeof(T_dad_point) == 208);
static_assert(offsetof(T_dad_point, rsv_0) == 0);
static_assert(offsetof(T_dad_point, c) == 54);
static_assert(offsetof(T_dad_point, zaisyu) == 56);
static_assert(offsetof(T_dad_point, zaifp) == 88);
static_assert(offsetof(T_dad_point, rsv_184) == 184);
