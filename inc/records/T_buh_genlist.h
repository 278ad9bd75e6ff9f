// T_buh_genlist (192 bytes): Material-list line of part file 530 (buh_genlist), written by the part pass.
// The record belongs to its writer; the bytes are carried unchanged.
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_buh_genlist {
    std::uint8_t rsv_0[128];   // 0
    std::int32_t gentype;      // 128: 7: a fitting
    std::int32_t genp;         // 132: the fitting mark (buh_kanamark)
    std::uint8_t rsv_136[56];  // 136
};
#pragma pack(pop)

static_assert(sizeof(T_buh_genlist) == 192);
static_assert(offsetof(T_buh_genlist, rsv_0) == 0);
static_assert(offsetof(T_buh_genlist, gentype) == 128);
static_assert(offsetof(T_buh_genlist, genp) == 132);
static_assert(offsetof(T_buh_genlist, rsv_136) == 136);
