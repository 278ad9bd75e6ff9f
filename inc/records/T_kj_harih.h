// T_kj_harih: the 2688-byte record of input file 113 (`kj_harih`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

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
    std::int16_t dumsesk[2];  // 4: per end: 1 the end lies on a node
    std::int16_t midsesk;  // 8: 1 the midpoint lies on a node
    std::int16_t torip[4];  // 10: grid-line references: [0] direction class of the node lists, [2] [3] kind and index of the Z grid line
    std::int16_t kai;            // 18: storey grid line (kj_kihtouriz)
    double level[3];  // 20: levels, shifted by the automatic level
    double zure[2];  // 44: lateral offset at start and end
    std::uint8_t rsv_60[16];  // 60
    std::int16_t xc;  // 76: crossing records whose crossed member is this beam
    std::uint8_t rsv_78[6];  // 78
    std::int16_t setsuno;  // 84: tier number
    std::int16_t jointc;         // 86: number of joints (entries of the position table, 0 to 4)
    std::int16_t jtype[4];       // 88: joint position codes: tens digit the end measured from, ones the reference kind
    double joint[4];             // 96: joint positions
    double cntz[4][3];           // 128: centre points
    double buzaiz[2][3][3];      // 224: axes per end
    double zahyo[3][3];          // 368: start, end and apex
    double face[2][3];           // 440: face distances per end
    std::int16_t glist;          // 488: beam-list index (-1 none)
    std::int16_t jlist[3];       // 490: joint-list index per joint slot (-1 none)
    std::uint8_t rsv_496[10];  // 496
    std::uint8_t tenbaofs_b[8];  // 506: double, top-face offset as entered (2-byte aligned: tenbaofs())
    std::int16_t gasend[2];      // 514: joint-partner kind per end (0 none)
    std::uint8_t rsv_518[2];  // 518
    std::int16_t tpos[2];        // 520: face position code per end
    std::int16_t hcolmp;  // 524: column standing on or hanging from the beam
    std::int16_t colmtpos;  // 526: face code of that column on the beam
    std::uint8_t rsv_528[4];  // 528
    double saktori[2];  // 532: setback per end
    double strlen[6];            // 548: piece lengths along the beam
    std::int16_t partner1[4];    // 596: gusset partners: (beam, value) twice
    double inpRhariR;  // 604: arc radius as entered (arc beams of kind 1)
    double Rradius;              // 612: arc radius of a curved beam
    double bhsei[2];             // 620: depth at the start and at the end (haunched ends)
    double xzahyo[3][3];          // 636: axis points: start, end, middle
    std::uint8_t rsv_708[16];  // 708
    std::int16_t tkind[3][2];  // 724: per point: kind (0 basic, 1 sub) of the grid lines through it in the ZX and YZ planes; -1 none
    std::int16_t tno[3][2];  // 736: per point: index of those grid lines; -1 none
    std::int16_t fawase[2][2];  // 748: side of the rib or diaphragm per end and flange (0 upper, 1 lower)
    std::uint8_t rsv_756[2];  // 756
    std::int16_t cutclr[2];  // 758: cleared by the cut-point step
    std::uint8_t rsv_762[2];  // 762
    std::int16_t harai[2];       // 764: closing face per end (signed)
    std::uint8_t rsv_768[6];  // 768
    std::int16_t inpharai[2];  // 774: closing face per end as entered
    std::int16_t sttype;  // 778: level kind of the beam (the member relations read it as the centre-fix code, cenfix())
    double stlevel;  // 780: level of the beam; shifted with the levels
    double tenba;                // 788: top-face level offset
    double cutv[2][3];           // 796: cut plane normal per end
    std::int32_t sesk[2];  // 844: node per end
    std::uint8_t rsv_852[4];  // 852
    std::int16_t snptype;  // 856: dimension-line position
    std::int16_t gplatu[2];      // 858: gusset plate thickness per end (tenths)
    std::int16_t setgo;          // 862: joined end to end with another beam: 1 at the start, 2 at the end
                                 //      (partner in storif[3] / etorif[3]); negative on the second record
    std::int16_t splatu[2];      // 864: splice plate thickness per end (tenths)
    std::int16_t splmark;  // 868: splice marks: tens digit 1 the start is spliced to another girder, units digit 1 the end is
    std::uint8_t rsv_870[2];  // 870
    std::int32_t link872;  // 872: record link, -1 none
    std::uint8_t rsv_876[4];  // 876
    std::int32_t link880;  // 880: record link, -1 none
    std::uint8_t rsv_884[52];  // 884
    double cutp[2][3];           // 936: cut point per end
    std::int32_t harigaip[6];  // 984: buh_harigai record of each piece; -1 none
    std::uint8_t rsv_1008[4];  // 1008
    std::int16_t zaipos[2];  // 1012: cross position code on the carrying beam per end
    std::int16_t enchoku;        // 1016: posture code; 2 and 3 admit a roof edge, 3 also the second face
    std::uint8_t rsv_1018[2];  // 1018
    double glevel[2];  // 1020: shifted with the levels
    std::int16_t gusmai[2][4];   // 1036: gusset plate count per end and pass
    std::int16_t hoko;  // 1052: direction flag of the lowest-name step
    std::uint8_t rsv_1054[8];  // 1054
    std::int16_t flushcut[2];  // 1062: per end, flush-cut request and cut kind (4 or 5 asked for, 1 handled)
    std::int16_t out_error;  // 1066: pending checks as decimal digits
    std::uint8_t rsv_1068[16];  // 1068
    double encho[2];  // 1084: extension per end
    std::int16_t diacolmark[2];  // 1100: joint mark per end, set when the end is reported for a diaphragm collision
    std::uint8_t rsv_1104[4];  // 1104
    double boltido[2];  // 1108: bolt gauge shift per end
    std::uint8_t rsv_1124[4];  // 1124
    double hunch[2];             // 1128: haunch length per end
    std::int16_t osametype;      // 1144: finishing type
    char hozflg[2];  // 1146: 'H' per end when a knee brace braces the end
    std::int16_t yanep[8];       // 1148: roof faces (kj_inpYmen) met by the beam; -1 none
    std::int16_t jntpair[4][2];   // 1164: per joint, a pair copied from the input beam
    std::uint8_t rsv_1180[1];  // 1180
    char aiban[7];  // 1181: match number of a small beam
    double dzahyo[3][3];          // 1188: design points: start, end, apex or middle
    std::int16_t uptpos[2];  // 1260: face code per end on the column that starts at the end's node
    double inpstlevel;  // 1264: level value as entered
    char SRC[2];  // 1272: 'C' per end when the support is a composite column
    std::int16_t partner2[4];    // 1274: gusset partners at the ends: (beam, value) twice
    std::int16_t iGARDER[2];  // 1282: per end: 1 the end may carry another beam's end, 2 one was found
    std::uint8_t rsv_1286[6];  // 1286
    std::int16_t udflg;          // 1292: section orientation code
    std::int16_t gsclr[2];       // 1294: gusset clearance per end (mm), used where gsclrflg is set
    std::int16_t nantorip;  // 1298: slanted grid line the beam lies on
    double stlevel2;  // 1300: second level (gable beams); shifted with the levels
    double inpstlevel2;  // 1308: second level value as entered (beams with a midpoint)
    std::int16_t sttype2;  // 1316: second level kind (the member relations read it as the centre-fix code of gable beams, cenfixgas())
    std::int16_t nanset;  // 1318: slanted-line set: 1 kj_nantouri, else kj_subnantouri
    std::int32_t xbuzaip;  // 1320: first crossing record whose crossed member is this beam
    std::uint8_t rsv_1324[4];  // 1324
    std::int32_t gusplh[2][4];   // 1328: first gusset plate (buh_gusplh) per end and pass
    std::int32_t gusplhx[2];  // 1360: further gusset plate links; -1 none
    std::int16_t gsclrflg[2];    // 1368: non-zero: the end's gsclr applies
    std::int16_t dmymen;  // 1372: face-skip setting as entered; -1 none
    std::int16_t sekkaino;  // 1374: erection storey; -1 none
    std::uint8_t rsv_1376[4];  // 1376
    double inptenjo;  // 1380: value copied from the input beam (1420)
    double diade[2][2];  // 1388: two diaphragm protrusions per end
    std::uint8_t rsv_1420[16];  // 1420
    std::int16_t ikeide[2][2];   // 1436: odd-size marks of the upper flange per end (a pair; non-zero: a column of another size)
    std::int16_t dadkokup[6];    // 1444: work zone per position code; -1 none
    std::int16_t kokuopt;  // 1456: work-zone option copied from the input beam (1490)
    std::int16_t kataha[2];       // 1458: 1: the end's joint types are mirrored (3/4, 7/8, 9/10)
    std::int16_t nosetori[2];     // 1462: the end sits on another beam at a different level: a type-4 joint counts as type 3
    std::int16_t nosekiri[2];  // 1466: seated-end cut per end (tenths)
    std::int16_t tawase;         // 1470: paired-section setting; read by the depth split as the drop flag (dropflg())
    double kailevel[4];  // 1472: storey levels of the segment ends
    double kailevellen[2];  // 1504: segment lengths at storey level
    double kobailevel[4];  // 1520: slope levels of the segment ends
    double kobailevellen[2];  // 1552: sloped segment lengths
    double kobaiPlevel[4];  // 1568: distances from the sloped reference line
    std::uint8_t rsv_1600[48];  // 1600
    double cutp2[2][3];  // 1648: second cut pair: points per end
    double cutv2[2][3];  // 1696: second cut pair: directions per end
    std::uint8_t rsv_1744[64];  // 1744
    std::int16_t tenbaflg;  // 1808: flag copied from the input when tenba is not 0
    std::int16_t dmyface[4];  // 1810: per member face: 1 the face is skipped
    std::uint8_t rsv_1818[50];  // 1818
    std::int16_t hosokuflg;     // 1868: non-zero when secondary members are attached
    std::uint8_t rsv_1870[12];  // 1870
    char ikeiDia[2][2];  // 1882: irregular-diaphragm marks per end
    std::uint8_t rsv_1886[2];  // 1886
    std::int16_t ikeideD[2][2];  // 1888: odd-size marks of the lower flange per end
    std::int32_t jmarkp[3];      // 1896: joint mark numbers of the start, centre and end joints; negative none
    std::int32_t seihinp[6];  // 1908: product records; -1 none
    std::int16_t ohoko;  // 1932: direction flag of the lowest-name step
    std::uint8_t rsv_1934[6];  // 1934
    std::int32_t link1940[2];  // 1940: record links, -1 none
    std::uint8_t rsv_1948[100];  // 1948
    std::int16_t endflg[2][2];   // 2048: two end flags per end; both 1 widen the flange fit check
    std::uint8_t rsv_2056[4];  // 2056
    std::int16_t haritype;       // 2060: beam type override (0 or less: the list entry type)
    std::int16_t tugitype[2];    // 2062: joint kind per end: 0, 1 ordinary, 2 base-plate end, 3 none
    std::int16_t dmylist;  // 2066: 1 the list entry is a dummy
    std::int16_t koku2[6];  // 2068: second work zone per position; -1 none
    std::int32_t koku2p;  // 2080: work-zone link; -1 none
    std::int32_t hachup[6];  // 2084: ordered-part links, kept from the input beam; -1 none
    std::int32_t link2108[2];  // 2108: record links, -1 none
    std::int16_t link2116[2];  // 2116: per end, a record link; -1 none
    std::int16_t scrtype[2][2];  // 2120: scallop type per end and flange
    std::int16_t scrsize[2][2][3];  // 2128: scallop sizes per end and flange
    std::int32_t pntp[2];  // 2152: member point (dad_point) per end
    std::uint8_t rsv_2160[16];  // 2160
    char shiwake[6];  // 2176: classification of the input beam
    std::int16_t sijic;  // 2182: crossing records in kj_sijikousa
    std::int32_t sijip;  // 2184: first of them
    std::int32_t storif[4];      // 2188: attachment at the start: kind, index, ...
    std::int32_t etorif[4];      // 2204: attachment at the end: kind, index, ...
    std::uint8_t rsv_2220[12];  // 2220
    std::int32_t diadtp[2][2];   // 2232: diaphragm detail (kj_diadetail) per end and flange (0 upper, 1 lower); negative none
    std::int32_t inpP;           // 2248: the input beam
    std::int32_t link2252[3];  // 2252: record links, -1 none; [2] then the input beam's purlin link
    std::int32_t srcface[2][2];  // 2264: per end, the two values of the composite-column face routine
    std::int32_t inptorif[2][4];  // 2280: connection per end as entered: [0] 0 none, 1 column, 2 beam; [1] the partner (see end_check())
    double rotang;               // 2312: turn of the section about the beam axis (degrees)
    std::uint8_t inp2634[12];  // 2320: 12 bytes of the input beam (2634)
    std::uint8_t rsv_2332[8];  // 2332
    std::int16_t StrongHari[2];         // 2340: 1 when the end is stronger than the column of its panel zone
    std::uint8_t rsv_2344[8];  // 2344
    std::int16_t yousetsu[6];  // 2352: welded-joint settings of the input beam (2648); [0] and [3] the overrides of the start and the end
    std::uint8_t rsv_2364[4];  // 2364
    double zahmove[3][3];        // 2368: offset vector per beam point; the z of [0] and [1] are the storey levels kaiz, kaiz2
    std::int16_t axisjnt[2];  // 2440: 2 per end when marked for a strong-axis joint
    std::uint8_t inp2608[2][4];  // 2444: 4 bytes per end of the input beam (2608)
    std::int32_t hachup2[3];  // 2452: ordered-part links of three places; -1 none
    std::int16_t hachuc[3];  // 2464: ordered-part counts of those places
    std::int16_t nParaCrs;  // 2470: parallel crossings
    std::int16_t endgap[2];      // 2472: 1: the end's gap is closed by a gap filler
    std::int16_t thrutype[2];    // 2476: through type per end (1: merged through a column);
                                 //       read by the plate-kind rule as the splice mode (splmode())
    std::int16_t kaisaki[2][2];  // 2480: groove settings
    std::uint8_t rsv_2488[8];  // 2488
    std::int16_t endopt[2];  // 2496: end options as entered
    std::int32_t link2500[2];  // 2500: record links, -1 none
    std::int16_t thrupse[2];     // 2508: end of the through partner per end (-1 none)
    std::int16_t inp2680[8];  // 2512: eight values of the input beam (2680)
    std::int16_t link2528[2];  // 2528: per end, a record link; -1 none
    std::uint8_t rsv_2532[4];  // 2532
    std::int16_t scrset[2][4];  // 2536: four end settings per end
    std::uint8_t rsv_2552[24];  // 2552
    char waka[9];  // 2576: lowest grid-line name
    char oi[9];  // 2585: second grid-line name
    std::uint8_t rsv_2594[6];  // 2594
    std::int16_t link2600[4];  // 2600: record links, -1 none
    std::uint8_t rsv_2608[80];  // 2608

    // The splice mode of an end (2: a splice of the other mode), the same bytes as thrutype.
    std::int16_t splmode(int e) const noexcept { return thrutype[e]; }
    // Whether the beam is dropped below its level line, the same bytes as tawase.
    std::int16_t dropflg() const noexcept { return tawase; }
    // Other meanings of the same bytes, for the passes that read them so.
    // 858 read by the beam checks at studs: the stud-gusset switch.
    std::int16_t stud_gusset_switch() const noexcept { return gplatu[0]; }
    // 778 and 1316 read by the member relations: the centre-fix codes (2 and 3 force
    // the beam onto its column faces), of the beam and of a gable beam.
    std::int16_t cenfix() const noexcept { return sttype; }
    std::int16_t cenfixgas() const noexcept { return sttype2; }
    // 858 read by the member relations: the apex diaphragm thickness (tenths; 0 none).
    std::int16_t apexdiat() const noexcept { return gplatu[0]; }
    void set_apexdiat(std::int16_t v) noexcept { gplatu[0] = v; }
    // 860: 1 or 2 when the knee of a gable beam is to be recomputed.
    std::int16_t kneeflg() const noexcept { return gplatu[1]; }
    void set_kneeflg(std::int16_t v) noexcept { gplatu[1] = v; }
    // 864: the joint diaphragm thickness (tenths).
    std::int16_t jntdiat() const noexcept { return splatu[0]; }
    // 866: 1 or 2 when the ridge point is to be recomputed.
    std::int16_t setgochk() const noexcept { return splatu[1]; }
    void set_setgochk(std::int16_t v) noexcept { splatu[1] = v; }
    // 1016 read by the member relations: the gable flag.
    std::int16_t gasflg() const noexcept { return enchoku; }
    void set_gasflg(std::int16_t v) noexcept { enchoku = v; }
    // 2384: the storey level passed to the roof-face search (z of zahmove[0]).
    double roofsearch() const noexcept { return zahmove[0][2]; }
    // 2472 + 2 * end read by the joint passes: -1 not decided, 1 strong axis, 0 weak axis.
    std::int16_t nAxisflg(int end) const noexcept { return end == 0 || end == 1 ? endgap[end] : 0; }
    void set_nAxisflg(int end, std::int16_t v) noexcept
    {
        if (end == 0 || end == 1) endgap[end] = v;
    }
    // 2280 + 16 * end: the end check value of a member end on a carrying
    // beam (2 asks for the end check); element 0 of inptorif of that end.
    std::int32_t end_check(int end) const noexcept { return end == 0 || end == 1 ? inptorif[end][0] : 0; }
    // 1470 read by the beam levels: 1 turns the larger-end rule off.
    std::int16_t larger_end_off() const noexcept { return tawase; }
    // 2476 + 2 * end: 1 when the end is integral with a bracket.
    std::int16_t bracketflg(int end) const noexcept { return end == 0 || end == 1 ? thrutype[end] : 0; }
    // The top-face offset, read and written by value (it is not aligned).
    double tenbaofs() const noexcept
    {
        double v;
        std::memcpy(&v, tenbaofs_b, sizeof v);
        return v;
    }
    void set_tenbaofs(double v) noexcept { std::memcpy(tenbaofs_b, &v, sizeof v); }
    // 2368: the reference points moved by the input offsets, as the beam
    // pre-generation writes them (the same bytes as zahmove).
    double* nzahyo(int p) noexcept { return p >= 0 && p < 3 ? zahmove[p] : nullptr; }
    const double* nzahyo(int p) const noexcept { return p >= 0 && p < 3 ? zahmove[p] : nullptr; }
    // 860 and 866 as the beam pre-generation writes them: the gable plate's
    // angle code and the connection plate's sub kind.
    std::int16_t gplkaku() const noexcept { return gplatu[1]; }
    void set_gplkaku(std::int16_t v) noexcept { gplatu[1] = v; }
    std::int16_t spltype() const noexcept { return splatu[1]; }
    void set_spltype(std::int16_t v) noexcept { splatu[1] = v; }
    // 1062 + 2 * end as the beam pre-generation writes it: the end shape.
    std::int16_t kejo(int e) const noexcept { return e == 0 || e == 1 ? flushcut[e] : 0; }
    void set_kejo(int e, std::int16_t v) noexcept { if (e == 0 || e == 1) flushcut[e] = v; }
};
#pragma pack(pop)

