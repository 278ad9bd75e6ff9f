// T_kj_tugitelist: the 512-byte record of input files 128 (`kj_tugitelist`), 140 (`kj_tugitelistSRC`),
// a joint-list entry. Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_tugitelist {
    char name[14];              // 0: entry name (at most 12 bytes of text)
    std::int16_t jtype;         // 14: joint type
    std::int16_t spfs[12];      // 16: flange splice: outer plate thickness (tenths; 0: no flange splice plate setting), width, length, bolt size, bolt count, gauges g1 and g2, pitch, edge distance, inner plate thickness (tenths), width, length
    std::int16_t spw[7];        // 40: web splice plate: thickness (tenths), two sizes, bolt size, bolt count, pitch, edge distance
    std::uint8_t rsv_54[2];  // 54
    std::int16_t gase[5];       // 56: tenths; [0] the plate thickness (the gap of a doubled section)
    std::int16_t val66;  // 66: set to -1 by the adjustment
    std::int16_t kikakuA[2];  // 68: standard pair A (adjustment)
    std::int16_t splweb[2];  // 72: web splice standards (adjustment)
    std::int16_t yoko;            // 76: bolts laid across (1); the across flag of the end distances
    std::int16_t flnStagger;      // 78: flange bolt stagger pitch
    std::int16_t inpkikaku[6];  // 80: grade codes as entered
    std::int16_t gaskik;  // 92: gusset standard (adjustment)
    std::int16_t bolkik[3];  // 94: bolt standards (adjustment)
    std::int16_t flnretu;      // 100: flange bolt row code (1 to 4, 21, 22, 31, 32, 41, 42)
    std::int16_t spwbtype;        // 102: web bolt row code
    std::int16_t gasbrow;         // 104: bolt row code: rows, or rows x 10 + stagger
    std::uint8_t rsv_106[2];  // 106
    std::int16_t gasbpitch;       // 108: pitch along a row p2 (tenths)
    std::int16_t heri;            // 110: edge distance (tenths)
    std::uint8_t rsv_112[20];  // 112
    std::int16_t splcls;          // 132: splice clearance, the gap between the member ends (mm)
    std::int16_t gascls;          // 134: gusset clearance (mm)
    std::uint8_t rsv_136[8];  // 136
    std::int16_t material;        // 144: material code of the member
    std::int16_t pieceWidth;      // 146: piece width
    std::int16_t webStagger;      // 148: web bolt stagger pitch
    std::int16_t ctsize[4];       // 150: cut-T sizes h, d, th, tf (tenths)
    std::uint8_t rsv_158[10];  // 158
    std::int16_t val168;  // 168: type 6: copy of sizeclr
    std::int16_t gauge;  // 170: bolt gauge (tenths)
    std::int16_t offsetFlag;      // 172: plate joint: offset flag
    std::int16_t offsetLen;       // 174: plate joint: offset length (tenths)
    std::uint8_t rsv_176[4];  // 176
    std::int16_t splWidth;        // 180: splice plate width
    std::int16_t splHeight;       // 182: splice plate height
    std::int16_t grade184;  // 184: type 5 and 6: splice plate grade code
    std::int16_t sizeclr;         // 186: gusset clearance of the joint size (mm); the figures read it as
                                  //      the first of a pair of values (pairValue(0))
    std::int16_t pairSecond;      // 188: the second of that pair (pairValue(1))
    std::uint8_t rsv_190[2];  // 190
    std::int16_t heritype;        // 192: gusset edge type + 1 (0: from the common settings)
    std::int16_t web2[9];         // 194: second web bolt group: thickness (tenths), two sizes, bolt size, bolt count, pitch, edge distance, row code, stagger pitch
    std::int16_t webDist[2];      // 212: web bolt groups' shifts (tenths)
    std::int16_t boltgrade1;  // 216: further bolt grade code 1
    std::uint8_t rsv_218[2];  // 218
    std::int16_t boltgrade2;  // 220: further bolt grade code 2
    std::uint8_t rsv_222[2];  // 222
    std::int16_t boltgrade3;  // 224: further bolt grade code 3
    std::uint8_t rsv_226[2];  // 226
    std::int16_t boltkik[3];  // 228: further bolt standards (adjustment)
    std::int16_t boltTable;       // 234: bolt table switch of the bolt size lookup
    std::int16_t sideView;        // 236: side view selection of the joint figure
    std::uint8_t rsv_238[2];  // 238
    std::int16_t halfcut;       // 240: 1: the joint takes a flange half cut
    char dcuttext[34];          // 242: double-cut text, read as a decimal number
    std::int16_t flangeCode[2];   // 276: flange codes of the splice figure (switches classifying the bolt groups)
    std::int16_t DADsplflnPL[2]; // 280: splice plate kind per flange
    std::int16_t epsize[6];       // 284: given end-plate sizes plth, pltlen, tf, h, len, th (tenths; used when epsize[3] > 0)
    std::uint8_t rsv_296[2];  // 296
    std::int16_t epadd;           // 298: override: end-plate height addition, or the cut-T length (mm)
    std::uint8_t rsv_300[4];  // 300
    std::int16_t eprec;           // 304: 1: fill the end-plate record
    std::uint8_t rsv_306[2];  // 306
    std::int16_t guskei;         // 308: gusset shape
    char boltList[34];            // 310: listed bolts, numbers and ranges such as 1-3/5,7
    std::int16_t herie3;          // 344: third edge distance (tenths)
    std::int16_t gapflg;          // 346: non-zero: a gap filler may close the joint's gap
    std::int16_t webplmai;        // 348: web splice plate count
    std::int16_t secondFlag;      // 350: plate joint: second member
    std::int16_t secondCode;      // 352: its code
    std::int16_t secondSize[4];   // 354: its sizes (tenths)
    std::uint8_t rsv_362[2];  // 362
    std::int16_t secondDist;      // 364: its distance (tenths)
    std::int16_t ctchk;  // 366: not 0: check the cut T against the ready-made catalogue (types 9, 10)
    std::int16_t dcutflg;       // 368: double-cut flag
    std::int16_t dcutval;       // 370: double-cut value
    std::uint8_t rsv_372[140];  // 372

    // The plate thickness (tenths) the gusset side rule reads, the same bytes as epsize[5].
    std::int16_t platethick() const noexcept { return epsize[5]; }
    // The pair of figure values of the joint-list figures (length and shift, or
    // the plate's reach), the same bytes as sizeclr and pairSecond.
    std::int16_t pairValue(int i) const noexcept { return i == 0 ? sizeclr : i == 1 ? pairSecond : 0; }
    void set_pairValue(int i, std::int16_t v) noexcept
    {
        if (i == 0) sizeclr = v;
        else if (i == 1) pairSecond = v;
    }
    // The kind character (byte 12, 'C' composite) and the lookup flag (byte
    // 13, '1': a composite joint that takes part in name lookups).
    char kind() const noexcept { return name[12]; }
    char lookup() const noexcept { return name[13]; }
    // The two splice plate kinds as entered (int16 at 276 and 278, the
    // flange codes of the figures), copied to DADsplflnPL by the adjustment.
    std::int16_t splflnPL_inp(int k) const noexcept { return k == 0 || k == 1 ? flangeCode[k] : 0; }
    // 88: the rib standard of the joint as the rib rule reads it (inpkikaku[4]).
    std::int16_t ribkik() const noexcept { return inpkikaku[4]; }
    // Byte 12, after the name's text: 'C' marks entries that are not joints of beams.
    char cmark() const noexcept { return name[12]; }
    // 60: the bolt count of the joint's gusset (gase[2]).
    std::int16_t boltc() const noexcept { return gase[2]; }
    // 240 read by the back-rib rule of studs: 1 puts no back rib behind the
    // intermediate supports of the joint (the same bytes as halfcut).
    std::int16_t norib() const noexcept { return halfcut; }
};
#pragma pack(pop)
static_assert(sizeof(T_kj_tugitelist) == 512);
static_assert(offsetof(T_kj_tugitelist, name) == 0);
static_assert(offsetof(T_kj_tugitelist, jtype) == 14);
static_assert(offsetof(T_kj_tugitelist, spfs) == 16);
static_assert(offsetof(T_kj_tugitelist, spw) == 40);
static_assert(offsetof(T_kj_tugitelist, rsv_54) == 54);
static_assert(offsetof(T_kj_tugitelist, gase) == 56);
static_assert(offsetof(T_kj_tugitelist, val66) == 66);
static_assert(offsetof(T_kj_tugitelist, kikakuA) == 68);
static_assert(offsetof(T_kj_tugitelist, splweb) == 72);
static_assert(offsetof(T_kj_tugitelist, yoko) == 76);
static_assert(offsetof(T_kj_tugitelist, flnStagger) == 78);
static_assert(offsetof(T_kj_tugitelist, inpkikaku) == 80);
static_assert(offsetof(T_kj_tugitelist, gaskik) == 92);
static_assert(offsetof(T_kj_tugitelist, bolkik) == 94);
static_assert(offsetof(T_kj_tugitelist, flnretu) == 100);
static_assert(offsetof(T_kj_tugitelist, spwbtype) == 102);
static_assert(offsetof(T_kj_tugitelist, gasbrow) == 104);
static_assert(offsetof(T_kj_tugitelist, rsv_106) == 106);
static_assert(offsetof(T_kj_tugitelist, gasbpitch) == 108);
static_assert(offsetof(T_kj_tugitelist, heri) == 110);
static_assert(offsetof(T_kj_tugitelist, rsv_112) == 112);
static_assert(offsetof(T_kj_tugitelist, splcls) == 132);
static_assert(offsetof(T_kj_tugitelist, gascls) == 134);
static_assert(offsetof(T_kj_tugitelist, rsv_136) == 136);
static_assert(offsetof(T_kj_tugitelist, material) == 144);
static_assert(offsetof(T_kj_tugitelist, pieceWidth) == 146);
static_assert(offsetof(T_kj_tugitelist, webStagger) == 148);
static_assert(offsetof(T_kj_tugitelist, ctsize) == 150);
static_assert(offsetof(T_kj_tugitelist, rsv_158) == 158);
static_assert(offsetof(T_kj_tugitelist, val168) == 168);
static_assert(offsetof(T_kj_tugitelist, gauge) == 170);
static_assert(offsetof(T_kj_tugitelist, offsetFlag) == 172);
static_assert(offsetof(T_kj_tugitelist, offsetLen) == 174);
static_assert(offsetof(T_kj_tugitelist, rsv_176) == 176);
static_assert(offsetof(T_kj_tugitelist, splWidth) == 180);
static_assert(offsetof(T_kj_tugitelist, splHeight) == 182);
static_assert(offsetof(T_kj_tugitelist, grade184) == 184);
static_assert(offsetof(T_kj_tugitelist, sizeclr) == 186);
static_assert(offsetof(T_kj_tugitelist, pairSecond) == 188);
static_assert(offsetof(T_kj_tugitelist, rsv_190) == 190);
static_assert(offsetof(T_kj_tugitelist, heritype) == 192);
static_assert(offsetof(T_kj_tugitelist, web2) == 194);
static_assert(offsetof(T_kj_tugitelist, webDist) == 212);
static_assert(offsetof(T_kj_tugitelist, boltgrade1) == 216);
static_assert(offsetof(T_kj_tugitelist, rsv_218) == 218);
static_assert(offsetof(T_kj_tugitelist, boltgrade2) == 220);
static_assert(offsetof(T_kj_tugitelist, rsv_222) == 222);
static_assert(offsetof(T_kj_tugitelist, boltgrade3) == 224);
static_assert(offsetof(T_kj_tugitelist, rsv_226) == 226);
static_assert(offsetof(T_kj_tugitelist, boltkik) == 228);
static_assert(offsetof(T_kj_tugitelist, boltTable) == 234);
static_assert(offsetof(T_kj_tugitelist, sideView) == 236);
static_assert(offsetof(T_kj_tugitelist, rsv_238) == 238);
static_assert(offsetof(T_kj_tugitelist, halfcut) == 240);
static_assert(offsetof(T_kj_tugitelist, dcuttext) == 242);
static_assert(offsetof(T_kj_tugitelist, flangeCode) == 276);
static_assert(offsetof(T_kj_tugitelist, DADsplflnPL) == 280);
static_assert(offsetof(T_kj_tugitelist, epsize) == 284);
static_assert(offsetof(T_kj_tugitelist, rsv_296) == 296);
static_assert(offsetof(T_kj_tugitelist, epadd) == 298);
static_assert(offsetof(T_kj_tugitelist, rsv_300) == 300);
static_assert(offsetof(T_kj_tugitelist, eprec) == 304);
static_assert(offsetof(T_kj_tugitelist, rsv_306) == 306);
static_assert(offsetof(T_kj_tugitelist, guskei) == 308);
static_assert(offsetof(T_kj_tugitelist, boltList) == 310);
static_assert(offsetof(T_kj_tugitelist, herie3) == 344);
static_assert(offsetof(T_kj_tugitelist, gapflg) == 346);
static_assert(offsetof(T_kj_tugitelist, webplmai) == 348);
static_assert(offsetof(T_kj_tugitelist, secondFlag) == 350);
static_assert(offsetof(T_kj_tugitelist, secondCode) == 352);
static_assert(offsetof(T_kj_tugitelist, secondSize) == 354);
static_assert(offsetof(T_kj_tugitelist, rsv_362) == 362);
static_assert(offsetof(T_kj_tugitelist, secondDist) == 364);
static_assert(offsetof(T_kj_tugitelist, ctchk) == 366);
static_assert(offsetof(T_kj_tugitelist, dcutflg) == 368);
static_assert(offsetof(T_kj_tugitelist, dcutval) == 370);
static_assert(offsetof(T_kj_tugitelist, rsv_372) == 372);
