// T_buh_jntmark (768 bytes): Joint mark of part files 512, 513 and 518 (buh_gjntmark, buh_cjntmark, buh_xjntmark), written by the part pass.
// The record belongs to its writer; the bytes are carried unchanged. Named
// here are the fields the helpers read. Each joint part fw (0, 1, 2) has a
// 32-byte block from byte 444 + 32 fw that holds, among others, its bolt
// count at +2.
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_buh_jntmark {
    std::uint8_t rsv_0[14];     // 0
    std::int16_t type;          // 14: joint type
    std::uint8_t rsv_16[430];   // 16
    std::int16_t fw0_hon;       // 446: part 0: bolt count
    std::uint8_t rsv_448[30];   // 448
    std::int16_t fw1_hon;       // 478: part 1: bolt count
    std::uint8_t rsv_480[2];    // 480
    std::int16_t fw1_nuki;      // 482: part 1: bolts left out
    std::uint8_t rsv_484[26];   // 484
    std::int16_t fw2_hon;       // 510: part 2: bolt count
    std::uint8_t rsv_512[256];  // 512

    // The bolt count of part fw (0 to 2); 0 for other parts.
    int hon(int fw) const noexcept { return fw == 0 ? fw0_hon : fw == 1 ? fw1_hon : fw == 2 ? fw2_hon : 0; }
};
#pragma pack(pop)

static_assert(sizeof(T_buh_jntmark) == 768);
static_assert(offsetof(T_buh_jntmark, rsv_0) == 0);
static_assert(offsetof(T_buh_jntmark, type) == 14);
static_assert(offsetof(T_buh_jntmark, rsv_16) == 16);
static_assert(offsetof(T_buh_jntmark, fw0_hon) == 446);
static_assert(offsetof(T_buh_jntmark, rsv_448) == 448);
static_assert(offsetof(T_buh_jntmark, fw1_hon) == 478);
static_assert(offsetof(T_buh_jntmark, rsv_480) == 480);
static_assert(offsetof(T_buh_jntmark, fw1_nuki) == 482);
static_assert(offsetof(T_buh_jntmark, rsv_484) == 484);
static_assert(offsetof(T_buh_jntmark, fw2_hon) == 510);
static_assert(offsetof(T_buh_jntmark, rsv_512) == 512);
