// T_kj_tugitelist: the 512-byte record of input files 128 (`kj_tugitelist`), 140 (`kj_tugitelistSRC`),
// a joint-list entry. Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_tugitelist {
    char name[14];              // 0: entry name (at most 12 bytes of text)
    std::int16_t jtype;         // 14: joint type
    std::int16_t spfs[3];    // 16: splice settings; [0] 0: no flange splice plate setting
    std::uint8_t rsv_22[18];  // 22
    std::int16_t spw[7];        // 40: splice plate sizes (mm); [1] the flange plate width, [2] its length
    std::uint8_t rsv_54[2];  // 54
    std::int16_t gase[5];       // 56: tenths; [0] the plate thickness (the gap of a doubled section)
    std::uint8_t rsv_66[10];  // 66
    std::int16_t yoko;            // 76: bolts laid across (1); the across flag of the end distances
    std::uint8_t rsv_78[22];  // 78
    std::int16_t flnretu;      // 100: flange bolt row code (1 to 4, 21, 22, 31, 32, 41, 42)
    std::uint8_t rsv_102[2];  // 102
    std::int16_t gasbrow;         // 104: bolt row code: rows, or rows x 10 + stagger
    std::uint8_t rsv_106[2];  // 106
    std::int16_t gasbpitch;       // 108: pitch along a row p2 (tenths)
    std::int16_t heri;            // 110: edge distance (tenths)
    std::uint8_t rsv_112[20];  // 112
    std::int16_t splcls;          // 132: splice clearance (mm)
    std::int16_t gascls;          // 134: gusset clearance (mm)
    std::uint8_t rsv_136[14];  // 136
    std::int16_t ctsize[4];       // 150: cut-T sizes h, d, th, tf (tenths)
    std::uint8_t rsv_158[28];  // 158
    std::int16_t sizeclr;         // 186: gusset clearance of the joint size (mm)
    std::uint8_t rsv_188[4];  // 188
    std::int16_t heritype;        // 192: gusset edge type + 1 (0: from the common spec)
    std::uint8_t rsv_194[48];  // 194
    char dcuttext[38];          // 242: double-cut text, read as a decimal number
    std::int16_t DADsplflnPL[2]; // 280: splice plate kind per flange
    std::int16_t epsize[6];       // 284: given end-plate sizes plth, pltlen, tf, h, len, th (tenths; used when epsize[3] > 0)
    std::uint8_t rsv_296[2];  // 296
    std::int16_t epadd;           // 298: override: end-plate height addition, or the cut-T length (mm)
    std::uint8_t rsv_300[4];  // 300
    std::int16_t eprec;           // 304: 1: fill the end-plate record
    std::uint8_t rsv_306[2];  // 306
    std::int16_t guskei;         // 308: gusset shape
    std::uint8_t rsv_310[34];  // 310
    std::int16_t herie3;          // 344: third edge distance (tenths)
    std::int16_t gapflg;          // 346: non-zero: a gap filler may close the joint's gap
    std::int16_t webplmai;        // 348: web splice plate count
    std::uint8_t rsv_350[18];  // 350
    std::int16_t dcutflg;       // 368: double-cut flag
    std::int16_t dcutval;       // 370: double-cut value
    std::uint8_t rsv_372[140];  // 372

    // The plate thickness (tenths) the gusset side rule reads, the same bytes as epsize[5].
    std::int16_t platethick() const noexcept { return epsize[5]; }
};
#pragma pack(pop)
static_assert(sizeof(T_kj_tugitelist) == 512);
static_assert(offsetof(T_kj_tugitelist, name) == 0);
static_assert(offsetof(T_kj_tugitelist, jtype) == 14);
static_assert(offsetof(T_kj_tugitelist, spfs) == 16);
static_assert(offsetof(T_kj_tugitelist, rsv_22) == 22);
static_assert(offsetof(T_kj_tugitelist, spw) == 40);
static_assert(offsetof(T_kj_tugitelist, rsv_54) == 54);
static_assert(offsetof(T_kj_tugitelist, gase) == 56);
static_assert(offsetof(T_kj_tugitelist, rsv_66) == 66);
static_assert(offsetof(T_kj_tugitelist, yoko) == 76);
static_assert(offsetof(T_kj_tugitelist, rsv_78) == 78);
static_assert(offsetof(T_kj_tugitelist, flnretu) == 100);
static_assert(offsetof(T_kj_tugitelist, rsv_102) == 102);
static_assert(offsetof(T_kj_tugitelist, gasbrow) == 104);
static_assert(offsetof(T_kj_tugitelist, rsv_106) == 106);
static_assert(offsetof(T_kj_tugitelist, gasbpitch) == 108);
static_assert(offsetof(T_kj_tugitelist, heri) == 110);
static_assert(offsetof(T_kj_tugitelist, rsv_112) == 112);
static_assert(offsetof(T_kj_tugitelist, splcls) == 132);
static_assert(offsetof(T_kj_tugitelist, gascls) == 134);
static_assert(offsetof(T_kj_tugitelist, rsv_136) == 136);
static_assert(offsetof(T_kj_tugitelist, ctsize) == 150);
static_assert(offsetof(T_kj_tugitelist, rsv_158) == 158);
static_assert(offsetof(T_kj_tugitelist, sizeclr) == 186);
static_assert(offsetof(T_kj_tugitelist, rsv_188) == 188);
static_assert(offsetof(T_kj_tugitelist, heritype) == 192);
static_assert(offsetof(T_kj_tugitelist, rsv_194) == 194);
static_assert(offsetof(T_kj_tugitelist, dcuttext) == 242);
static_assert(offsetof(T_kj_tugitelist, DADsplflnPL) == 280);
static_assert(offsetof(T_kj_tugitelist, epsize) == 284);
static_assert(offsetof(T_kj_tugitelist, rsv_296) == 296);
static_assert(offsetof(T_kj_tugitelist, epadd) == 298);
static_assert(offsetof(T_kj_tugitelist, rsv_300) == 300);
static_assert(offsetof(T_kj_tugitelist, eprec) == 304);
static_assert(offsetof(T_kj_tugitelist, rsv_306) == 306);
static_assert(offsetof(T_kj_tugitelist, guskei) == 308);
static_assert(offsetof(T_kj_tugitelist, rsv_310) == 310);
static_assert(offsetof(T_kj_tugitelist, herie3) == 344);
static_assert(offsetof(T_kj_tugitelist, gapflg) == 346);
static_assert(offsetof(T_kj_tugitelist, webplmai) == 348);
static_assert(offsetof(T_kj_tugitelist, rsv_350) == 350);
static_assert(offsetof(T_kj_tugitelist, dcutflg) == 368);
static_assert(offsetof(T_kj_tugitelist, dcutval) == 370);
static_assert(offsetof(T_kj_tugitelist, rsv_372) == 372);
