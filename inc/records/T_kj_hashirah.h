// T_kj_hashirah: the 2176-byte record of input file 111 (`kj_hashirah`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 2)
// One intermediate support of a stud.
struct T_kj_hashirah_siji {
    std::int16_t tpos;        // 0: face position code
    std::int16_t harai;       // 2: closing face (signed)
    std::uint8_t rsv_4[4];    // 4
};
#pragma pack(pop)
static_assert(sizeof(T_kj_hashirah_siji) == 8);
static_assert(offsetof(T_kj_hashirah_siji, tpos) == 0);
static_assert(offsetof(T_kj_hashirah_siji, harai) == 2);
static_assert(offsetof(T_kj_hashirah_siji, rsv_4) == 4);

#pragma pack(push, 4)
struct T_kj_hashirah {
    std::uint8_t rsv_0[1];  // 0
    char hmflg;                  // 1: HM character; '2' marks a stud
    std::uint8_t rsv_2[22];  // 2
    double zure[2];              // 24: section offset in plan
    double kaiten;               // 40: plan angle, radians
    std::uint8_t rsv_48[22];  // 48
    std::int16_t nj;              // 70: joint count (0 none)
    std::uint8_t rsv_72[8];  // 72
    double cntz[3];              // 80: base point
    double buzaiz[3][3];         // 104: axes: direction, local x, local y
    double zahyo[2][3];          // 176: end points, bottom and top
    std::int16_t clistp;         // 224: column-list index (-1 none)
    std::int16_t endcut[2];      // 226: end cut flag per end
    std::uint8_t rsv_230[66];  // 230
    double endp[2][3];            // 296: end points, foot then head
    std::uint8_t rsv_344[12];  // 344
    std::int16_t tpos[2];        // 356: face position code per end
    std::uint8_t rsv_360[30];  // 360
    std::int16_t harai[2];       // 390: closing face per end (signed)
    std::uint8_t rsv_394[26];  // 394
    double cutp[2][3];           // 420: cut point per end, foot then head
    double cutv[2][3];           // 468: cut plane normal per end
    std::uint8_t rsv_516[20];  // 516
    std::int16_t renzk[2];       // 536: continuous column below ([0]) and above; -1 none
    std::uint8_t rsv_540[12];  // 540
    std::int16_t gusmai[2][3];   // 552: gusset plate count per end and group
    std::uint8_t rsv_564[14];  // 564
    char SRC;                    // 578: 'C' for a steel-reinforced concrete column
    std::uint8_t rsv_579[17];  // 579
    double kaiten2;              // 596: second plan angle, radians
    std::uint8_t rsv_604[2];  // 604
    std::int16_t kaitenC;        // 606: rotation-centre code
    std::uint8_t rsv_608[8];  // 608
    std::int16_t srcj[2];        // 616: SRC: 0 when the skeleton's side along the main steel is open (foot, head side)
    std::uint8_t rsv_620[4];  // 620
    double zahyo2[2];            // 624: SRC: plan position of the steel centre
    std::uint8_t rsv_640[220];  // 640
    std::int32_t gusplh[2][3];   // 860: first gusset plate (buh_gusplh) per end and group; -1 none
    std::int16_t clrval[2];      // 884: joint clearance override value per end (foot, head)
    std::int16_t clrsw[2];       // 888: 1: the end overrides the joint clearance
    std::uint8_t rsv_892[60];  // 892
    std::int16_t dadkokup[4];    // 952: work zone per position code; -1 none
    std::int16_t tugitype[2];     // 960: end kind per end (5: fitting inputs change the stud plate thicknesses)
    std::int32_t diafp[2];       // 964: first diaphragm-detail record per end (-1 none)
    std::uint8_t rsv_972[30];  // 972
    std::int16_t mabacut[2];     // 1002: stud end cut kind per end
    std::uint8_t rsv_1006[226];  // 1006
    std::int16_t hosokuflg;     // 1232: non-zero when secondary members are attached
    std::uint8_t rsv_1234[18];  // 1234
    std::int32_t seihinp[2];     // 1252: part record of the whole column or its lower piece, of the upper piece; -1 none
    std::uint8_t rsv_1260[16];  // 1260
    double joint2[2];             // 1276: joint levels; [0] the level of the column joint
    std::int32_t seihinpc;       // 1292: part record of the middle piece; -1 none
    std::int16_t revflg[2];      // 1296: 1 when the end's joint types are mirrored
    std::uint8_t rsv_1300[16];  // 1300
    std::int16_t tkc[2];         // 1316: plate-vertex record count per end
    std::int32_t tkp[2];         // 1320: first plate-vertex record (buh_tkplzah) per end
    std::uint8_t rsv_1328[12];  // 1328
    std::int16_t baselist[2];    // 1340: column-base list index of the head and of the foot (-1 none)
    std::int16_t jlist[2];       // 1344: joint-list index of the two joints (-1 none)
    std::uint8_t rsv_1348[48];  // 1348
    T_kj_hashirah_siji siji[4];  // 1396: intermediate supports of a stud
    std::uint8_t rsv_1428[4];  // 1428
    std::int32_t sijitori[4];     // 1432: partner member of each intermediate support
    std::uint8_t rsv_1448[148];  // 1448
    std::int16_t jlist3;         // 1596: joint-list index of the third end kind (-1 none)
    std::uint8_t rsv_1598[198];  // 1598
    std::int32_t storif[4];      // 1796: attachment at the foot: kind, index, ...
    std::int32_t etorif[4];      // 1812: attachment at the head: kind, index, ...
    std::int32_t inphaship;      // 1828: the input column
    std::uint8_t rsv_1832[56];  // 1832
    double dMoveZahyo[2][3];     // 1888: end points moved by the input's move vectors
    std::uint8_t rsv_1936[240];  // 1936

