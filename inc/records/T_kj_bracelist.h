// T_kj_bracelist: the 520-byte record of input file 129 (`kj_bracelist`), one
// brace-list entry: name, kind, member section, bolts and gusset sizes of
// both ends. Shorts marked tenths hold tenths of a millimetre. Fields are
// named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 2)
// One layout set of the cross detail (kinds 7 and 8) read as its parts:
// pitch, edge distances, gauge and clearance (mm).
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
    char         name[6];       // 0: entry name
    std::int16_t dadtype;       // 6: brace type used by the adjustment, derived
    std::int16_t type;          // 8: brace kind (5 and 6, 7 and 8 paired; 4 knee)
    std::int16_t kcode;         // 10: steel code of the member
    std::int16_t ssize[4];      // 12: member sizes (tenths); the first two also plate thicknesses
    std::int16_t gatu;          // 20: gusset thickness (tenths)
    std::int16_t boltkei;       // 22: bolt diameter
    std::int16_t boltc;         // 24: bolt count n of the first end
    std::int16_t gasep;         // 26: bolt pitch p
    std::int16_t gasee;         // 28: edge distance e
    std::int16_t hagot;         // 30: plate thickness (tenths)
    std::int16_t hagow;         // 32: plate value; the connect thickness of other shapes
    std::int16_t hagol;         // 34: plate length
    std::uint8_t anakei[8];     // 36: hole diameter (a double, copied out whole)
    std::int16_t youset;        // 44: weld value
    std::int16_t turnb;  // 46: turnbuckle value
    char tsoname[6];  // 48: ready-made product name
    std::int16_t gauge1;        // 54: first gauge (tenths)
    std::int16_t gauge1n;       // 56: first gauge value
    std::int16_t gauge2;        // 58: second gauge (tenths)
    std::int16_t gauge2n;       // 60: second gauge value
    std::uint8_t rsv_62[6];  // 62
    std::int16_t kamebc;        // 68: bolt count of the second end
    std::int16_t inpkikaku[6];  // 70: grade codes as entered
    char         tugname[8];    // 82: joint name of a type-3 brace
    char         ktugi[8];      // 90: second name (a column-base name)
    std::int16_t bsflg;         // 98: plain value
    std::int16_t rows;          // 100: rows code r of the first end
    std::int16_t rows2;         // 102: rows code of the second end
    std::int16_t kikaku[6];  // 104: standards: member, plate (member 2 of type 3), bolt, splice plate, gusset plate, second bolt (adjustment)
    double       width[2];      // 116: the two section widths, mm
    double size_more[4];  // 132: member dimensions 3 to 6 after width (adjustment)
    double tanjyu;  // 164: unit weight (adjustment)
    double tanjyu2;  // 172: unit weight of member 2; the product weight of ready-made groups 26 to 28 (adjustment)
    std::int16_t rmval[2];  // 180: two values of the ready-made record (adjustment)
    double hyomen;  // 184: surface area per length (adjustment)
    std::int16_t rmnamed;  // 192: 1: the ready-made record has a name (adjustment)
    std::int16_t rm28nomatch;  // 194: group 28: 1 while no catalogue record matches (adjustment)
    char diffmark[8];  // 196: difference marks of a group-28 product, '0' or '1' (adjustment)
    std::int16_t kamebc2;  // 204: copy of kamebc (adjustment)
    std::uint8_t rsv_206[2];  // 206
    std::int16_t plmode;        // 208: plate mode (2, 3, 4 tested)
    std::int16_t splgrade;  // 210: grade code of the splice plate
    std::int16_t form[6];       // 212: six form sizes (tenths); 214 and 222 plate thicknesses
    std::int16_t boltkind;  // 224: 1: the bolt group of steel code 17
    std::uint8_t rsv_226[36];  // 226
    std::int16_t dist262;       // 262: distance; below 1 falls back to e
    std::int16_t kcode2;        // 264: steel code of member 2
    std::int16_t ssize2[4];     // 266: sizes of member 2 (tenths)
    std::int16_t grade2;  // 274: grade code of member 2
    std::int16_t jointv;        // 276: joint value
    std::int16_t jointflg;      // 278: 1: the second joint value applies
    std::int16_t jointv2;       // 280: second joint value
    std::int16_t ptx;           // 282: reference point x (tenths)
    std::int16_t pty;           // 284: reference point y (tenths)
    std::int16_t dist286;       // 286: distance; below 1 falls back to p
    std::int16_t jlist;         // 288: joint-list index of a wall brace's joint
    std::int16_t heri2;         // 290: edge distance of the width; 0 falls back to e
    double size2[6];  // 292: dimensions of member 2 (adjustment)
    double hyomen2;  // 340: surface area of member 2 (adjustment)
    std::int16_t gasee2;        // 348: second edge distance; below 1 falls back to e
    std::int16_t ptz;           // 350: reference point z (tenths)
    std::uint8_t rsv_352[22];  // 352
    std::int16_t hghalf[2];     // 374: end plate: half widths of the other kind (tenths)
    std::int16_t val378;        // 378: tenths
    std::int16_t len1;          // 380: length of kinds 7 and 8, first end
    std::int16_t grade382;  // 382: grade code replacing the standard at 430
    std::int16_t len2;          // 384: length of kinds 7 and 8, second end
    std::int16_t set1[5];       // 386: first layout set of kinds 7 and 8
    std::int16_t set2[5];       // 396: second layout set (used above 0.1)
    std::uint8_t rsv_406[8];  // 406
    std::int16_t grade414;  // 414: grade code replacing the standard at 432
    std::uint8_t rsv_416[10];  // 416
    std::int16_t grade426;  // 426: grade code replacing the standard at 434
    std::uint8_t rsv_428[2];  // 428
    std::int16_t kikaku430[3];  // 430: standards of further plates (adjustment)
    std::uint8_t rsv_436[4];  // 436
    std::int16_t basep;         // 440: column-base index of a base connection (-1 none)
    std::int16_t bhweb[2];  // 442: web grade codes of built-up members 1 and 2
    std::int16_t bhwkik[2];  // 446: web standards of built-up members 1 and 2 (adjustment)
    std::uint8_t rsv_450[20];  // 450
    std::int16_t ctchk;  // 470: 1: check the cut T against the ready-made catalogue
    std::uint8_t rsv_472[2];  // 472
    std::int16_t knee[2];       // 474: two values of kind 4
    std::uint8_t rsv_478[42];  // 478

    // The end-plate sizes of an H-section brace's gusset rules share the
    // form and reference-point words (tenths): base length, width when the
    // width is 0, web, further cut of type 3, cut and width at 212-222;
    // thickness, second width and extension at 282, 284 and 350.
    std::int16_t hglen() const { return form[0]; }
    std::int16_t hgwidth2() const { return form[1]; }
    std::int16_t hgweb() const { return form[2]; }
    std::int16_t hgcut3() const { return form[3]; }
    std::int16_t hgcut() const { return form[4]; }
    std::int16_t hgwidth() const { return form[5]; }
    std::int16_t hgthick() const { return ptx; }
    std::int16_t hgwidthB() const { return pty; }
    std::int16_t hgext() const { return ptz; }
    // Layout set k (0 first, 1 second) of the cross detail as its parts.
    T_kj_bracelist_cross cross(int k) const
    {
        const std::int16_t* v = k == 0 ? set1 : set2;
        return T_kj_bracelist_cross{v[0], v[1], v[2], v[3], v[4]};
    }
    // 106: the rib standard code of the brace, the second of kikaku.
    std::int16_t ribkik() const noexcept { return kikaku[1]; }
};
#pragma pack(pop)

