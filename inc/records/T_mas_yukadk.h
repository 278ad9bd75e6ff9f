// T_mas_yukadk (48 bytes): one floor deck of the floor-deck master (master
// file 76, `mas_yukadk`). The floor-deck manager writes it: every byte its
// converter does not fill is zero.
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_mas_yukadk {
    char s1[20];                 // 0: deck name, at most 19 bytes and a zero
    double f1;                   // 20: unit weight
    double f2;                   // 28: painting ratio
    std::uint8_t rsv_36[12];     // 36: zero
};
#pragma pack(pop)

static_assert(sizeof(T_mas_yukadk) == 48);
static_assert(offsetof(T_mas_yukadk, s1) == 0);
static_assert(offsetof(T_mas_yukadk, f1) == 20);
static_assert(offsetof(T_mas_yukadk, f2) == 28);
static_assert(offsetof(T_mas_yukadk, rsv_36) == 36);
