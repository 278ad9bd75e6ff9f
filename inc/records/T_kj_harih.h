// T_kj_harih: the 2688-byte record of input file 113 (`kj_harih`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_harih {
    // 0: flag bytes, bits counted from the most significant (qor::rec::flag_bit).
    // [0]: bit 0 the start lies at a node, 1 the end does, 2 the midpoint
    //      does, 3 `hoko` member direction negative, 4 `gas` gable beam,
    //      5 `yoko` beam used on its side, 6 the beam runs along Y.
    // [1]: '3' a beam-list entry was found, '4' one of list kind 3.
    // [2]: bit 2 the start lies on a node or a basic crossing, 3 the end
    //      does, 4 the centre line is done, 6 `Rhari` arc beam (7 of kind 2).
    std::uint8_t buzaiflg[4];
    std::uint8_t rsv_4[6];  // 4
    std::int16_t btype;          // 10: member type
    std::uint8_t rsv_12[6];  // 12
    std::int16_t kai;            // 18: storey grid line (kj_kihtouriz)
    std::uint8_t rsv_20[66];  // 20
    std::int16_t jointc;         // 86: number of joints (entries of the position table, 0 to 4)
    std::int16_t jtype[4];       // 88: joint position codes: tens digit the end measured from, ones the reference kind
    double joint[4];             // 96: joint positions
    double cntz[4][3];           // 128: centre points
    double buzaiz[2][3][3];      // 224: axes per end
    double zahyo[3][3];          // 368: start, end and apex
    double face[2][3];           // 440: face distances per end
    std::int16_t glist;          // 488: beam-list index (-1 none)
    std::int16_t jlist[3];       // 490: joint-list index per joint slot (-1 none)
    std::uint8_t rsv_496[18];  // 496
    std::int16_t gasend[2];      // 514: joint-partner kind per end (0 none)
    std::uint8_t rsv_518[2];  // 518
    std::int16_t tpos[2];        // 520: face position code per end
    std::uint8_t rsv_524[24];  // 524
    double strlen[6];            // 548: piece lengths along the beam
    std::int16_t partner1[4];    // 596: gusset partners: (beam, value) twice
    std::uint8_t rsv_604[16];  // 604
    double bhsei[2];             // 620: depth at the start and at the end (haunched ends)
    double xzahyo[3][3];          // 636: axis points: start, end, middle
    std::uint8_t rsv_708[56];  // 708
    std::int16_t harai[2];       // 764: closing face per end (signed)
    std::uint8_t rsv_768[28];  // 768
    double cutv[2][3];           // 796: cut plane normal per end
    std::int32_t stnop[2];              // 844: node at the start and at the end
    std::uint8_t rsv_852[6];  // 852
    std::int16_t gplatu[2];      // 858: gusset plate thickness per end (tenths)
    std::int16_t setgo;          // 862: joined end to end with another beam: 1 at the start, 2 at the end
                                 //      (partner in storif[3] / etorif[3]); negative on the second record
    std::int16_t splatu[2];      // 864: splice plate thickness per end (tenths)
    std::uint8_t rsv_868[68];  // 868
    double cutp[2][3];           // 936: cut point per end
    std::uint8_t rsv_984[32];  // 984
    std::int16_t enchoku;        // 1016: posture code; 2 and 3 admit a roof edge, 3 also the second face
    std::uint8_t rsv_1018[18];  // 1018
    std::int16_t gusmai[2][4];   // 1036: gusset plate count per end and pass
    std::uint8_t rsv_1052[76];  // 1052
    double hunch[2];             // 1128: haunch length per end
    std::int16_t osametype;      // 1144: finishing type
    std::uint8_t rsv_1146[18];  // 1146
    std::int16_t jntpair[4][2];   // 1164: per joint, a pair copied from the input beam
    std::uint8_t rsv_1180[8];  // 1180
    double dzahyo[3][3];          // 1188: design points: start, end, apex or middle
    std::uint8_t rsv_1260[14];  // 1260
    std::int16_t partner2[4];    // 1274: gusset partners at the ends: (beam, value) twice
    std::uint8_t rsv_1282[10];  // 1282
    std::int16_t udflg;          // 1292: section orientation code
    std::int16_t gsclr[2];       // 1294: gusset clearance per end (mm), used where gsclrflg is set
    std::uint8_t rsv_1298[30];  // 1298
    std::int32_t gusplh[2][4];   // 1328: first gusset plate (buh_gusplh) per end and pass
    std::uint8_t rsv_1360[8];  // 1360
    std::int16_t gsclrflg[2];    // 1368: non-zero: the end's gsclr applies
    std::uint8_t rsv_1372[64];  // 1372
    std::int16_t ikeide[2][2];   // 1436: odd-size marks of the upper flange per end (a pair; non-zero: a column of another size)
    std::int16_t dadkokup[6];    // 1444: work zone per position code; -1 none
    std::uint8_t rsv_1456[2];  // 1456
    std::int16_t kataha[2];       // 1458: 1: the end's joint types are mirrored (3/4, 7/8, 9/10)
    std::int16_t nosetori[2];     // 1462: the end sits on another beam at a different level: a type-4 joint counts as type 3
    std::uint8_t rsv_1466[4];  // 1466
    std::int16_t tawase;         // 1470: paired-section setting; read by the depth split as the drop flag (dropflg())
    std::uint8_t rsv_1472[396];  // 1472
    std::int16_t hosokuflg;     // 1868: non-zero when secondary members are attached
    std::uint8_t rsv_1870[18];  // 1870
    std::int16_t ikeideD[2][2];  // 1888: odd-size marks of the lower flange per end
    std::int32_t jmarkp[3];      // 1896: joint mark numbers of the start, centre and end joints; negative none
    std::uint8_t rsv_1908[152];  // 1908
    std::int16_t haritype;       // 2060: beam type override (0 or less: the list entry type)
    std::int16_t tugitype[2];    // 2062: joint kind per end: 0, 1 ordinary, 2 base-plate end, 3 none
    std::uint8_t rsv_2066[122];  // 2066
    std::int32_t storif[4];      // 2188: attachment at the start: kind, index, ...
    std::int32_t etorif[4];      // 2204: attachment at the end: kind, index, ...
    std::uint8_t rsv_2220[12];  // 2220
    std::int32_t diadtp[2][2];   // 2232: diaphragm detail (kj_diadetail) per end and flange (0 upper, 1 lower); negative none
    std::int32_t inpP;           // 2248: the input beam
    std::uint8_t rsv_2252[60];  // 2252
    double rotang;               // 2312: turn of the section about the beam axis (degrees)
    std::uint8_t rsv_2320[20];  // 2320
    std::int16_t StrongHari[2];         // 2340: 1 when the end is stronger than the column of its panel zone
    std::uint8_t rsv_2344[24];  // 2344
    double zahmove[3][3];        // 2368: offset vector per beam point; the z of [0] and [1] are the storey levels kaiz, kaiz2
    std::uint8_t rsv_2440[32];  // 2440
    std::int16_t endgap[2];      // 2472: 1: the end's gap is closed by a gap filler
    std::int16_t thrutype[2];    // 2476: through type per end (1: merged through a column);
                                 //       read by the plate-kind rule as the splice mode (splmode())
    std::uint8_t rsv_2480[28];   // 2480
    std::int16_t thrupse[2];     // 2508: end of the through partner per end (-1 none)
    std::uint8_t rsv_2512[176];  // 2512

    // The splice mode of an end (2: a splice of the other mode), the same bytes as thrutype.
    std::int16_t splmode(int e) const noexcept { return thrutype[e]; }
    // Whether the beam is dropped below its level line, the same bytes as tawase.
    std::int16_t dropflg() const noexcept { return tawase; }
};
#pragma pack(pop)

