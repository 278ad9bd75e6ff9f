// T_kj_inphashira: the 1216-byte record of input file 153 (`kj_inphashira`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_inphashira {
    std::uint8_t rsv_0[16];  // 0
    double jzahyo[2][3];         // 16: real start (bottom) and end (top) point, x, y, z
    double xzahyo[2][3];         // 64: base start and end point before node moves and end offsets
    std::int16_t ic;  // 112: stud fitting selector ic of the start (0 to 2; 0 the job settings default)
    std::int16_t id;  // 114: stud fitting selector id of the start (0 to 2; 0 the job settings default)
    std::int16_t ichicode;       // 116: position code of the placement point on the section
    std::int16_t namekind;       // 118: list kind of the column's list entry
    double fkaiten;              // 120: plan angle of the section, degrees
    std::int16_t kaiten;         // 128: rotation code: 0, 90, 180 or 270
    std::int16_t chukaiten;      // 130: non-zero: the column base turns with the column
    std::uint8_t rsv_132[4];  // 132
    std::int16_t hanteny;        // 136: alignment code: 0 automatic (from grid lines)
    std::int16_t paintno;        // 138: painting number + 1; 1 the job default
    std::int16_t errst;          // 140: first finding in kj_dad_errp
    std::int16_t errcnt;         // 142: number of findings
    std::uint8_t errbit[8];      // 144: part-error bits
    std::uint8_t rsv_152[6];  // 152
    std::int16_t colmkind;       // 158: 0 a column of the column list, 1 foundation column, 2 footing (list off)
    std::uint8_t rsv_160[8];  // 160
    std::int16_t hojyo;          // 168: auxiliary column: 0 the job default, -1 none
    std::int16_t zktouriflg;     // 170: non-zero: reference grid lines drawn
    double zktourizah[2][4];     // 172: reference segments x1, y1, x2, y2
    char endno[2][4];            // 236: stud end numbers, bottom then top
    std::uint8_t rsv_244[2];  // 244
    char aiban[6];               // 246: match number
    double levofs;               // 252: level offset of the base plate
    double refpt[3];             // 260: reference point
    std::int16_t jointon[2];     // 284: 1: splice at jointz of the same slot
    double jointz[2];            // 288: splice levels
    std::int16_t shibori;        // 304: taper mark
    std::uint8_t rsv_306[2];  // 306
    std::int16_t tosou;         // 308: painting kind, input
    std::int16_t tosou_d;       // 310: painting kind, derived
    std::int16_t taika[4];      // 312: fireproofing, input
    std::int16_t tenjo[4];      // 320: ceiling split, input: kind below, kind above, % below, % above
    std::int16_t taika_d[4];    // 328: fireproofing, derived
    std::int16_t tenjo_d[4];    // 336: ceiling split, derived
    std::int16_t diade[4];      // 344: diaphragm projection at the head, mm: top, right, bottom, left; 0 the job default
    char kokulname[5];           // 352: work-zone name
    char kokulaiban[5];          // 357: work-zone mark
    std::int16_t kokumode;       // 362: work-zone mode (units digit)
    char ikeiDia[4];             // 364: diaphragm shape mark per face
    std::uint8_t rsv_368[38];  // 368
    std::int16_t endkind[2];    // 406: end kind per end, bottom then top (0: the common settings' default)
    std::int16_t tugitype[2];    // 410: end kind, bottom then top; 0 the list's
    std::int16_t tugiencho[2];  // 414: per-end joint extension, tenths; a stud end's level offset
    std::uint8_t rsv_418[2];  // 418
    std::int16_t tosou_men[4];  // 420: painting face flags
    std::uint8_t rsv_428[132];  // 428
    std::int16_t Taikotype;      // 560: drum-panel type
    std::uint8_t rsv_562[18];  // 562
    std::int16_t ic2;  // 580: stud fitting selector ic of the end
    std::int16_t id2;  // 582: stud fitting selector id of the end
    std::uint8_t rsv_584[4];  // 584
    std::int16_t sijiflg[2];     // 588: 2: the end rests on a beam, bottom then top
    double sijizah[2][3];        // 592: the point of the supporting beam per end
    double mabazure_top[2];      // 640: stud top offset x, y
    std::uint8_t rsv_656[8];  // 656
    double mabazure_bot[2];      // 664: stud bottom offset x, y
    std::uint8_t rsv_680[8];  // 680
    std::int32_t fixdata[3];     // 688: ordered-parts fix data
    char tuginame[2][12];        // 700: stud joint names, top then bottom
    std::int32_t fixdata2;       // 724: ordered-parts fix data
    std::uint8_t rsv_728[2];  // 728
    std::int16_t kisozuretype;  // 730: footing offset: 0 none, 1 kisozure, 2 eccentric against the foundation column
    std::uint8_t rsv_732[28];  // 732
    char shiwake[12];            // 760: sorting text
    std::uint8_t rsv_772[126];  // 772
    std::int16_t sijiic[5];  // 898: stud fitting selector ic per intermediate support
    std::uint8_t rsv_908[4];  // 908
    char name[3][11];            // 912: list reference: floor-from, floor-to and entry name
    std::uint8_t rsv_945[3];  // 945
    std::int16_t halfcutsel[6];  // 948: half-cut selections
    double idovec[2][3];         // 960: move vector per end (start, end)
    std::uint8_t rsv_1008[64];  // 1008
    std::int16_t sijiid[5];  // 1072: stud fitting selector id per intermediate support
    std::uint8_t rsv_1082[6];  // 1082
    std::int32_t hashirahp;      // 1088: the column header built from it (-1 none)
    std::uint8_t rsv_1092[24];  // 1092
    std::int32_t toriaiid;       // 1116: own connection-designation ID (> 0 set); also the selection
                                 //       number of the foundation extra thickness
    std::int32_t txToriId[2];    // 1120: id of the supporting beam per end (0: any)
    std::int32_t fixdata3[3];    // 1128: ordered-parts fix data; -1 each in a fresh record
    std::int16_t fixflg[3];      // 1140: ordered-parts fix flags
    std::int16_t tugichk[2];     // 1146: 1: the bottom (top) joint is required
    std::uint8_t rsv_1150[6];  // 1150
    std::int16_t taikoud;        // 1156: drum-panel side
    std::int16_t kaisita;        // 1158: 1: extend down to the storey below
    std::int16_t sijigus[2];     // 1160: stud support gusset per end: create code plus one (0 the default)
    std::int16_t sijigusv[2];    // 1164: units: settings index plus one; tens: 1 own length (0 defaults)
    std::int16_t sijiguslen[2];  // 1168: own length per end, tenths
    std::uint8_t rsv_1172[44];   // 1172

    // 260 and 268 as the column pre-generation reads them: the plan offset x, y.
    double kisozure(int k) const noexcept { return refpt[k == 1 ? 1 : 0]; }
    // 406 as the column pre-generation reads it: the flange half-cut request per end (0 the job default).
    std::int16_t halfcut(int end) const noexcept { return endkind[end == 1 ? 1 : 0]; }
    // A new column record as the placement creates it: zero, the fix data -1.
    static T_kj_inphashira fresh() noexcept
    {
        T_kj_inphashira r{};
        for (std::int32_t& f : r.fixdata3) f = -1;
        return r;
    }
    // The vertical shift of a footing under this column (both its levels): the same double.
    double kisoido() const noexcept { return levofs; }
};
#pragma pack(pop)

