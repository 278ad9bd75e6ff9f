// T_buh_kzmark (896 bytes): Section part of part file 511 (buh_kzmark), written by the part pass.
// The record belongs to its writer; the bytes are carried unchanged.
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_buh_kzmark {
    std::uint8_t rsv_0[12];     // 0
    std::uint16_t daisuu;       // 12: piece count
    std::int16_t buhin;         // 14: part kind
    std::int16_t kikaku;        // 16: material standard
    std::int16_t kzcode;        // 18: steel code
    std::int16_t kzsize[4];     // 20: dimension block (tenths)
    std::uint8_t rsv_28[260];   // 28
    double weight;              // 288: total weight
    std::uint8_t rsv_296[124];  // 296
    std::int32_t length;        // 420: length, mm
    std::uint8_t rsv_424[312];  // 424
    char mark[16];              // 736: part mark
    std::uint8_t rsv_752[100];  // 752
    char ctype[10];             // 852: size text of the text-keyed groups
    std::uint8_t rsv_862[34];   // 862
};
#pragma pack(pop)

static_assert(sizeof(T_buh_kzmark) == 896);
static_assert(offsetof(T_buh_kzmark, rsv_0) == 0);
static_assert(offsetof(T_buh_kzmark, daisuu) == 12);
static_assert(offsetof(T_buh_kzmark, buhin) == 14);
static_assert(offsetof(T_buh_kzmark, kikaku) == 16);
static_assert(offsetof(T_buh_kzmark, kzcode) == 18);
static_assert(offsetof(T_buh_kzmark, kzsize) == 20);
static_assert(offsetof(T_buh_kzmark, rsv_28) == 28);
static_assert(offsetof(T_buh_kzmark, weight) == 288);
static_assert(offsetof(T_buh_kzmark, rsv_296) == 296);
static_assert(offsetof(T_buh_kzmark, length) == 420);
static_assert(offsetof(T_buh_kzmark, rsv_424) == 424);
static_assert(offsetof(T_buh_kzmark, mark) == 736);
static_assert(offsetof(T_buh_kzmark, rsv_752) == 752);
static_assert(offsetof(T_buh_kzmark, ctype) == 852);
static_assert(offsetof(T_buh_kzmark, rsv_862) == 862);