static_assert(sizeof(T_kj_harih) == 2688);
static_assert(offsetof(T_kj_harih, rsv_4) == 4);
static_assert(offsetof(T_kj_harih, btype) == 10);
static_assert(offsetof(T_kj_harih, rsv_12) == 12);
static_assert(offsetof(T_kj_harih, kai) == 18);
static_assert(offsetof(T_kj_harih, rsv_20) == 20);
static_assert(offsetof(T_kj_harih, jointc) == 86);
static_assert(offsetof(T_kj_harih, jtype) == 88);
static_assert(offsetof(T_kj_harih, joint) == 96);
static_assert(offsetof(T_kj_harih, cntz) == 128);
static_assert(offsetof(T_kj_harih, buzaiz) == 224);
static_assert(offsetof(T_kj_harih, zahyo) == 368);
static_assert(offsetof(T_kj_harih, face) == 440);
static_assert(offsetof(T_kj_harih, glist) == 488);
static_assert(offsetof(T_kj_harih, jlist) == 490);
static_assert(offsetof(T_kj_harih, rsv_496) == 496);
static_assert(offsetof(T_kj_harih, gasend) == 514);
static_assert(offsetof(T_kj_harih, rsv_518) == 518);
static_assert(offsetof(T_kj_harih, tpos) == 520);
static_assert(offsetof(T_kj_harih, rsv_524) == 524);
static_assert(offsetof(T_kj_harih, strlen) == 548);
static_assert(offsetof(T_kj_harih, partner1) == 596);
static_assert(offsetof(T_kj_harih, rsv_604) == 604);
static_assert(offsetof(T_kj_harih, bhsei) == 620);
static_assert(offsetof(T_kj_harih, xzahyo) == 636);
static_assert(offsetof(T_kj_harih, rsv_708) == 708);
static_assert(offsetof(T_kj_harih, harai) == 764);
static_assert(offsetof(T_kj_harih, rsv_768) == 768);
static_assert(offsetof(T_kj_harih, cutv) == 796);
static_assert(offsetof(T_kj_harih, stnop) == 844);
static_assert(offsetof(T_kj_harih, rsv_852) == 852);
static_assert(offsetof(T_kj_harih, gplatu) == 858);
static_assert(offsetof(T_kj_harih, setgo) == 862);
static_assert(offsetof(T_kj_harih, splatu) == 864);
static_assert(offsetof(T_kj_harih, rsv_868) == 868);
static_assert(offsetof(T_kj_harih, cutp) == 936);
static_assert(offsetof(T_kj_harih, rsv_984) == 984);
static_assert(offsetof(T_kj_harih, enchoku) == 1016);
static_assert(offsetof(T_kj_harih, rsv_1018) == 1018);
static_assert(offsetof(T_kj_harih, gusmai) == 1036);
static_assert(offsetof(T_kj_harih, rsv_1052) == 1052);
static_assert(offsetof(T_kj_harih, hunch) == 1128);
static_assert(offsetof(T_kj_harih, osametype) == 1144);
static_assert(offsetof(T_kj_harih, rsv_1146) == 1146);
static_assert(offsetof(T_kj_harih, jntpair) == 1164);
static_assert(offsetof(T_kj_harih, rsv_1180) == 1180);
static_assert(offsetof(T_kj_harih, dzahyo) == 1188);
static_assert(offsetof(T_kj_harih, rsv_1260) == 1260);
static_assert(offsetof(T_kj_harih, partner2) == 1274);
static_assert(offsetof(T_kj_harih, rsv_1282) == 1282);
static_assert(offsetof(T_kj_harih, udflg) == 1292);
static_assert(offsetof(T_kj_harih, gsclr) == 1294);
static_assert(offsetof(T_kj_harih, rsv_1298) == 1298);
static_assert(offsetof(T_kj_harih, gusplh) == 1328);
static_assert(offsetof(T_kj_harih, rsv_1360) == 1360);
static_assert(offsetof(T_kj_harih, gsclrflg) == 1368);
static_assert(offsetof(T_kj_harih, rsv_1372) == 1372);
static_assert(offsetof(T_kj_harih, ikeide) == 1436);
static_assert(offsetof(T_kj_harih, dadkokup) == 1444);
static_assert(offsetof(T_kj_harih, rsv_1456) == 1456);
static_assert(offsetof(T_kj_harih, kataha) == 1458);
static_assert(offsetof(T_kj_harih, nosetori) == 1462);
static_assert(offsetof(T_kj_harih, rsv_1466) == 1466);
static_assert(offsetof(T_kj_harih, tawase) == 1470);
static_assert(offsetof(T_kj_harih, rsv_1472) == 1472);
static_assert(offsetof(T_kj_harih, hosokuflg) == 1868);
static_assert(offsetof(T_kj_harih, rsv_1870) == 1870);
static_assert(offsetof(T_kj_harih, ikeideD) == 1888);
static_assert(offsetof(T_kj_harih, jmarkp) == 1896);
static_assert(offsetof(T_kj_harih, rsv_1908) == 1908);
static_assert(offsetof(T_kj_harih, haritype) == 2060);
static_assert(offsetof(T_kj_harih, tugitype) == 2062);
static_assert(offsetof(T_kj_harih, rsv_2066) == 2066);
static_assert(offsetof(T_kj_harih, storif) == 2188);
static_assert(offsetof(T_kj_harih, etorif) == 2204);
static_assert(offsetof(T_kj_harih, rsv_2220) == 2220);
static_assert(offsetof(T_kj_harih, diadtp) == 2232);
static_assert(offsetof(T_kj_harih, inpP) == 2248);
static_assert(offsetof(T_kj_harih, rsv_2252) == 2252);
static_assert(offsetof(T_kj_harih, rotang) == 2312);
static_assert(offsetof(T_kj_harih, rsv_2320) == 2320);
static_assert(offsetof(T_kj_harih, StrongHari) == 2340);
static_assert(offsetof(T_kj_harih, rsv_2344) == 2344);
static_assert(offsetof(T_kj_harih, zahmove) == 2368);
static_assert(offsetof(T_kj_harih, rsv_2440) == 2440);
static_assert(offsetof(T_kj_harih, endgap) == 2472);
static_assert(offsetof(T_kj_harih, thrutype) == 2476);
static_assert(offsetof(T_kj_harih, rsv_2480) == 2480);
static_assert(offsetof(T_kj_harih, thrupse) == 2508);
static_assert(offsetof(T_kj_harih, rsv_2512) == 2512);
