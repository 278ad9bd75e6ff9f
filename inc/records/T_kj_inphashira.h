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
    std::int16_t ic;  // 112: stud fitting selector ic of the start (0 to 2; 0 the spec default)
    std::int16_t id;  // 114: stud fitting selector id of the start (0 to 2; 0 the spec default)
    std::int16_t ichicode;       // 116: position code of the placement point on the section
    std::int16_t namekind;       // 118: list kind of the column's list entry
    std::uint8_t rsv_120[8];  // 120
    std::int16_t kaiten;         // 128: rotation code: 0, 90, 180 or 270
    std::uint8_t rsv_130[6];  // 130
    std::int16_t hanteny;        // 136: alignment code: 0 automatic (from grid lines)
    std::uint8_t rsv_138[2];  // 138
    std::int16_t errst;          // 140: first finding in kj_dad_errp
    std::int16_t errcnt;         // 142: number of findings
    std::uint8_t errbit[8];      // 144: part-error bits
    std::uint8_t rsv_152[6];  // 152
    std::int16_t colmkind;       // 158: 0 a column of the column list, 1 foundation column, 2 footing (list off)
    std::uint8_t rsv_160[92];  // 160
    double levofs;               // 252: level offset of the base plate
    double refpt[3];             // 260: reference point
    std::uint8_t rsv_284[24];  // 284
    std::int16_t tosou;         // 308: painting kind, input
    std::int16_t tosou_d;       // 310: painting kind, derived
    std::int16_t taika[4];      // 312: fireproofing, input
    std::int16_t tenjo[4];      // 320: ceiling split, input: kind below, kind above, % below, % above
    std::int16_t taika_d[4];    // 328: fireproofing, derived
    std::int16_t tenjo_d[4];    // 336: ceiling split, derived
    std::int16_t diade[4];      // 344: diaphragm projection at the head, mm: top, right, bottom, left; 0 the job default
    std::uint8_t rsv_352[54];  // 352
    std::int16_t endkind[2];    // 406: end kind per end, bottom then top (0: the common specification's default)
    std::uint8_t rsv_410[4];  // 410
    std::int16_t tugiencho[2];  // 414: per-end joint extension, tenths; a stud end's level offset
    std::uint8_t rsv_418[2];  // 418
    std::int16_t tosou_men[4];  // 420: painting face flags
    std::uint8_t rsv_428[152];  // 428
    std::int16_t ic2;  // 580: stud fitting selector ic of the end
    std::int16_t id2;  // 582: stud fitting selector id of the end
    std::uint8_t rsv_584[314];  // 584
    std::int16_t sijiic[5];  // 898: stud fitting selector ic per intermediate support
    std::uint8_t rsv_908[4];  // 908
    char name[3][11];            // 912: list reference: floor-from, floor-to and entry name
    std::uint8_t rsv_945[15];  // 945
    double idovec[2][3];         // 960: move vector per end (start, end)
    std::uint8_t rsv_1008[64];  // 1008
    std::int16_t sijiid[5];  // 1072: stud fitting selector id per intermediate support
    std::uint8_t rsv_1082[34];  // 1082
    std::int32_t toriaiid;       // 1116: own connection-designation ID (> 0 set); also the selection
                                 //       number of the foundation extra thickness
    std::uint8_t rsv_1120[8];  // 1120
    std::int32_t fixdata3[3];    // 1128: ordered-parts fix data; -1 each in a fresh record
    std::uint8_t rsv_1140[76];  // 1140

    // A new column record as the placement creates it: zero, the fix data -1.
    static T_kj_inphashira fresh() noexcept
    {
        T_kj_inphashira r{};
        for (std::int32_t& f : r.fixdata3) f = -1;
        return r;
    }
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
static_assert(offsetof(T_kj_inphashira, rsv_120) == 120);
static_assert(offsetof(T_kj_inphashira, kaiten) == 128);
static_assert(offsetof(T_kj_inphashira, rsv_130) == 130);
static_assert(offsetof(T_kj_inphashira, hanteny) == 136);
static_assert(offsetof(T_kj_inphashira, rsv_138) == 138);
static_assert(offsetof(T_kj_inphashira, errst) == 140);
static_assert(offsetof(T_kj_inphashira, errcnt) == 142);
static_assert(offsetof(T_kj_inphashira, errbit) == 144);
static_assert(offsetof(T_kj_inphashira, rsv_152) == 152);
static_assert(offsetof(T_kj_inphashira, colmkind) == 158);
static_assert(offsetof(T_kj_inphashira, rsv_160) == 160);
static_assert(offsetof(T_kj_inphashira, levofs) == 252);
static_assert(offsetof(T_kj_inphashira, refpt) == 260);
static_assert(offsetof(T_kj_inphashira, rsv_284) == 284);
static_assert(offsetof(T_kj_inphashira, tosou) == 308);
static_assert(offsetof(T_kj_inphashira, tosou_d) == 310);
static_assert(offsetof(T_kj_inphashira, taika) == 312);
static_assert(offsetof(T_kj_inphashira, tenjo) == 320);
static_assert(offsetof(T_kj_inphashira, taika_d) == 328);
static_assert(offsetof(T_kj_inphashira, tenjo_d) == 336);
static_assert(offsetof(T_kj_inphashira, diade) == 344);
static_assert(offsetof(T_kj_inphashira, rsv_352) == 352);
static_assert(offsetof(T_kj_inphashira, endkind) == 406);
static_assert(offsetof(T_kj_inphashira, rsv_410) == 410);
static_assert(offsetof(T_kj_inphashira, tugiencho) == 414);
static_assert(offsetof(T_kj_inphashira, rsv_418) == 418);
static_assert(offsetof(T_kj_inphashira, tosou_men) == 420);
static_assert(offsetof(T_kj_inphashira, rsv_428) == 428);
static_assert(offsetof(T_kj_inphashira, ic2) == 580);
static_assert(offsetof(T_kj_inphashira, id2) == 582);
static_assert(offsetof(T_kj_inphashira, rsv_584) == 584);
static_assert(offsetof(T_kj_inphashira, sijiic) == 898);
static_assert(offsetof(T_kj_inphashira, rsv_908) == 908);
static_assert(offsetof(T_kj_inphashira, name) == 912);
static_assert(offsetof(T_kj_inphashira, rsv_945) == 945);
static_assert(offsetof(T_kj_inphashira, idovec) == 960);
static_assert(offsetof(T_kj_inphashira, rsv_1008) == 1008);
static_assert(offsetof(T_kj_inphashira, sijiid) == 1072);
static_assert(offsetof(T_kj_inphashira, rsv_1082) == 1082);
static_assert(offsetof(T_kj_inphashira, toriaiid) == 1116);
static_assert(offsetof(T_kj_inphashira, rsv_1120) == 1120);
static_assert(offsetof(T_kj_inphashira, fixdata3) == 1128);
static_assert(offsetof(T_kj_inphashira, rsv_1140) == 1140);
