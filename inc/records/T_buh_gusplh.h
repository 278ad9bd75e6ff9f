// T_buh_gusplh (480 bytes): Gusset-plate header of part file 531 (buh_gusplh), written by the part pass.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are named where the code reads them.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_buh_gusplh {
    std::uint8_t rsv_0[4];        // 0
    std::int16_t henban;          // 4: side number
    std::int16_t gustan;        // 6: outline point count
    std::int32_t guszahp;       // 8: first outline point in buh_guszah
    double plgen[3];            // 12: origin
    double vec[3][3];           // 36: plate axes
    std::uint8_t rsv_108[272];  // 108
    std::int16_t guscord;       // 380: 1: coordinates relative to the member
    std::uint8_t rsv_382[54];     // 382
    std::int32_t compofs;         // 436: composition record offset within the part mark
    std::int16_t sidekey;         // 440: side key (-1 any)
    std::uint8_t rsv_442[2];      // 442
    double jkyori;                // 444: distance of the origin from the global origin (below 0.1: any)
    std::uint8_t rsv_452[14];     // 452
    std::int16_t linkkind;        // 466: link kind (2: matched by link number)
    std::int32_t linkno;          // 468: link number (-1 none)
    std::uint8_t rsv_472[8];      // 472
};
#pragma pack(pop)

static_assert(sizeof(T_buh_gusplh) == 480);
static_assert(offsetof(T_buh_gusplh, rsv_0) == 0);
static_assert(offsetof(T_buh_gusplh, henban) == 4);
static_assert(offsetof(T_buh_gusplh, gustan) == 6);
static_assert(offsetof(T_buh_gusplh, guszahp) == 8);
static_assert(offsetof(T_buh_gusplh, plgen) == 12);
static_assert(offsetof(T_buh_gusplh, vec) == 36);
static_assert(offsetof(T_buh_gusplh, rsv_108) == 108);
static_assert(offsetof(T_buh_gusplh, guscord) == 380);
static_assert(offsetof(T_buh_gusplh, rsv_382) == 382);
static_assert(offsetof(T_buh_gusplh, compofs) == 436);
static_assert(offsetof(T_buh_gusplh, sidekey) == 440);
static_assert(offsetof(T_buh_gusplh, rsv_442) == 442);
static_assert(offsetof(T_buh_gusplh, jkyori) == 444);
static_assert(offsetof(T_buh_gusplh, rsv_452) == 452);
static_assert(offsetof(T_buh_gusplh, linkkind) == 466);
static_assert(offsetof(T_buh_gusplh, linkno) == 468);
static_assert(offsetof(T_buh_gusplh, rsv_472) == 472);