static_assert(sizeof(T_kj_harih) == 2688);
static_assert(offsetof(T_kj_harih, buzaiflg) == 0);
static_assert(offsetof(T_kj_harih, dumsesk) == 4);
static_assert(offsetof(T_kj_harih, midsesk) == 8);
static_assert(offsetof(T_kj_harih, torip) == 10);
static_assert(offsetof(T_kj_harih, kai) == 18);
static_assert(offsetof(T_kj_harih, level) == 20);
static_assert(offsetof(T_kj_harih, zure) == 44);
static_assert(offsetof(T_kj_harih, rsv_60) == 60);
static_assert(offsetof(T_kj_harih, xc) == 76);
static_assert(offsetof(T_kj_harih, rsv_78) == 78);
static_assert(offsetof(T_kj_harih, setsuno) == 84);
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
static_assert(offsetof(T_kj_harih, tenbaofs_b) == 506);
static_assert(offsetof(T_kj_harih, gasend) == 514);
static_assert(offsetof(T_kj_harih, rsv_518) == 518);
static_assert(offsetof(T_kj_harih, tpos) == 520);
static_assert(offsetof(T_kj_harih, hcolmp) == 524);
static_assert(offsetof(T_kj_harih, colmtpos) == 526);
static_assert(offsetof(T_kj_harih, rsv_528) == 528);
static_assert(offsetof(T_kj_harih, saktori) == 532);
static_assert(offsetof(T_kj_harih, strlen) == 548);
static_assert(offsetof(T_kj_harih, partner1) == 596);
static_assert(offsetof(T_kj_harih, inpRhariR) == 604);
static_assert(offsetof(T_kj_harih, Rradius) == 612);
static_assert(offsetof(T_kj_harih, bhsei) == 620);
static_assert(offsetof(T_kj_harih, xzahyo) == 636);
static_assert(offsetof(T_kj_harih, rsv_708) == 708);
static_assert(offsetof(T_kj_harih, tkind) == 724);
static_assert(offsetof(T_kj_harih, tno) == 736);
static_assert(offsetof(T_kj_harih, fawase) == 748);
static_assert(offsetof(T_kj_harih, rsv_756) == 756);
static_assert(offsetof(T_kj_harih, cutclr) == 758);
static_assert(offsetof(T_kj_harih, rsv_762) == 762);
static_assert(offsetof(T_kj_harih, harai) == 764);
static_assert(offsetof(T_kj_harih, rsv_768) == 768);
static_assert(offsetof(T_kj_harih, inpharai) == 774);
static_assert(offsetof(T_kj_harih, sttype) == 778);
static_assert(offsetof(T_kj_harih, stlevel) == 780);
static_assert(offsetof(T_kj_harih, tenba) == 788);
static_assert(offsetof(T_kj_harih, cutv) == 796);
static_assert(offsetof(T_kj_harih, sesk) == 844);
static_assert(offsetof(T_kj_harih, rsv_852) == 852);
static_assert(offsetof(T_kj_harih, snptype) == 856);
static_assert(offsetof(T_kj_harih, gplatu) == 858);
static_assert(offsetof(T_kj_harih, setgo) == 862);
static_assert(offsetof(T_kj_harih, splatu) == 864);
static_assert(offsetof(T_kj_harih, splmark) == 868);
static_assert(offsetof(T_kj_harih, rsv_870) == 870);
static_assert(offsetof(T_kj_harih, link872) == 872);
static_assert(offsetof(T_kj_harih, rsv_876) == 876);
static_assert(offsetof(T_kj_harih, link880) == 880);
static_assert(offsetof(T_kj_harih, rsv_884) == 884);
static_assert(offsetof(T_kj_harih, cutp) == 936);
static_assert(offsetof(T_kj_harih, harigaip) == 984);
static_assert(offsetof(T_kj_harih, rsv_1008) == 1008);
static_assert(offsetof(T_kj_harih, zaipos) == 1012);
static_assert(offsetof(T_kj_harih, enchoku) == 1016);
static_assert(offsetof(T_kj_harih, rsv_1018) == 1018);
static_assert(offsetof(T_kj_harih, glevel) == 1020);
static_assert(offsetof(T_kj_harih, gusmai) == 1036);
static_assert(offsetof(T_kj_harih, hoko) == 1052);
static_assert(offsetof(T_kj_harih, rsv_1054) == 1054);
static_assert(offsetof(T_kj_harih, flushcut) == 1062);
static_assert(offsetof(T_kj_harih, out_error) == 1066);
static_assert(offsetof(T_kj_harih, rsv_1068) == 1068);
static_assert(offsetof(T_kj_harih, encho) == 1084);
static_assert(offsetof(T_kj_harih, diacolmark) == 1100);
static_assert(offsetof(T_kj_harih, rsv_1104) == 1104);
static_assert(offsetof(T_kj_harih, boltido) == 1108);
static_assert(offsetof(T_kj_harih, rsv_1124) == 1124);
static_assert(offsetof(T_kj_harih, hunch) == 1128);
static_assert(offsetof(T_kj_harih, osametype) == 1144);
static_assert(offsetof(T_kj_harih, hozflg) == 1146);
static_assert(offsetof(T_kj_harih, yanep) == 1148);
static_assert(offsetof(T_kj_harih, jntpair) == 1164);
static_assert(offsetof(T_kj_harih, rsv_1180) == 1180);
static_assert(offsetof(T_kj_harih, aiban) == 1181);
static_assert(offsetof(T_kj_harih, dzahyo) == 1188);
static_assert(offsetof(T_kj_harih, uptpos) == 1260);
static_assert(offsetof(T_kj_harih, inpstlevel) == 1264);
static_assert(offsetof(T_kj_harih, SRC) == 1272);
static_assert(offsetof(T_kj_harih, partner2) == 1274);
static_assert(offsetof(T_kj_harih, iGARDER) == 1282);
static_assert(offsetof(T_kj_harih, rsv_1286) == 1286);
static_assert(offsetof(T_kj_harih, udflg) == 1292);
static_assert(offsetof(T_kj_harih, gsclr) == 1294);
static_assert(offsetof(T_kj_harih, nantorip) == 1298);
static_assert(offsetof(T_kj_harih, stlevel2) == 1300);
static_assert(offsetof(T_kj_harih, inpstlevel2) == 1308);
static_assert(offsetof(T_kj_harih, sttype2) == 1316);
static_assert(offsetof(T_kj_harih, nanset) == 1318);
static_assert(offsetof(T_kj_harih, xbuzaip) == 1320);
static_assert(offsetof(T_kj_harih, rsv_1324) == 1324);
static_assert(offsetof(T_kj_harih, gusplh) == 1328);
static_assert(offsetof(T_kj_harih, gusplhx) == 1360);
static_assert(offsetof(T_kj_harih, gsclrflg) == 1368);
static_assert(offsetof(T_kj_harih, dmymen) == 1372);
static_assert(offsetof(T_kj_harih, sekkaino) == 1374);
static_assert(offsetof(T_kj_harih, rsv_1376) == 1376);
static_assert(offsetof(T_kj_harih, inptenjo) == 1380);
static_assert(offsetof(T_kj_harih, diade) == 1388);
static_assert(offsetof(T_kj_harih, rsv_1420) == 1420);
static_assert(offsetof(T_kj_harih, ikeide) == 1436);
static_assert(offsetof(T_kj_harih, dadkokup) == 1444);
static_assert(offsetof(T_kj_harih, kokuopt) == 1456);
static_assert(offsetof(T_kj_harih, kataha) == 1458);
static_assert(offsetof(T_kj_harih, nosetori) == 1462);
static_assert(offsetof(T_kj_harih, nosekiri) == 1466);
static_assert(offsetof(T_kj_harih, tawase) == 1470);
static_assert(offsetof(T_kj_harih, kailevel) == 1472);
static_assert(offsetof(T_kj_harih, kailevellen) == 1504);
static_assert(offsetof(T_kj_harih, kobailevel) == 1520);
static_assert(offsetof(T_kj_harih, kobailevellen) == 1552);
static_assert(offsetof(T_kj_harih, kobaiPlevel) == 1568);
static_assert(offsetof(T_kj_harih, rsv_1600) == 1600);
static_assert(offsetof(T_kj_harih, cutp2) == 1648);
static_assert(offsetof(T_kj_harih, cutv2) == 1696);
static_assert(offsetof(T_kj_harih, rsv_1744) == 1744);
static_assert(offsetof(T_kj_harih, tenbaflg) == 1808);
static_assert(offsetof(T_kj_harih, dmyface) == 1810);
static_assert(offsetof(T_kj_harih, rsv_1818) == 1818);
static_assert(offsetof(T_kj_harih, hosokuflg) == 1868);
static_assert(offsetof(T_kj_harih, rsv_1870) == 1870);
static_assert(offsetof(T_kj_harih, ikeiDia) == 1882);
static_assert(offsetof(T_kj_harih, rsv_1886) == 1886);
static_assert(offsetof(T_kj_harih, ikeideD) == 1888);
static_assert(offsetof(T_kj_harih, jmarkp) == 1896);
static_assert(offsetof(T_kj_harih, seihinp) == 1908);
static_assert(offsetof(T_kj_harih, ohoko) == 1932);
static_assert(offsetof(T_kj_harih, rsv_1934) == 1934);
static_assert(offsetof(T_kj_harih, link1940) == 1940);
static_assert(offsetof(T_kj_harih, rsv_1948) == 1948);
static_assert(offsetof(T_kj_harih, endflg) == 2048);
static_assert(offsetof(T_kj_harih, rsv_2056) == 2056);
static_assert(offsetof(T_kj_harih, haritype) == 2060);
static_assert(offsetof(T_kj_harih, tugitype) == 2062);
static_assert(offsetof(T_kj_harih, dmylist) == 2066);
static_assert(offsetof(T_kj_harih, koku2) == 2068);
static_assert(offsetof(T_kj_harih, koku2p) == 2080);
static_assert(offsetof(T_kj_harih, hachup) == 2084);
static_assert(offsetof(T_kj_harih, link2108) == 2108);
static_assert(offsetof(T_kj_harih, link2116) == 2116);
static_assert(offsetof(T_kj_harih, scrtype) == 2120);
static_assert(offsetof(T_kj_harih, scrsize) == 2128);
static_assert(offsetof(T_kj_harih, pntp) == 2152);
static_assert(offsetof(T_kj_harih, rsv_2160) == 2160);
static_assert(offsetof(T_kj_harih, shiwake) == 2176);
static_assert(offsetof(T_kj_harih, sijic) == 2182);
static_assert(offsetof(T_kj_harih, sijip) == 2184);
static_assert(offsetof(T_kj_harih, storif) == 2188);
static_assert(offsetof(T_kj_harih, etorif) == 2204);
static_assert(offsetof(T_kj_harih, rsv_2220) == 2220);
static_assert(offsetof(T_kj_harih, diadtp) == 2232);
static_assert(offsetof(T_kj_harih, inpP) == 2248);
static_assert(offsetof(T_kj_harih, link2252) == 2252);
static_assert(offsetof(T_kj_harih, srcface) == 2264);
static_assert(offsetof(T_kj_harih, inptorif) == 2280);
static_assert(offsetof(T_kj_harih, rotang) == 2312);
static_assert(offsetof(T_kj_harih, inp2634) == 2320);
static_assert(offsetof(T_kj_harih, rsv_2332) == 2332);
static_assert(offsetof(T_kj_harih, StrongHari) == 2340);
static_assert(offsetof(T_kj_harih, rsv_2344) == 2344);
static_assert(offsetof(T_kj_harih, yousetsu) == 2352);
static_assert(offsetof(T_kj_harih, rsv_2364) == 2364);
static_assert(offsetof(T_kj_harih, zahmove) == 2368);
static_assert(offsetof(T_kj_harih, axisjnt) == 2440);
static_assert(offsetof(T_kj_harih, inp2608) == 2444);
static_assert(offsetof(T_kj_harih, hachup2) == 2452);
static_assert(offsetof(T_kj_harih, hachuc) == 2464);
static_assert(offsetof(T_kj_harih, nParaCrs) == 2470);
static_assert(offsetof(T_kj_harih, endgap) == 2472);
static_assert(offsetof(T_kj_harih, thrutype) == 2476);
static_assert(offsetof(T_kj_harih, kaisaki) == 2480);
static_assert(offsetof(T_kj_harih, rsv_2488) == 2488);
static_assert(offsetof(T_kj_harih, endopt) == 2496);
static_assert(offsetof(T_kj_harih, link2500) == 2500);
static_assert(offsetof(T_kj_harih, thrupse) == 2508);
static_assert(offsetof(T_kj_harih, inp2680) == 2512);
static_assert(offsetof(T_kj_harih, link2528) == 2528);
static_assert(offsetof(T_kj_harih, rsv_2532) == 2532);
static_assert(offsetof(T_kj_harih, scrset) == 2536);
static_assert(offsetof(T_kj_harih, rsv_2552) == 2552);
static_assert(offsetof(T_kj_harih, waka) == 2576);
static_assert(offsetof(T_kj_harih, oi) == 2585);
static_assert(offsetof(T_kj_harih, rsv_2594) == 2594);
static_assert(offsetof(T_kj_harih, link2600) == 2600);
static_assert(offsetof(T_kj_harih, rsv_2608) == 2608);
