// T_buh_kanamark (176 bytes): Fitting mark of part file 528 (buh_kanamark), written by the part pass.
// The record belongs to its writer; the bytes are carried unchanged.
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_buh_kanamark {
    std::uint8_t rsv_0[16];    // 0
    char kname[32];            // 16: fitting name
    char sname[32];            // 48: series name
    char hinban[32];           // 80: part number
    std::uint8_t rsv_112[64];  // 112
};
#pragma pack(pop)

static_assert(sizeof(T_buh_kanamark) == 176);
static_assert(offsetof(T_buh_kanamark, rsv_0) == 0);
static_assert(offsetof(T_buh_kanamark, kname) == 16);
static_assert(offsetof(T_buh_kanamark, sname) == 48);
static_assert(offsetof(T_buh_kanamark, hinban) == 80);
static_assert(offsetof(T_buh_kanamark, rsv_112) == 112);