static_assert(sizeof(T_kj_inphashira) == 1216);
static_assert(offsetof(T_kj_inphashira, rsv_0) == 0);
static_assert(offsetof(T_kj_inphashira, jzahyo) == 16);
static_assert(offsetof(T_kj_inphashira, xzahyo) == 64);
static_assert(offsetof(T_kj_inphashira, ic) == 112);
static_assert(offsetof(T_kj_inphashira, id) == 114);
static_assert(offsetof(T_kj_inphashira, ichicode) == 116);
static_assert(offsetof(T_kj_inphashira, namekind) == 118);
static_assert(offsetof(T_kj_inphashira, fkaiten) == 120);
static_assert(offsetof(T_kj_inphashira, kaiten) == 128);
static_assert(offsetof(T_kj_inphashira, chukaiten) == 130);
static_assert(offsetof(T_kj_inphashira, rsv_132) == 132);
static_assert(offsetof(T_kj_inphashira, hanteny) == 136);
static_assert(offsetof(T_kj_inphashira, paintno) == 138);
static_assert(offsetof(T_kj_inphashira, errst) == 140);
static_assert(offsetof(T_kj_inphashira, errcnt) == 142);
static_assert(offsetof(T_kj_inphashira, errbit) == 144);
static_assert(offsetof(T_kj_inphashira, rsv_152) == 152);
static_assert(offsetof(T_kj_inphashira, colmkind) == 158);
static_assert(offsetof(T_kj_inphashira, rsv_160) == 160);
static_assert(offsetof(T_kj_inphashira, hojyo) == 168);
static_assert(offsetof(T_kj_inphashira, zktouriflg) == 170);
static_assert(offsetof(T_kj_inphashira, zktourizah) == 172);
static_assert(offsetof(T_kj_inphashira, endno) == 236);
static_assert(offsetof(T_kj_inphashira, rsv_244) == 244);
static_assert(offsetof(T_kj_inphashira, aiban) == 246);
static_assert(offsetof(T_kj_inphashira, levofs) == 252);
static_assert(offsetof(T_kj_inphashira, refpt) == 260);
static_assert(offsetof(T_kj_inphashira, jointon) == 284);
static_assert(offsetof(T_kj_inphashira, jointz) == 288);
static_assert(offsetof(T_kj_inphashira, shibori) == 304);
static_assert(offsetof(T_kj_inphashira, rsv_306) == 306);
static_assert(offsetof(T_kj_inphashira, tosou) == 308);
static_assert(offsetof(T_kj_inphashira, tosou_d) == 310);
static_assert(offsetof(T_kj_inphashira, taika) == 312);
static_assert(offsetof(T_kj_inphashira, tenjo) == 320);
static_assert(offsetof(T_kj_inphashira, taika_d) == 328);
static_assert(offsetof(T_kj_inphashira, tenjo_d) == 336);
static_assert(offsetof(T_kj_inphashira, diade) == 344);
static_assert(offsetof(T_kj_inphashira, kokulname) == 352);
static_assert(offsetof(T_kj_inphashira, kokulaiban) == 357);
static_assert(offsetof(T_kj_inphashira, kokumode) == 362);
static_assert(offsetof(T_kj_inphashira, ikeiDia) == 364);
static_assert(offsetof(T_kj_inphashira, rsv_368) == 368);
static_assert(offsetof(T_kj_inphashira, endkind) == 406);
static_assert(offsetof(T_kj_inphashira, tugitype) == 410);
static_assert(offsetof(T_kj_inphashira, tugiencho) == 414);
static_assert(offsetof(T_kj_inphashira, rsv_418) == 418);
static_assert(offsetof(T_kj_inphashira, tosou_men) == 420);
static_assert(offsetof(T_kj_inphashira, rsv_428) == 428);
static_assert(offsetof(T_kj_inphashira, Taikotype) == 560);
static_assert(offsetof(T_kj_inphashira, rsv_562) == 562);
static_assert(offsetof(T_kj_inphashira, ic2) == 580);
static_assert(offsetof(T_kj_inphashira, id2) == 582);
static_assert(offsetof(T_kj_inphashira, rsv_584) == 584);
static_assert(offsetof(T_kj_inphashira, sijiflg) == 588);
static_assert(offsetof(T_kj_inphashira, sijizah) == 592);
static_assert(offsetof(T_kj_inphashira, mabazure_top) == 640);
static_assert(offsetof(T_kj_inphashira, rsv_656) == 656);
static_assert(offsetof(T_kj_inphashira, mabazure_bot) == 664);
static_assert(offsetof(T_kj_inphashira, rsv_680) == 680);
static_assert(offsetof(T_kj_inphashira, fixdata) == 688);
static_assert(offsetof(T_kj_inphashira, tuginame) == 700);
static_assert(offsetof(T_kj_inphashira, fixdata2) == 724);
static_assert(offsetof(T_kj_inphashira, rsv_728) == 728);
static_assert(offsetof(T_kj_inphashira, kisozuretype) == 730);
static_assert(offsetof(T_kj_inphashira, rsv_732) == 732);
static_assert(offsetof(T_kj_inphashira, shiwake) == 760);
static_assert(offsetof(T_kj_inphashira, rsv_772) == 772);
static_assert(offsetof(T_kj_inphashira, sijiic) == 898);
static_assert(offsetof(T_kj_inphashira, rsv_908) == 908);
static_assert(offsetof(T_kj_inphashira, name) == 912);
static_assert(offsetof(T_kj_inphashira, rsv_945) == 945);
static_assert(offsetof(T_kj_inphashira, halfcutsel) == 948);
static_assert(offsetof(T_kj_inphashira, idovec) == 960);
static_assert(offsetof(T_kj_inphashira, rsv_1008) == 1008);
static_assert(offsetof(T_kj_inphashira, sijiid) == 1072);
static_assert(offsetof(T_kj_inphashira, rsv_1082) == 1082);
static_assert(offsetof(T_kj_inphashira, hashirahp) == 1088);
static_assert(offsetof(T_kj_inphashira, rsv_1092) == 1092);
static_assert(offsetof(T_kj_inphashira, toriaiid) == 1116);
static_assert(offsetof(T_kj_inphashira, txToriId) == 1120);
static_assert(offsetof(T_kj_inphashira, fixdata3) == 1128);
static_assert(offsetof(T_kj_inphashira, fixflg) == 1140);
static_assert(offsetof(T_kj_inphashira, tugichk) == 1146);
static_assert(offsetof(T_kj_inphashira, rsv_1150) == 1150);
static_assert(offsetof(T_kj_inphashira, taikoud) == 1156);
static_assert(offsetof(T_kj_inphashira, kaisita) == 1158);
static_assert(offsetof(T_kj_inphashira, sijigus) == 1160);
static_assert(offsetof(T_kj_inphashira, sijigusv) == 1164);
static_assert(offsetof(T_kj_inphashira, sijiguslen) == 1168);
static_assert(offsetof(T_kj_inphashira, rsv_1172) == 1172);
