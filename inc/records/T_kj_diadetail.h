// T_kj_diadetail: the 248-byte record of input file 141 (`kj_diadetail`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_diadetail {
    std::int16_t type;          // 0: diaphragm type (the units digit is the kind)
    std::uint8_t rsv_2[2];      // 2
    double t;                   // 4: plate thickness, mm
    std::uint8_t rsv_12[16];    // 12
    double xyz[3];              // 28: position
    double hvec[3];             // 52: direction
    std::uint8_t rsv_76[20];  // 76
    std::int16_t kind;  // 96: kind value of the plate
    std::uint8_t rsv_98[10];  // 98
    std::int16_t diazahc[4];    // 108: per plate, its outline point count (a value paired with the link)
    std::int32_t diazahp[4];    // 116: per plate, its first outline point in buh_diazah; negative for none
    std::uint8_t rsv_132[2];  // 132
    std::int16_t val134;  // 134: written 0 by the stud-top records
    double val136;  // 136: written 0 by the stud-top records
    std::uint8_t rsv_144[16];  // 144
    double dehaba[4];  // 160: overhangs, mm
    char dehacode[4];  // 192: overhang codes
    std::int32_t plmarkp[4];    // 196: plate part (buh_plmark) of each piece
    std::uint8_t rsv_212[36];   // 212
};
#pragma pack(pop)

static_assert(sizeof(T_kj_diadetail) == 248);
static_assert(offsetof(T_kj_diadetail, type) == 0);
static_assert(offsetof(T_kj_diadetail, rsv_2) == 2);
static_assert(offsetof(T_kj_diadetail, xyz) == 28);
static_assert(offsetof(T_kj_diadetail, hvec) == 52);
static_assert(offsetof(T_kj_diadetail, rsv_76) == 76);
static_assert(offsetof(T_kj_diadetail, kind) == 96);
static_assert(offsetof(T_kj_diadetail, rsv_98) == 98);
static_assert(offsetof(T_kj_diadetail, diazahc) == 108);
static_assert(offsetof(T_kj_diadetail, diazahp) == 116);
static_assert(offsetof(T_kj_diadetail, rsv_132) == 132);
static_assert(offsetof(T_kj_diadetail, val134) == 134);
static_assert(offsetof(T_kj_diadetail, val136) == 136);
static_assert(offsetof(T_kj_diadetail, rsv_144) == 144);
static_assert(offsetof(T_kj_diadetail, dehaba) == 160);
static_assert(offsetof(T_kj_diadetail, dehacode) == 192);
static_assert(offsetof(T_kj_diadetail, t) == 4);
static_assert(offsetof(T_kj_diadetail, rsv_12) == 12);
static_assert(offsetof(T_kj_diadetail, plmarkp) == 196);
static_assert(offsetof(T_kj_diadetail, rsv_212) == 212);
