// T_kj_hashirah: the 2176-byte record of input file 111 (`kj_hashirah`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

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
    std::uint8_t buzaiflg;  // 0: flags: bit 0 the start lies at a node, 1 the end does (both: sesk holds start and end node), 3 rotation flag
    char hmflg;                  // 1: HM character; '2' marks a stud
    std::uint8_t rsv_2[1];  // 2
    char workmark;  // 3: work mark '0' or '1'
    std::int16_t nodeflg[2];  // 4: per end, 1 = the end lies on a node of its own
    std::int16_t torip[4];  // 8: kind and number of the y grid line (8, 10), of the x grid line (12, 14)
    std::int16_t wkkai;  // 16: storey index
    std::int16_t wkkai_top;  // 18: storey index of the top end (wkkai: of the bottom end)
    std::int16_t setsuno[2];  // 20: tier number at the foot and at the head
    double zure[2];              // 24: section offset in plan
    double kaiten;               // 40: plan angle, radians
    std::uint8_t rsv_48[16];  // 48
    std::int16_t xc;  // 64: crossing records whose crossed member is this column
    std::uint8_t rsv_66[2];  // 66
    std::int16_t baserot;  // 68: base rotation
    std::int16_t nj;              // 70: joint count (0 none)
    std::uint8_t rsv_72[8];  // 72
    double cntz[3];              // 80: base point
    double buzaiz[3][3];         // 104: axes: direction, local x, local y
    double zahyo[2][3];          // 176: end points, bottom and top
    std::int16_t clistp;         // 224: column-list index (-1 none)
    std::int16_t endcut[2];      // 226: end cut flag per end
    std::uint8_t rsv_230[50];  // 230
    double basegl;  // 280: base-plate level
    double sitaba;  // 288: base-plate level, lower face
    double endp[2][3];            // 296: end points, foot then head
    std::uint8_t rsv_344[12];  // 344
    std::int16_t tpos[2];        // 356: face position code per end
    double uwaba;  // 360: base-plate level, upper face
    std::uint8_t rsv_368[4];  // 368
    double kakudaiXY[2];  // 372: plan position of the bottom end
    std::uint8_t rsv_388[2];  // 388
    std::int16_t harai[2];       // 390: closing face per end (signed)
    std::uint8_t rsv_394[18];  // 394
    std::int32_t sesk[2];  // 412: start and end node
    double cutp[2][3];           // 420: cut point per end, foot then head
    double cutv[2][3];           // 468: cut plane normal per end
    std::uint8_t rsv_516[20];  // 516
    std::int16_t renzk[2];       // 536: continuous column below ([0]) and above; -1 none
    std::int16_t diaflg;  // 540: diaphragm-record flag of the stud top (1: a type-3 record follows the level record)
    std::int16_t taperr;  // 542: taper-error mark
    std::uint8_t rsv_544[4];  // 544
    std::int16_t zaipos[2];  // 548: cross position code per end
    std::int16_t gusmai[2][3];   // 552: gusset plate count per end and group
    std::int16_t hoko;  // 564: direction flag of the lowest-name step
    std::int16_t hoko2;  // 566: second direction flag of the lowest-name step
    std::uint8_t rsv_568[10];  // 568
    char SRC;                    // 578: 'C' for a steel-reinforced concrete column
    std::uint8_t rsv_579[5];  // 579
    std::int16_t diacolmark[2];  // 584: joint mark per end, set when the end is reported for a diaphragm collision
    std::uint8_t rsv_588[8];  // 588
    double kaiten2;              // 596: second plan angle, radians
    std::uint8_t rsv_604[2];  // 604
    std::int16_t kaitenC;        // 606: rotation-centre code
    std::uint8_t rsv_608[2];  // 608
    char aiban[6];  // 610: match number of a stud
    std::int16_t srcj[2];        // 616: SRC: 0 when the skeleton's side along the main steel is open (foot, head side)
    std::uint8_t rsv_620[4];  // 620
    double zahyo2[2];            // 624: SRC: plan position of the steel centre
    std::uint8_t rsv_640[8];  // 640
    double srccen2[3];  // 648: composite-column centre value
    double srccen3[3];  // 672: composite-column centre value
    double srccen4[3];  // 696: composite-column centre value
    std::uint8_t rsv_720[48];  // 720
    double srccen5[3];  // 768: composite-column centre value
    std::uint8_t rsv_792[48];  // 792
    std::int16_t nantorip[2];  // 840: slanted grid lines through the column; -1 none
    std::int16_t zktoriflg[2];  // 844: free grid-line flags; -1 in either: the column stands on the basic grid lines
    std::int16_t zktorip[2];  // 848: free grid-line numbers
    std::int32_t xbuzaip;  // 852: first crossing record whose crossed member is this column
    std::uint8_t rsv_856[4];  // 856
    std::int32_t gusplh[2][3];   // 860: first gusset plate (buh_gusplh) per end and group; -1 none
    std::int16_t clr[2];  // 884: gusset clearance per end, mm
    std::int16_t muki[2];  // 888: direction flag of the clearance per end (0 the joint list's default)
    std::uint8_t rsv_892[24];  // 892
    double diade[4];  // 916: default diaphragm overhangs, mm
    char diadecode[4];  // 948: codes of the default overhangs
    std::int16_t dadkokup[4];    // 952: work zone per position code; -1 none
    std::int16_t tugitype[2];     // 960: end kind per end (5: fitting inputs change the stud plate thicknesses)
    std::int32_t diafp[2];       // 964: first diaphragm-detail record per end (-1 none)
    std::uint8_t rsv_972[4];  // 972
    double halfcutr[2];  // 976: half-cut ratio per end
    std::uint8_t rsv_992[2];  // 992
    std::int16_t pzface[4];  // 994: panel-zone faces without an input value (1), by header face
    std::int16_t mabacut[2];     // 1002: stud end cut kind per end
    std::int16_t norib;  // 1006: no-rib digits: tens for the start, units for the end
    double halfcutp[2][3];  // 1008: per end: half-cut position twice and a ratio
    double cutp2[2][3];  // 1056: further cut points of the foot and of the head
    double cutv2[2][3];  // 1104: further cut directions of the foot and of the head
    std::uint8_t rsv_1152[32];  // 1152
    double endvec[2][3];  // 1184: one vector per end
    std::int16_t hosokuflg;     // 1232: non-zero when secondary members are attached
    std::int16_t nantorif[2];  // 1234: their tables: 1 kj_nantouri, 4 kj_subnantouri
    std::uint8_t rsv_1238[12];  // 1238
    std::int16_t dmylist;  // 1250: 1 when the column-list entry is a dummy entry
    std::int32_t seihinp[2];     // 1252: part record of the whole column or its lower piece, of the upper piece; -1 none
    std::uint8_t rsv_1260[16];  // 1260
    double joint2[2];             // 1276: joint levels; [0] the level of the column joint
    std::int32_t seihinpc;       // 1292: part record of the middle piece; -1 none
    std::int16_t revflg[2];      // 1296: 1 when the end's joint types are mirrored
    std::uint8_t rsv_1300[16];  // 1300
    std::int16_t tkc[2];         // 1316: plate-vertex record count per end
    std::int32_t tkp[2];         // 1320: first plate-vertex record (buh_tkplzah) per end
    std::int32_t fixdata[3];  // 1328: ordered-parts fix data; -1 each outside that mode
    std::int16_t baselist[2];  // 1340: base-list reference of the head, of the foot
    std::int16_t jlist[2];       // 1344: joint-list index of the two joints (-1 none)
    std::int32_t fixdata2;  // 1348: ordered-parts fix data; -1 outside that mode
    std::uint8_t rsv_1352[12];  // 1352
    std::int16_t topkind;  // 1364: top kind
    std::int16_t hojyo;  // 1366: auxiliary-column setting
    std::uint8_t rsv_1368[8];  // 1368
    std::int32_t pntp;  // 1376: member point (dad_point)
    std::uint8_t rsv_1380[4];  // 1380
    char shiwake[12];  // 1384: sorting text
    T_kj_hashirah_siji siji[4];  // 1396: intermediate supports of a stud
    std::uint8_t rsv_1428[4];  // 1428
    std::int32_t sijitori[4];     // 1432: partner member of each intermediate support
    std::uint8_t rsv_1448[6];  // 1448
    std::int16_t sijihoko;  // 1454: push direction of the intermediate supports' joint (as a beam end's harai)
    std::uint8_t rsv_1456[140];  // 1456
    std::int16_t sijijlist;  // 1596: joint-list reference of the intermediate supports
    std::int16_t sijimark[5];  // 1598: joint mark per intermediate support
    std::uint8_t rsv_1608[186];  // 1608
    std::int16_t paintno;  // 1794: painting number
    std::int32_t storif[4];      // 1796: attachment at the foot: kind, index, ...
    std::int32_t etorif[4];      // 1812: attachment at the head: kind, index, ...
    std::int32_t inphaship;      // 1828: the input column
    std::uint8_t rsv_1832[20];  // 1832
    std::int32_t conword1;  // 1852: connection word of the foot
    std::int32_t sijiref1[3];  // 1856: supporting beam of the foot (conword1 its kind, 2 a beam): input beam, piece + 1, spare
    std::int32_t conword2;  // 1868: connection word of the head
    std::int32_t sijiref2[3];  // 1872: supporting beam of the head (conword2 its kind): input beam, piece + 1, spare
    std::int16_t taikop;  // 1884: drum panel: -1 none, 0 or 1
    std::int16_t taikoud;  // 1886: drum-panel side
    double dMoveZahyo[2][3];     // 1888: end points moved by the input's move vectors
    std::int32_t fixdata3[3];  // 1936: ordered-parts fix data per fixflg slot; -1 unset
    std::int16_t fixflg[3];  // 1948: ordered-parts fix flags
    std::uint8_t rsv_1954[10];  // 1954
    std::int16_t tugichk[2];  // 1964: 1: the bottom (top) joint is required
    std::int16_t halfcutsel[6];  // 1968: the input's half-cut selections
    std::int16_t endtreat1[2];  // 1980: end-treatment pair
    std::uint8_t rsv_1984[64];  // 1984
    char waka[9];  // 2048: lowest grid-line name
    char waka2[9];  // 2057: second grid-line name
    std::int16_t endtreat2[2];  // 2066: end-treatment pair
    std::uint8_t rsv_2070[58];  // 2070
    char cDeckUmu[4][2];  // 2128: two deck marks per side (a mark is set when its byte is 1)
    std::uint8_t rsv_2136[8];  // 2136
    std::int16_t midsetsuno;  // 2144: middle tier number of a column with two splices
    std::uint8_t rsv_2146[30];  // 2146

    // The z of the axis direction: 1 for an upright column.
    double scl() const { return buzaiz[0][2]; }
    // Other meanings of the same bytes, for the passes that read them so.
    // 884 and 888 as the column pre-generation writes them for a stud end
    // (0 bottom, 1 top): the end's number and whether it is given.
    std::int16_t& endno(int end) noexcept { return clr[end == 1 ? 1 : 0]; }
    std::int16_t& endnoflg(int end) noexcept { return muki[end == 1 ? 1 : 0]; }
    // 616 and 618 as the column pre-generation writes them for an SRC column:
    // 1 when the second (0) or third (1) steel code has a group.
    std::int16_t& srckz(int k) noexcept { return srcj[k == 1 ? 1 : 0]; }
    // 616 and 618 read by the base sizes: an SRC base gets two more anchor
    // bolts (first switch) and two more again (second switch).
    std::int16_t anchor_switch(int k) const noexcept { return srcj[k == 1 ? 1 : 0]; }
    // 956 as the column pre-generation writes it: the work-zone mode.
    std::int16_t& kokumode() noexcept { return dadkokup[2]; }
    // 540 as the column pre-generation writes it: the column-top rib kind (0, 1, 2).
    std::int16_t& Htoprib() noexcept { return diaflg; }
    // 70 read by the attachment points on column faces: the cut-level switch.
    std::int16_t cut_level_switch() const noexcept { return nj; }
    // 226 + 2 * end: the stud-support code of the end (`shijip`).
    std::int16_t shijip(int end) const noexcept { return end == 0 || end == 1 ? endcut[end] : 0; }
    // 964 + 4 * side: a plate-source value per side.
    std::int32_t platesrc(int side) const noexcept { return side == 0 || side == 1 ? diafp[side] : 0; }
    // 1276: the cut level.
    double cutlevel() const noexcept { return joint2[0]; }
    // The joint-list index of a stud end by end code (`mabajlist`): 0 the foot
    // (1346), 1 the head (1344), 2 the intermediate supports (1596); -1 other codes.
    std::int16_t mabajlist(int code) const noexcept
    {
        return code == 0 ? jlist[1] : code == 1 ? jlist[0] : code == 2 ? sijijlist : -1;
    }
    // Intermediate support k (0 to 4) of a stud, 8 bytes from 1392 + 8 * k:
    // its face position code at +4 and its closing face at +6 (the first
    // four are siji[k]).
    std::int16_t siji_tpos(int k) const noexcept { return siji_value(k, 4); }
    std::int16_t siji_harai(int k) const noexcept { return siji_value(k, 6); }
