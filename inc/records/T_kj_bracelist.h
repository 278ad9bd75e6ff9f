// T_kj_bracelist: the 520-byte record of input file 129 (`kj_bracelist`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 2)
// The cross detail of one side: pitch, edge distances, gauge and clearance (mm).
struct T_kj_bracelist_cross {
    std::int16_t p;   // 0
    std::int16_t e2;  // 2
    std::int16_t e3;  // 4
    std::int16_t g;   // 6
    std::int16_t c;   // 8
};
#pragma pack(pop)
static_assert(sizeof(T_kj_bracelist_cross) == 10);

#pragma pack(push, 4)
struct T_kj_bracelist {
    std::uint8_t rsv_0[6];         // 0
    std::int16_t dadtype;          // 6: detail kind: 5, 6 splice; 7, 8 cross detail
    std::uint8_t rsv_8[16];        // 8
    std::int16_t ibol;             // 24: bolt count, end side
    std::int16_t p;                // 26: bolt pitch (mm)
    std::int16_t e;                // 28: edge distance (mm)
    std::uint8_t rsv_30[24];       // 30
    std::int16_t g;                // 54: gauge (tenths)
    std::uint8_t rsv_56[12];       // 56
    std::int16_t ibol2;            // 68: bolt count, wing side
    std::uint8_t rsv_70[30];       // 70
    std::int16_t gaset[2];         // 100: bolt arrangement code, end and wing side
    std::uint8_t rsv_104[108];     // 104
    std::int16_t hglen;            // 212: end plate: base length (tenths)
    std::int16_t hgwidth2;         // 214: end plate: width when hgwidth is 0 (tenths)
    std::int16_t hgweb;            // 216: end plate: added to twice a half width (tenths)
    std::int16_t hgcut3;           // 218: end plate: further cut of type 3 (tenths)
    std::int16_t hgcut;            // 220: end plate: cut (tenths)
    std::int16_t hgwidth;          // 222: end plate: width (tenths)
    std::uint8_t rsv_224[58];      // 224
    std::int16_t hgthick;          // 282: end plate: thickness (tenths)
    std::int16_t hgwidthB;         // 284: end plate: second width (tenths)
    std::uint8_t rsv_286[4];       // 286
    std::int16_t e3;               // 290: second edge distance (mm, 0: e)
    std::uint8_t rsv_292[56];      // 292
    std::int16_t e2;               // 348: further edge distance (mm)
    std::int16_t hgext;            // 350: end plate: extension (tenths)
    std::uint8_t rsv_352[22];      // 352
    std::int16_t hghalf[2];        // 374: end plate: half widths of the other kind (tenths)
    std::uint8_t rsv_378[2];       // 378
    std::int16_t pw;               // 380: plate width, end side (mm)
    std::uint8_t rsv_382[2];       // 382
    std::int16_t pw2;              // 384: plate width, wing side (mm)
    T_kj_bracelist_cross cross[2]; // 386: cross detail, end and wing side
    std::uint8_t rsv_406[114];     // 406
};
#pragma pack(pop)
static_assert(sizeof(T_kj_bracelist) == 520);
static_assert(offsetof(T_kj_bracelist, rsv_0) == 0);
static_assert(offsetof(T_kj_bracelist, dadtype) == 6);
static_assert(offsetof(T_kj_bracelist, rsv_8) == 8);
static_assert(offsetof(T_kj_bracelist, ibol) == 24);
static_assert(offsetof(T_kj_bracelist, p) == 26);
static_assert(offsetof(T_kj_bracelist, e) == 28);
static_assert(offsetof(T_kj_bracelist, rsv_30) == 30);
static_assert(offsetof(T_kj_bracelist, g) == 54);
static_assert(offsetof(T_kj_bracelist, rsv_56) == 56);
static_assert(offsetof(T_kj_bracelist, ibol2) == 68);
static_assert(offsetof(T_kj_bracelist, rsv_70) == 70);
static_assert(offsetof(T_kj_bracelist, gaset) == 100);
static_assert(offsetof(T_kj_bracelist, rsv_104) == 104);
static_assert(offsetof(T_kj_bracelist, hglen) == 212);
static_assert(offsetof(T_kj_bracelist, hgwidth2) == 214);
static_assert(offsetof(T_kj_bracelist, hgweb) == 216);
static_assert(offsetof(T_kj_bracelist, hgcut3) == 218);
static_assert(offsetof(T_kj_bracelist, hgcut) == 220);
static_assert(offsetof(T_kj_bracelist, hgwidth) == 222);
static_assert(offsetof(T_kj_bracelist, rsv_224) == 224);
static_assert(offsetof(T_kj_bracelist, hgthick) == 282);
static_assert(offsetof(T_kj_bracelist, hgwidthB) == 284);
static_assert(offsetof(T_kj_bracelist, rsv_286) == 286);
static_assert(offsetof(T_kj_bracelist, e3) == 290);
static_assert(offsetof(T_kj_bracelist, rsv_292) == 292);
static_assert(offsetof(T_kj_bracelist, e2) == 348);
static_assert(offsetof(T_kj_bracelist, hgext) == 350);
static_assert(offsetof(T_kj_bracelist, rsv_352) == 352);
static_assert(offsetof(T_kj_bracelist, hghalf) == 374);
static_assert(offsetof(T_kj_bracelist, rsv_378) == 378);
static_assert(offsetof(T_kj_bracelist, pw) == 380);
static_assert(offsetof(T_kj_bracelist, rsv_382) == 382);
static_assert(offsetof(T_kj_bracelist, pw2) == 384);
static_assert(offsetof(T_kj_bracelist, cross) == 386);
static_assert(offsetof(T_kj_bracelist, rsv_406) == 406);
