// T_buh_buicomp (192 bytes): Member component of part file 514 (buh_buicomp), written by the part pass.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are named where the code reads them.
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_buh_buicomp {
    std::uint8_t rsv_0[6];     // 0
    std::int16_t kubun;        // 6: component class: 1 section part, 2 plate part, 3 girder joint, ...
    std::uint8_t rsv_8[2];     // 8
    std::int16_t attach;       // 10: member end or plate position
    std::uint8_t rsv_12[148];  // 12
    std::int32_t buhinsp;      // 160: the part in the file of its class
    std::uint8_t rsv_164[28];  // 164
};
#pragma pack(pop)

static_assert(sizeof(T_buh_buicomp) == 192);
static_assert(offsetof(T_buh_buicomp, rsv_0) == 0);
static_assert(offsetof(T_buh_buicomp, kubun) == 6);
static_assert(offsetof(T_buh_buicomp, rsv_8) == 8);
static_assert(offsetof(T_buh_buicomp, attach) == 10);
static_assert(offsetof(T_buh_buicomp, rsv_12) == 12);
static_assert(offsetof(T_buh_buicomp, buhinsp) == 160);
static_assert(offsetof(T_buh_buicomp, rsv_164) == 164);