private:
    std::int16_t siji_value(int k, int at) const noexcept
    {
        if (k < 0 || k > 4) return 0;
        std::int16_t v;
        std::memcpy(&v, reinterpret_cast<const unsigned char*>(this) + offsetof(T_kj_hashirah, siji) - 4 + 8 * k + at, sizeof v);
        return v;
    }
};
#pragma pack(pop)

static_assert(sizeof(T_kj_hashirah) == 2176);
static_assert(offsetof(T_kj_hashirah, buzaiflg) == 0);
static_assert(offsetof(T_kj_hashirah, hmflg) == 1);
static_assert(offsetof(T_kj_hashirah, rsv_2) == 2);
static_assert(offsetof(T_kj_hashirah, workmark) == 3);
static_assert(offsetof(T_kj_hashirah, nodeflg) == 4);
static_assert(offsetof(T_kj_hashirah, torip) == 8);
static_assert(offsetof(T_kj_hashirah, wkkai) == 16);
static_assert(offsetof(T_kj_hashirah, wkkai_top) == 18);
static_assert(offsetof(T_kj_hashirah, setsuno) == 20);
static_assert(offsetof(T_kj_hashirah, zure) == 24);
static_assert(offsetof(T_kj_hashirah, kaiten) == 40);
static_assert(offsetof(T_kj_hashirah, rsv_48) == 48);
static_assert(offsetof(T_kj_hashirah, xc) == 64);
static_assert(offsetof(T_kj_hashirah, rsv_66) == 66);
static_assert(offsetof(T_kj_hashirah, baserot) == 68);
static_assert(offsetof(T_kj_hashirah, nj) == 70);
static_assert(offsetof(T_kj_hashirah, rsv_72) == 72);
static_assert(offsetof(T_kj_hashirah, cntz) == 80);
static_assert(offsetof(T_kj_hashirah, buzaiz) == 104);
static_assert(offsetof(T_kj_hashirah, zahyo) == 176);
static_assert(offsetof(T_kj_hashirah, clistp) == 224);
static_assert(offsetof(T_kj_hashirah, endcut) == 226);
static_assert(offsetof(T_kj_hashirah, rsv_230) == 230);
static_assert(offsetof(T_kj_hashirah, basegl) == 280);
static_assert(offsetof(T_kj_hashirah, sitaba) == 288);
static_assert(offsetof(T_kj_hashirah, endp) == 296);
static_assert(offsetof(T_kj_hashirah, rsv_344) == 344);
static_assert(offsetof(T_kj_hashirah, tpos) == 356);
static_assert(offsetof(T_kj_hashirah, uwaba) == 360);
static_assert(offsetof(T_kj_hashirah, rsv_368) == 368);
static_assert(offsetof(T_kj_hashirah, kakudaiXY) == 372);
static_assert(offsetof(T_kj_hashirah, rsv_388) == 388);
static_assert(offsetof(T_kj_hashirah, harai) == 390);
static_assert(offsetof(T_kj_hashirah, rsv_394) == 394);
static_assert(offsetof(T_kj_hashirah, sesk) == 412);
static_assert(offsetof(T_kj_hashirah, cutp) == 420);
static_assert(offsetof(T_kj_hashirah, cutv) == 468);
static_assert(offsetof(T_kj_hashirah, rsv_516) == 516);
static_assert(offsetof(T_kj_hashirah, renzk) == 536);
static_assert(offsetof(T_kj_hashirah, diaflg) == 540);
static_assert(offsetof(T_kj_hashirah, taperr) == 542);
static_assert(offsetof(T_kj_hashirah, rsv_544) == 544);
static_assert(offsetof(T_kj_hashirah, zaipos) == 548);
static_assert(offsetof(T_kj_hashirah, gusmai) == 552);
static_assert(offsetof(T_kj_hashirah, hoko) == 564);
static_assert(offsetof(T_kj_hashirah, hoko2) == 566);
static_assert(offsetof(T_kj_hashirah, rsv_568) == 568);
static_assert(offsetof(T_kj_hashirah, SRC) == 578);
static_assert(offsetof(T_kj_hashirah, rsv_579) == 579);
static_assert(offsetof(T_kj_hashirah, diacolmark) == 584);
static_assert(offsetof(T_kj_hashirah, rsv_588) == 588);
static_assert(offsetof(T_kj_hashirah, kaiten2) == 596);
static_assert(offsetof(T_kj_hashirah, rsv_604) == 604);
static_assert(offsetof(T_kj_hashirah, kaitenC) == 606);
static_assert(offsetof(T_kj_hashirah, rsv_608) == 608);
static_assert(offsetof(T_kj_hashirah, aiban) == 610);
static_assert(offsetof(T_kj_hashirah, srcj) == 616);
static_assert(offsetof(T_kj_hashirah, rsv_620) == 620);
static_assert(offsetof(T_kj_hashirah, zahyo2) == 624);
static_assert(offsetof(T_kj_hashirah, rsv_640) == 640);
static_assert(offsetof(T_kj_hashirah, srccen2) == 648);
static_assert(offsetof(T_kj_hashirah, srccen3) == 672);
static_assert(offsetof(T_kj_hashirah, srccen4) == 696);
static_assert(offsetof(T_kj_hashirah, rsv_720) == 720);
static_assert(offsetof(T_kj_hashirah, srccen5) == 768);
static_assert(offsetof(T_kj_hashirah, rsv_792) == 792);
static_assert(offsetof(T_kj_hashirah, nantorip) == 840);
static_assert(offsetof(T_kj_hashirah, zktoriflg) == 844);
static_assert(offsetof(T_kj_hashirah, zktorip) == 848);
static_assert(offsetof(T_kj_hashirah, xbuzaip) == 852);
static_assert(offsetof(T_kj_hashirah, rsv_856) == 856);
static_assert(offsetof(T_kj_hashirah, gusplh) == 860);
static_assert(offsetof(T_kj_hashirah, clr) == 884);
static_assert(offsetof(T_kj_hashirah, muki) == 888);
static_assert(offsetof(T_kj_hashirah, rsv_892) == 892);
static_assert(offsetof(T_kj_hashirah, diade) == 916);
static_assert(offsetof(T_kj_hashirah, diadecode) == 948);
static_assert(offsetof(T_kj_hashirah, dadkokup) == 952);
static_assert(offsetof(T_kj_hashirah, tugitype) == 960);
static_assert(offsetof(T_kj_hashirah, diafp) == 964);
static_assert(offsetof(T_kj_hashirah, rsv_972) == 972);
static_assert(offsetof(T_kj_hashirah, halfcutr) == 976);
static_assert(offsetof(T_kj_hashirah, rsv_992) == 992);
static_assert(offsetof(T_kj_hashirah, pzface) == 994);
static_assert(offsetof(T_kj_hashirah, mabacut) == 1002);
static_assert(offsetof(T_kj_hashirah, norib) == 1006);
static_assert(offsetof(T_kj_hashirah, halfcutp) == 1008);
static_assert(offsetof(T_kj_hashirah, cutp2) == 1056);
static_assert(offsetof(T_kj_hashirah, cutv2) == 1104);
static_assert(offsetof(T_kj_hashirah, rsv_1152) == 1152);
static_assert(offsetof(T_kj_hashirah, endvec) == 1184);
static_assert(offsetof(T_kj_hashirah, hosokuflg) == 1232);
static_assert(offsetof(T_kj_hashirah, nantorif) == 1234);
static_assert(offsetof(T_kj_hashirah, rsv_1238) == 1238);
static_assert(offsetof(T_kj_hashirah, dmylist) == 1250);
static_assert(offsetof(T_kj_hashirah, seihinp) == 1252);
static_assert(offsetof(T_kj_hashirah, rsv_1260) == 1260);
static_assert(offsetof(T_kj_hashirah, joint2) == 1276);
static_assert(offsetof(T_kj_hashirah, seihinpc) == 1292);
static_assert(offsetof(T_kj_hashirah, revflg) == 1296);
static_assert(offsetof(T_kj_hashirah, rsv_1300) == 1300);
static_assert(offsetof(T_kj_hashirah, tkc) == 1316);
static_assert(offsetof(T_kj_hashirah, tkp) == 1320);
static_assert(offsetof(T_kj_hashirah, fixdata) == 1328);
static_assert(offsetof(T_kj_hashirah, baselist) == 1340);
static_assert(offsetof(T_kj_hashirah, jlist) == 1344);
static_assert(offsetof(T_kj_hashirah, fixdata2) == 1348);
static_assert(offsetof(T_kj_hashirah, rsv_1352) == 1352);
static_assert(offsetof(T_kj_hashirah, topkind) == 1364);
static_assert(offsetof(T_kj_hashirah, hojyo) == 1366);
static_assert(offsetof(T_kj_hashirah, rsv_1368) == 1368);
static_assert(offsetof(T_kj_hashirah, pntp) == 1376);
static_assert(offsetof(T_kj_hashirah, rsv_1380) == 1380);
static_assert(offsetof(T_kj_hashirah, shiwake) == 1384);
static_assert(offsetof(T_kj_hashirah, siji) == 1396);
static_assert(offsetof(T_kj_hashirah, rsv_1428) == 1428);
static_assert(offsetof(T_kj_hashirah, sijitori) == 1432);
static_assert(offsetof(T_kj_hashirah, rsv_1448) == 1448);
static_assert(offsetof(T_kj_hashirah, sijihoko) == 1454);
static_assert(offsetof(T_kj_hashirah, rsv_1456) == 1456);
static_assert(offsetof(T_kj_hashirah, sijijlist) == 1596);
static_assert(offsetof(T_kj_hashirah, sijimark) == 1598);
static_assert(offsetof(T_kj_hashirah, rsv_1608) == 1608);
static_assert(offsetof(T_kj_hashirah, paintno) == 1794);
static_assert(offsetof(T_kj_hashirah, storif) == 1796);
static_assert(offsetof(T_kj_hashirah, etorif) == 1812);
static_assert(offsetof(T_kj_hashirah, inphaship) == 1828);
static_assert(offsetof(T_kj_hashirah, rsv_1832) == 1832);
static_assert(offsetof(T_kj_hashirah, conword1) == 1852);
static_assert(offsetof(T_kj_hashirah, sijiref1) == 1856);
static_assert(offsetof(T_kj_hashirah, conword2) == 1868);
static_assert(offsetof(T_kj_hashirah, sijiref2) == 1872);
static_assert(offsetof(T_kj_hashirah, taikop) == 1884);
static_assert(offsetof(T_kj_hashirah, taikoud) == 1886);
static_assert(offsetof(T_kj_hashirah, dMoveZahyo) == 1888);
static_assert(offsetof(T_kj_hashirah, fixdata3) == 1936);
static_assert(offsetof(T_kj_hashirah, fixflg) == 1948);
static_assert(offsetof(T_kj_hashirah, rsv_1954) == 1954);
static_assert(offsetof(T_kj_hashirah, tugichk) == 1964);
static_assert(offsetof(T_kj_hashirah, halfcutsel) == 1968);
static_assert(offsetof(T_kj_hashirah, endtreat1) == 1980);
static_assert(offsetof(T_kj_hashirah, rsv_1984) == 1984);
static_assert(offsetof(T_kj_hashirah, waka) == 2048);
static_assert(offsetof(T_kj_hashirah, waka2) == 2057);
static_assert(offsetof(T_kj_hashirah, endtreat2) == 2066);
static_assert(offsetof(T_kj_hashirah, rsv_2070) == 2070);
static_assert(offsetof(T_kj_hashirah, cDeckUmu) == 2128);
static_assert(offsetof(T_kj_hashirah, rsv_2136) == 2136);
static_assert(offsetof(T_kj_hashirah, midsetsuno) == 2144);
static_assert(offsetof(T_kj_hashirah, rsv_2146) == 2146);
