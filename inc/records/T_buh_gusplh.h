// T_buh_gusplh (480 bytes): Gusset-plate header of part file 531 (buh_gusplh), written by the part pass.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are named where the code reads them.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_buh_gusplh {
    std::uint8_t rsv_0[6];      // 0
    std::int16_t gustan;        // 6: outline point count
    std::int32_t guszahp;       // 8: first outline point in buh_guszah
    double plgen[3];            // 12: origin
    double vec[3][3];           // 36: plate axes
    std::uint8_t rsv_108[272];  // 108
    std::int16_t guscord;       // 380: 1: coordinates relative to the member
    std::uint8_t rsv_382[98];   // 382
};
#pragma pack(pop)

static_assert(sizeof(T_buh_gusplh) == 480);
static_assert(offsetof(T_buh_gusplh, rsv_0) == 0);
static_assert(offsetof(T_buh_gusplh, gustan) == 6);
static_assert(offsetof(T_buh_gusplh, guszahp) == 8);
static_assert(offsetof(T_buh_gusplh, plgen) == 12);
static_assert(offsetof(T_buh_gusplh, vec) == 36);
static_assert(offsetof(T_buh_gusplh, rsv_108) == 108);
static_assert(offsetof(T_buh_gusplh, guscord) == 380);
static_assert(offsetof(T_buh_gusplh, rsv_382) == 382);
