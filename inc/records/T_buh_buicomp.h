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
    std::int16_t sidekey;         // 8: side key
    std::int16_t attach;       // 10: member end or plate position
    std::int16_t henban;          // 12: side number
    std::uint8_t rsv_14[26];      // 14
    double plgen[4][3];           // 40: plate origin and three axes
    std::uint8_t rsv_136[16];     // 136
    std::int16_t side;         // 152: side 0 or 1
    std::uint8_t rsv_154[6];   // 154
    std::int32_t buhinsp;      // 160: the part in the file of its class
    std::uint8_t rsv_164[22];  // 164
    std::int16_t skipflg;      // 186: 1 = not to be matched
    std::uint8_t rsv_188[4];   // 188
};
#pragma pack(pop)

static_assert(sizeof(T_buh_buicomp) == 192);
static_assert(offsetof(T_buh_buicomp, buhin) == 0);
static_assert(offsetof(T_buh_buicomp, rsv_2) == 2);
static_assert(offsetof(T_buh_buicomp, kubun) == 6);
static_assert(offsetof(T_buh_buicomp, sidekey) == 8);
static_assert(offsetof(T_buh_buicomp, attach) == 10);
static_assert(offsetof(T_buh_buicomp, henban) == 12);
static_assert(offsetof(T_buh_buicomp, rsv_14) == 14);
static_assert(offsetof(T_buh_buicomp, plgen) == 40);
static_assert(offsetof(T_buh_buicomp, rsv_136) == 136);
static_assert(offsetof(T_buh_buicomp, side) == 152);
static_assert(offsetof(T_buh_buicomp, rsv_154) == 154);
static_assert(offsetof(T_buh_buicomp, buhinsp) == 160);
static_assert(offsetof(T_buh_buicomp, rsv_164) == 164);
static_assert(offsetof(T_buh_buicomp, skipflg) == 186);
static_assert(offsetof(T_buh_buicomp, rsv_188) == 188);
