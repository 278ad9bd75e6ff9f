// T_buh_buimark (256 bytes): Member mark of part file 515 (buh_buimark), written by the part pass.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are named where the code reads them.
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_buh_buimark {
    std::uint8_t rsv_0[40];    // 0
    std::int16_t buisuu;       // 40: number of the member's components
    std::uint8_t rsv_42[87];   // 42
    char kokuname[27];         // 129: block (work zone) name; empty: no block
    std::int32_t buicmp;       // 156: its first component in buh_buicomp
    std::uint8_t rsv_160[40];  // 160
    char mark[16];             // 200: mark
    std::uint8_t rsv_216[40];  // 216
};
#pragma pack(pop)

static_assert(sizeof(T_buh_buimark) == 256);
static_assert(offsetof(T_buh_buimark, rsv_0) == 0);
static_assert(offsetof(T_buh_buimark, buisuu) == 40);
static_assert(offsetof(T_buh_buimark, rsv_42) == 42);
static_assert(offsetof(T_buh_buimark, kokuname) == 129);
static_assert(offsetof(T_buh_buimark, buicmp) == 156);
static_assert(offsetof(T_buh_buimark, rsv_160) == 160);
static_assert(offsetof(T_buh_buimark, mark) == 200);
static_assert(offsetof(T_buh_buimark, rsv_216) == 216);
