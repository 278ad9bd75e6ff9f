// T_buh_seihin (288 bytes): Product of part file 529 (buh_seihin), written by the part pass.
// The record belongs to its writer; the bytes are carried unchanged.
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_buh_seihin {
    std::int16_t kubun;        // 0: classification, the product's default part flag
    std::uint8_t rsv_2[50];    // 2
    std::int16_t level;        // 52: 3: belongs to the product before it
    std::uint8_t rsv_54[56];   // 54
    std::int16_t seitype;      // 110: 0 member, 1 plate, 3 fitting; |20| and more special
    std::uint8_t rsv_112[6];   // 112
    std::int16_t buino;        // 118: own part number
    std::uint8_t rsv_120[28];  // 120
    std::int16_t buicode;      // 148: part code
    std::uint8_t rsv_150[26];  // 150
    std::int32_t markp;        // 176: the part's mark record
    std::uint8_t rsv_180[60];  // 180
    std::int32_t tkubun;       // 240: 1, 2, 3: special part kinds
    std::int16_t youtop;       // 244: -1 none
    std::uint8_t rsv_246[16];  // 246
    std::int16_t panelflg;     // 262: tally flag
    std::uint8_t rsv_264[24];  // 264
};
#pragma pack(pop)

static_assert(sizeof(T_buh_seihin) == 288);
static_assert(offsetof(T_buh_seihin, kubun) == 0);
static_assert(offsetof(T_buh_seihin, rsv_2) == 2);
static_assert(offsetof(T_buh_seihin, level) == 52);
static_assert(offsetof(T_buh_seihin, rsv_54) == 54);
static_assert(offsetof(T_buh_seihin, seitype) == 110);
static_assert(offsetof(T_buh_seihin, rsv_112) == 112);
static_assert(offsetof(T_buh_seihin, buino) == 118);
static_assert(offsetof(T_buh_seihin, rsv_120) == 120);
static_assert(offsetof(T_buh_seihin, buicode) == 148);
static_assert(offsetof(T_buh_seihin, rsv_150) == 150);
static_assert(offsetof(T_buh_seihin, markp) == 176);
static_assert(offsetof(T_buh_seihin, rsv_180) == 180);
static_assert(offsetof(T_buh_seihin, tkubun) == 240);
static_assert(offsetof(T_buh_seihin, youtop) == 244);
static_assert(offsetof(T_buh_seihin, rsv_246) == 246);
static_assert(offsetof(T_buh_seihin, panelflg) == 262);
static_assert(offsetof(T_buh_seihin, rsv_264) == 264);