    // The z of the axis direction: 1 for an upright column.
    double scl() const { return buzaiz[0][2]; }
};
#pragma pack(pop)

static_assert(sizeof(T_kj_hashirah) == 2176);
static_assert(offsetof(T_kj_hashirah, rsv_0) == 0);
static_assert(offsetof(T_kj_hashirah, hmflg) == 1);
static_assert(offsetof(T_kj_hashirah, rsv_2) == 2);
static_assert(offsetof(T_kj_hashirah, zure) == 24);
static_assert(offsetof(T_kj_hashirah, kaiten) == 40);
static_assert(offsetof(T_kj_hashirah, rsv_48) == 48);
static_assert(offsetof(T_kj_hashirah, nj) == 70);
static_assert(offsetof(T_kj_hashirah, rsv_72) == 72);
static_assert(offsetof(T_kj_hashirah, cntz) == 80);
static_assert(offsetof(T_kj_hashirah, buzaiz) == 104);
static_assert(offsetof(T_kj_hashirah, zahyo) == 176);
static_assert(offsetof(T_kj_hashirah, clistp) == 224);
static_assert(offsetof(T_kj_hashirah, endcut) == 226);
static_assert(offsetof(T_kj_hashirah, rsv_230) == 230);
static_assert(offsetof(T_kj_hashirah, endp) == 296);
static_assert(offsetof(T_kj_hashirah, rsv_344) == 344);
static_assert(offsetof(T_kj_hashirah, tpos) == 356);
static_assert(offsetof(T_kj_hashirah, rsv_360) == 360);
static_assert(offsetof(T_kj_hashirah, harai) == 390);
static_assert(offsetof(T_kj_hashirah, rsv_394) == 394);
static_assert(offsetof(T_kj_hashirah, cutp) == 420);
static_assert(offsetof(T_kj_hashirah, cutv) == 468);
static_assert(offsetof(T_kj_hashirah, rsv_516) == 516);
static_assert(offsetof(T_kj_hashirah, renzk) == 536);
static_assert(offsetof(T_kj_hashirah, rsv_540) == 540);
static_assert(offsetof(T_kj_hashirah, gusmai) == 552);
static_assert(offsetof(T_kj_hashirah, rsv_564) == 564);
static_assert(offsetof(T_kj_hashirah, SRC) == 578);
static_assert(offsetof(T_kj_hashirah, rsv_579) == 579);
static_assert(offsetof(T_kj_hashirah, kaiten2) == 596);
static_assert(offsetof(T_kj_hashirah, rsv_604) == 604);
static_assert(offsetof(T_kj_hashirah, kaitenC) == 606);
static_assert(offsetof(T_kj_hashirah, rsv_608) == 608);
static_assert(offsetof(T_kj_hashirah, srcj) == 616);
static_assert(offsetof(T_kj_hashirah, rsv_620) == 620);
static_assert(offsetof(T_kj_hashirah, zahyo2) == 624);
static_assert(offsetof(T_kj_hashirah, rsv_640) == 640);
static_assert(offsetof(T_kj_hashirah, gusplh) == 860);
static_assert(offsetof(T_kj_hashirah, clrval) == 884);
static_assert(offsetof(T_kj_hashirah, clrsw) == 888);
static_assert(offsetof(T_kj_hashirah, rsv_892) == 892);
static_assert(offsetof(T_kj_hashirah, dadkokup) == 952);
static_assert(offsetof(T_kj_hashirah, tugitype) == 960);
static_assert(offsetof(T_kj_hashirah, diafp) == 964);
static_assert(offsetof(T_kj_hashirah, rsv_972) == 972);
static_assert(offsetof(T_kj_hashirah, mabacut) == 1002);
static_assert(offsetof(T_kj_hashirah, rsv_1006) == 1006);
static_assert(offsetof(T_kj_hashirah, hosokuflg) == 1232);
static_assert(offsetof(T_kj_hashirah, rsv_1234) == 1234);
static_assert(offsetof(T_kj_hashirah, seihinp) == 1252);
static_assert(offsetof(T_kj_hashirah, rsv_1260) == 1260);
static_assert(offsetof(T_kj_hashirah, joint2) == 1276);
static_assert(offsetof(T_kj_hashirah, seihinpc) == 1292);
static_assert(offsetof(T_kj_hashirah, revflg) == 1296);
static_assert(offsetof(T_kj_hashirah, rsv_1300) == 1300);
static_assert(offsetof(T_kj_hashirah, tkc) == 1316);
static_assert(offsetof(T_kj_hashirah, tkp) == 1320);
static_assert(offsetof(T_kj_hashirah, rsv_1328) == 1328);
static_assert(offsetof(T_kj_hashirah, baselist) == 1340);
static_assert(offsetof(T_kj_hashirah, jlist) == 1344);
static_assert(offsetof(T_kj_hashirah, rsv_1348) == 1348);
static_assert(offsetof(T_kj_hashirah, siji) == 1396);
static_assert(offsetof(T_kj_hashirah, rsv_1428) == 1428);
static_assert(offsetof(T_kj_hashirah, sijitori) == 1432);
static_assert(offsetof(T_kj_hashirah, rsv_1448) == 1448);
static_assert(offsetof(T_kj_hashirah, jlist3) == 1596);
static_assert(offsetof(T_kj_hashirah, rsv_1598) == 1598);
static_assert(offsetof(T_kj_hashirah, storif) == 1796);
static_assert(offsetof(T_kj_hashirah, etorif) == 1812);
static_assert(offsetof(T_kj_hashirah, inphaship) == 1828);
static_assert(offsetof(T_kj_hashirah, rsv_1832) == 1832);
static_assert(offsetof(T_kj_hashirah, dMoveZahyo) == 1888);
static_assert(offsetof(T_kj_hashirah, rsv_1936) == 1936);
