// T_buh_pzmark (512 bytes): Panel-zone mark of part file 516 (buh_pzmark), written by the part pass.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are named where the code reads them.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_buh_pzmark {
    char mark[12];             // 0: mark, NUL-ended
    std::int16_t count;        // 12: number of identical panel zones
    std::uint8_t rsv_14[410];  // 14
    char mark2[25];            // 424: position name, preferred over the mark when not empty
    std::uint8_t rsv_449[63];  // 449
};
#pragma pack(pop)

static_assert(sizeof(T_buh_pzmark) == 512);
static_assert(offsetof(T_buh_pzmark, mark) == 0);
static_assert(offsetof(T_buh_pzmark, count) == 12);
static_assert(offsetof(T_buh_pzmark, rsv_14) == 14);
static_assert(offsetof(T_buh_pzmark, mark2) == 424);
static_assert(offsetof(T_buh_pzmark, rsv_449) == 449);
