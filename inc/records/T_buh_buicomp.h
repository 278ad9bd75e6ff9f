// T_buh_buicomp (192 bytes): Member component of part file 514 (buh_buicomp), written by the part pass.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are named where the code reads them.
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_buh_buicomp {
    std::int16_t buhin;        // 0: part kind
    std::uint8_t rsv_2[4];     // 2
    std::int16_t kubun;        // 6: component class: 1 section part, 2 plate part, 3 girder joint, ...
    std::uint8_t rsv_8[2];     // 8
    std::int16_t attach;       // 10: member end or plate position
    std::uint8_t rsv_12[140];  // 12
    std::int16_t side;         // 152: side 0 or 1
    std::uint8_t rsv_154[6];   // 154
    std::int32_t buhinsp;      // 160: the part in the file of its class
    std::uint8_t rsv_164[22];  // 164
    std::int16_t skipflg;      // 186: 1 = not to be matched
    std::uint8_t rsv_188[4];   // 188
};
#pragma pack(pop)

static_assert(sizeof(T_buh_buicomp) == 192);
static_assert(offsetof(T_buh_buicomp, kubun) == 6);
static_assert(offsetof(T_buh_buicomp, rsv_8) == 8);
static_assert(offsetof(T_buh_buicomp, attach) == 10);
static_assert(offsetof(T_buh_buicomp, rsv_12) == 12);
static_assert(offsetof(T_buh_buicomp, buhinsp) == 160);
static_assert(offsetof(T_buh_buicomp, rsv_164) == 164);
static_assert(offsetof(T_buh_buicomp, buhin) == 0);
static_assert(offsetof(T_buh_buicomp, rsv_2) == 2);
static_assert(offsetof(T_buh_buicomp, side) == 152);
static_assert(offsetof(T_buh_buicomp, rsv_154) == 154);
static_assert(offsetof(T_buh_buicomp, skipflg) == 186);
static_assert(offsetof(T_buh_buicomp, rsv_188) == 188);