static_assert(sizeof(T_kj_bracelist) == 520);
static_assert(offsetof(T_kj_bracelist, name) == 0);
static_assert(offsetof(T_kj_bracelist, dadtype) == 6);
static_assert(offsetof(T_kj_bracelist, type) == 8);
static_assert(offsetof(T_kj_bracelist, kcode) == 10);
static_assert(offsetof(T_kj_bracelist, ssize) == 12);
static_assert(offsetof(T_kj_bracelist, gatu) == 20);
static_assert(offsetof(T_kj_bracelist, boltkei) == 22);
static_assert(offsetof(T_kj_bracelist, boltc) == 24);
static_assert(offsetof(T_kj_bracelist, gasep) == 26);
static_assert(offsetof(T_kj_bracelist, gasee) == 28);
static_assert(offsetof(T_kj_bracelist, hagot) == 30);
static_assert(offsetof(T_kj_bracelist, hagow) == 32);
static_assert(offsetof(T_kj_bracelist, hagol) == 34);
static_assert(offsetof(T_kj_bracelist, anakei) == 36);
static_assert(offsetof(T_kj_bracelist, youset) == 44);
static_assert(offsetof(T_kj_bracelist, turnb) == 46);
static_assert(offsetof(T_kj_bracelist, tsoname) == 48);
static_assert(offsetof(T_kj_bracelist, gauge1) == 54);
static_assert(offsetof(T_kj_bracelist, gauge1n) == 56);
static_assert(offsetof(T_kj_bracelist, gauge2) == 58);
static_assert(offsetof(T_kj_bracelist, gauge2n) == 60);
static_assert(offsetof(T_kj_bracelist, rsv_62) == 62);
static_assert(offsetof(T_kj_bracelist, kamebc) == 68);
static_assert(offsetof(T_kj_bracelist, inpkikaku) == 70);
static_assert(offsetof(T_kj_bracelist, tugname) == 82);
static_assert(offsetof(T_kj_bracelist, ktugi) == 90);
static_assert(offsetof(T_kj_bracelist, bsflg) == 98);
static_assert(offsetof(T_kj_bracelist, rows) == 100);
static_assert(offsetof(T_kj_bracelist, rows2) == 102);
static_assert(offsetof(T_kj_bracelist, kikaku) == 104);
static_assert(offsetof(T_kj_bracelist, width) == 116);
static_assert(offsetof(T_kj_bracelist, size_more) == 132);
static_assert(offsetof(T_kj_bracelist, tanjyu) == 164);
static_assert(offsetof(T_kj_bracelist, tanjyu2) == 172);
static_assert(offsetof(T_kj_bracelist, rmval) == 180);
static_assert(offsetof(T_kj_bracelist, hyomen) == 184);
static_assert(offsetof(T_kj_bracelist, rmnamed) == 192);
static_assert(offsetof(T_kj_bracelist, rm28nomatch) == 194);
static_assert(offsetof(T_kj_bracelist, diffmark) == 196);
static_assert(offsetof(T_kj_bracelist, kamebc2) == 204);
static_assert(offsetof(T_kj_bracelist, rsv_206) == 206);
static_assert(offsetof(T_kj_bracelist, plmode) == 208);
static_assert(offsetof(T_kj_bracelist, splgrade) == 210);
static_assert(offsetof(T_kj_bracelist, form) == 212);
static_assert(offsetof(T_kj_bracelist, boltkind) == 224);
static_assert(offsetof(T_kj_bracelist, rsv_226) == 226);
static_assert(offsetof(T_kj_bracelist, dist262) == 262);
static_assert(offsetof(T_kj_bracelist, kcode2) == 264);
static_assert(offsetof(T_kj_bracelist, ssize2) == 266);
static_assert(offsetof(T_kj_bracelist, grade2) == 274);
static_assert(offsetof(T_kj_bracelist, jointv) == 276);
static_assert(offsetof(T_kj_bracelist, jointflg) == 278);
static_assert(offsetof(T_kj_bracelist, jointv2) == 280);
static_assert(offsetof(T_kj_bracelist, ptx) == 282);
static_assert(offsetof(T_kj_bracelist, pty) == 284);
static_assert(offsetof(T_kj_bracelist, dist286) == 286);
static_assert(offsetof(T_kj_bracelist, jlist) == 288);
static_assert(offsetof(T_kj_bracelist, heri2) == 290);
static_assert(offsetof(T_kj_bracelist, size2) == 292);
static_assert(offsetof(T_kj_bracelist, hyomen2) == 340);
static_assert(offsetof(T_kj_bracelist, gasee2) == 348);
static_assert(offsetof(T_kj_bracelist, ptz) == 350);
static_assert(offsetof(T_kj_bracelist, rsv_352) == 352);
static_assert(offsetof(T_kj_bracelist, hghalf) == 374);
static_assert(offsetof(T_kj_bracelist, val378) == 378);
static_assert(offsetof(T_kj_bracelist, len1) == 380);
static_assert(offsetof(T_kj_bracelist, grade382) == 382);
static_assert(offsetof(T_kj_bracelist, len2) == 384);
static_assert(offsetof(T_kj_bracelist, set1) == 386);
static_assert(offsetof(T_kj_bracelist, set2) == 396);
static_assert(offsetof(T_kj_bracelist, rsv_406) == 406);
static_assert(offsetof(T_kj_bracelist, grade414) == 414);
static_assert(offsetof(T_kj_bracelist, rsv_416) == 416);
static_assert(offsetof(T_kj_bracelist, grade426) == 426);
static_assert(offsetof(T_kj_bracelist, rsv_428) == 428);
static_assert(offsetof(T_kj_bracelist, kikaku430) == 430);
static_assert(offsetof(T_kj_bracelist, rsv_436) == 436);
static_assert(offsetof(T_kj_bracelist, basep) == 440);
static_assert(offsetof(T_kj_bracelist, bhweb) == 442);
static_assert(offsetof(T_kj_bracelist, bhwkik) == 446);
static_assert(offsetof(T_kj_bracelist, rsv_450) == 450);
static_assert(offsetof(T_kj_bracelist, ctchk) == 470);
static_assert(offsetof(T_kj_bracelist, rsv_472) == 472);
static_assert(offsetof(T_kj_bracelist, knee) == 474);
static_assert(offsetof(T_kj_bracelist, rsv_478) == 478);
