// T_kj_comspec: the 4416-byte common settings record of input file 124
// (`kj_comspec`), one record per file, written by the common-spec editor.
// Most values are int16; lengths in tenths of a millimetre unless noted.
// Named here are the fields the code and the tests use; the rest is carried
// unchanged.
//
// The purlin and girt cleat (neko) settings come in families that the cleat
// record selects: other cleats (nk_*), the same with mdflg 1 (nk_md_*),
// pieces and cleats whose npflg ends in 2 (pc_*, a first and a second set),
// inner cleats (nk_uti), lip cleats (nk7*), each with a variant-1 copy (*_v1);
// the flat-plate cleats take their catalogue keys from the fp_key tables.
// Repeated groups share the layouts T_kj_comspec_NekoSet and
// T_kj_comspec_NekoSetV1. The common-spec lookup table addresses the record
// as 16-bit words (word()).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#pragma pack(push, 2)
struct T_kj_comspec_NekoSet {
    std::int16_t size[3];   // 0: angle size, three values (tenths)
    std::int16_t pllen;     // 6: cleat plate length (tenths)
    std::int16_t boltkind;  // 8: bolt kind
    std::int16_t pos;       // 10: bolt position (tenths)
    std::int16_t pitch;     // 12: bolt pitch (tenths)
    std::int16_t hasi;      // 14: end distance (tenths)
    std::int16_t heri;      // 16: edge distance (tenths)
};
#pragma pack(pop)

static_assert(sizeof(T_kj_comspec_NekoSet) == 18);
static_assert(offsetof(T_kj_comspec_NekoSet, size) == 0);
static_assert(offsetof(T_kj_comspec_NekoSet, pllen) == 6);
static_assert(offsetof(T_kj_comspec_NekoSet, boltkind) == 8);
static_assert(offsetof(T_kj_comspec_NekoSet, pos) == 10);
static_assert(offsetof(T_kj_comspec_NekoSet, pitch) == 12);
static_assert(offsetof(T_kj_comspec_NekoSet, hasi) == 14);
static_assert(offsetof(T_kj_comspec_NekoSet, heri) == 16);

#pragma pack(push, 2)
struct T_kj_comspec_NekoSetV1 {
    std::int16_t size[3];   // 0: angle size, three values (tenths)
    std::int16_t minwidth;  // 6: least cleat width (tenths)
    std::int16_t boltkind;  // 8: bolt kind
    std::int16_t pitch;     // 10: bolt pitch (tenths)
    std::int16_t hasi;      // 12: end distance (tenths)
    std::int16_t heri;      // 14: edge distance (tenths)
};
#pragma pack(pop)

static_assert(sizeof(T_kj_comspec_NekoSetV1) == 16);
static_assert(offsetof(T_kj_comspec_NekoSetV1, size) == 0);
static_assert(offsetof(T_kj_comspec_NekoSetV1, minwidth) == 6);
static_assert(offsetof(T_kj_comspec_NekoSetV1, boltkind) == 8);
static_assert(offsetof(T_kj_comspec_NekoSetV1, pitch) == 10);
static_assert(offsetof(T_kj_comspec_NekoSetV1, hasi) == 12);
static_assert(offsetof(T_kj_comspec_NekoSetV1, heri) == 14);

// A flange table of the plate step-up: 12 flange-thickness limits (mm) and
// the 12 plate thicknesses (tenths) that go with them.
#pragma pack(push, 2)
struct T_kj_comspec_PlTable {
    std::int16_t limit[12];  // 0: flange-thickness limits, mm
    std::int16_t plate[12];  // 24: plate thicknesses, tenths
};
#pragma pack(pop)
static_assert(sizeof(T_kj_comspec_PlTable) == 48);
static_assert(offsetof(T_kj_comspec_PlTable, limit) == 0);
static_assert(offsetof(T_kj_comspec_PlTable, plate) == 24);

#pragma pack(push, 4)
struct T_kj_comspec {
    std::uint8_t rsv_0[60];  // 0
    std::int16_t bskubun;               // 60: brace fitting class, handed out with the fitting sizes
    std::uint8_t rsv_62[26];  // 62
    std::int16_t beamkikaku;            // 88: default standard of a beam-list entry's beam grade
    std::int16_t ribkikc0;  // 90: rib standard character, general setting (see ribkikc())
    std::uint8_t rsv_92[2];  // 92
    std::int16_t braceribkik;  // 94: brace rib standard code (47: the brace list's own)
    std::uint8_t rsv_96[18];  // 96
    std::int16_t gaikikaku;            // 114: outer standard of panel zones ('1': looked up)
    std::uint8_t rsv_116[38];  // 116
    std::int16_t ribkikc1;  // 154: rib standard character for fixed ends (see ribkikc())
    std::uint8_t rsv_156[20];  // 156
    std::int16_t moyaclear;             // 176: girt cleat allowance (tenths), used when moyaclearflg is 1
    std::uint8_t rsv_178[52];  // 178
    std::int16_t nk_size[3];            // 230: cleat size of other cleats (tenths)
    std::int16_t slope_len;             // 236: slope correction length (tenths)
    std::int16_t nk_kind;               // 238: other cleats: bolt kind
    std::int16_t nk_pitch;              // 240: other cleats: bolt pitch (tenths)
    std::int16_t nk_hasi;               // 242: other cleats: end distance (tenths)
    std::int16_t nk_heri;               // 244: other cleats: edge distance (tenths)
    std::uint8_t rsv_246[16];  // 246
    std::int16_t clear;                 // 262: gap between the two bolt groups of a joint cleat (mm)
    std::uint8_t rsv_264[2];  // 264
    std::int16_t pc_size[3];            // 266: pieces and npflg-2 cleats, first set: angle size (tenths)
    std::uint8_t rsv_272[6];  // 272
    std::int16_t pc_pos;                // 278: first set: bolt position (tenths)
    std::int16_t nk_minwidth;           // 280: other cleats: least cleat width (tenths)
    std::uint8_t rsv_282[4];  // 282
    std::int16_t moyaclearflg;          // 286: 1: the girt cleat allowance applies
    std::uint8_t rsv_288[20];  // 288
    std::int16_t nk_reach;              // 308: cleat joint reach (mm)
    std::int16_t nk_reach_ridge;        // 310: cleat joint reach of a ridge cleat (mm)
    std::int16_t moyado;                // 312: 1: the purlin cleat allowance applies
    std::int16_t pl;                    // 314: purlin cleat allowance (tenths)
    std::int16_t marume;      // 316: brace length rounding step (mm, 0 none)
    std::uint8_t rsv_318[32];  // 318
    std::int16_t fp_sw;                 // 350: 1: flat-plate cleat layout, other cleats
    std::int16_t fp_sw_pc;              // 352: 1: flat-plate piece layout, side 0
    std::int16_t fp_key3[3][4];         // 354: flat-plate keys by bolt count (1, 2, more), four each
    std::int16_t fp_key2[2][4];         // 378: flat-plate keys of npflg-2 cleats, two variants
    std::uint8_t rsv_394[18];  // 394
    std::int16_t slvkjn;                // 412: `rec2.slvkjn`: sleeve standard (0 beam depth, 1 hole diameter, 2 Ferrun, 3 sleeve zone)
    std::uint8_t rsv_414[102];  // 414
    double webclr_wide3;                // 516: web clearance of kind 3 for widths at or above its limit, mm
    std::uint8_t rsv_524[4];  // 524
    std::int16_t splclear;        // 528: `splclear[0]`: default splice clearance, mm
    std::uint8_t rsv_530[2];  // 530
    std::int16_t gusclear;        // 532: `splclear[1]`: default gusset joint clearance, mm
    std::uint8_t rsv_534[4];  // 534
    std::int16_t bolt_shtb;    // 538: bolt extra length of SHTB grades (mm)
    std::int16_t Htoprib;               // 540: column-top rib kind of H columns (1, 2; else none)
    std::int16_t mabadiaoff;  // 542: diaphragm offset of H and cut-T studs
    std::uint8_t rsv_544[8];  // 544
    std::int16_t flg_g1[9];             // 552: flange gauge g1 by width class 100..400 (tenths)
    std::int16_t flg_b[3];              // 570: flange second dimension b of width classes 300, 350, 400 (mm)
    std::int16_t bolt_p[4];             // 576: bolt pitch by diameter class 16, 20, 22, 24 (mm)
    std::int16_t bolt_e[4];             // 584: edge distance by diameter class 16, 20, 22, 24 (mm)
    std::int16_t slvlevel;              // 592: sleeve level basis 0 to 3
    std::int16_t jntunit;      // 594: joint kind unit of completed beam joints
    std::int16_t jntdist;      // 596: default joint distance (mm)
    std::uint8_t rsv_598[2];  // 598
    double desnp_def;                   // 600: default start distance of a width haunch, mm
    std::uint8_t rsv_608[2];  // 608
    std::int16_t flg_g2[3];             // 610: flange second gauge g2 of width classes 300, 350, 400 (mm)
    std::uint8_t rsv_616[2];  // 616
    std::int16_t ang_g1[13];            // 618: angle gauge g1 by leg class 50..200 (tenths)
    std::int16_t ang_g2[5];             // 644: angle second gauge g2 of leg classes 125..200 (mm)
    std::uint8_t rsv_654[4];  // 654
    std::int16_t jntdistY;     // 658: default joint distance of beams along Y (mm; 0: jntdist)
    std::uint8_t rsv_660[6];  // 660
    std::int16_t gaugeflg;     // 666: 1: bolts of angle-section beams lie on their gauge line
    std::uint8_t rsv_668[14];  // 668
    std::int16_t bolt_f10t;    // 682: bolt extra length of F8T and F10T grades (mm)
    std::uint8_t rsv_684[6];  // 684
    std::int16_t pzcolmt;              // 690: panel zones take the upper column's plate data too
    std::uint8_t rsv_692[24];  // 692
    std::int16_t ep_step_tf;      // 716: step code of end-plate thickness tf
    std::int16_t plsizeup;        // 718: step code of end-plate thickness th (plate-thickness style)
    double ep_d;                  // 720: default depth d of an end plate, mm
    std::uint8_t rsv_728[16];  // 728
    double gus_kcl;               // 744: `rec4.hari[2]`: gusset plate-length clearance, mm
    double gusclr0a;              // 752: gusset type 0, thin steel: first clearance, mm
    std::uint8_t rsv_760[16];  // 760
    double webclr_wide0;                // 776: web clearance of kind 0 for widths at or above its limit, mm
    std::uint8_t rsv_784[18];  // 784
    std::int16_t kejo_def;  // 802: default end shape of a beam end
    std::uint8_t rsv_804[4];  // 804
    std::int16_t gplatu_def;  // 808: gable and connection plate thickness (tenths) when gplatu_mode is 0
    std::uint8_t rsv_810[4];  // 810
    std::int16_t dydeha;                // 814: `rec4.dydeha`: default diaphragm projection
    std::uint8_t rsv_816[4];  // 816
    std::int16_t dcutdef;               // 820: default double-cut value of a stud joint
    std::uint8_t rsv_822[30];  // 822
    std::int16_t plstep;          // 852: step code past every flange limit, normal table
    std::uint8_t rsv_854[2];  // 854
    double gusclr0b;              // 856: gusset type 0, thin steel: second clearance, mm
    std::int16_t harai_yoko;      // 864: default joint side of lateral beams (odd: +1); 2 and 3 force it for steel groups 7, 10, 13
    std::uint8_t rsv_866[28];  // 866
    std::int16_t pltclear;        // 894: default addition of an end plate height, mm
    std::uint8_t rsv_896[10];  // 896
    std::int16_t gplatu_mode;  // 906: gable plate thickness: 0 gplatu_def, 1 and 2 stepped up from the section (2 the next size up)
    std::uint8_t rsv_908[12];  // 908
    double hunchmin;              // 920: default minimum haunch length beyond the diaphragm projection, mm
    std::uint8_t rsv_928[20];  // 928
    std::int16_t ura[4][3];             // 948: backing strips 1 to 4: thickness (tenths), width (mm), notch flag
    std::int16_t urarib[2];  // 972: back-rib settings; [1] the distance (mm) within which two crossings count as one
    std::uint8_t rsv_976[96];  // 976
    std::int16_t harai_def[2];    // 1072: default joint (insertion) side of other beams: [0] Y-like, [1] X-like (hoko +-1)
                                  //       (odd: -1); 2 and 3 force it
    std::int16_t mabaosame[2];  // 1076: stud fitting defaults: [0] for paired or H-like sections, [1] for others
    std::uint8_t rsv_1080[4];  // 1080
    double gusclr1[2];            // 1084: gusset type 1, thin steel: the two clearances, mm
    double webclr_wide1;                // 1100: web clearance of kind 1 for widths at or above its limit, mm
    double gusclr23[2];           // 1108: gusset types 2 and 3, thin steel, mm
    double webclr_wide2;                // 1124: web clearance of kind 2 for widths at or above its limit, mm
    double gusclr4[2];            // 1132: gusset type 4, thin steel: the two clearances, mm
    double webclr_wide4;                // 1148: web clearance of kind 4 for widths at or above its limit, mm
    std::int16_t hunchset;        // 1156: 1 stores the haunch length on the beam
    std::uint8_t rsv_1158[6];  // 1158
    std::int16_t fp_key3_md[3][4];      // 1164: the same as fp_key3 for mdflg 1
    std::int16_t fp_key2_md[2][4];      // 1188: the same as fp_key2 for mdflg 1
    std::int16_t fp_sw_md;              // 1204: 1: flat-plate cleat layout, mdflg 1
    std::int16_t fp_sw_pc1;             // 1206: 1: flat-plate piece layout, side 1
    std::uint8_t rsv_1208[6];  // 1208
    std::int16_t buhtype_hari;          // 1214: match-number type of small beams
    std::int16_t buhtype_maba;          // 1216: match-number type of studs
    std::int16_t buhtype_doub;          // 1218: match-number type of girts
    std::int16_t buhtype_moya;          // 1220: match-number type of purlins
    std::int16_t buhtype_braceK;        // 1222: match-number type of wall braces
    std::int16_t buhtype_braceY;        // 1224: match-number type of floor braces
    std::int16_t heritype_beam;         // 1226: default gusset edge type of beams
    std::uint8_t rsv_1228[6];  // 1228
    std::int16_t pc_size2[3];           // 1234: pieces and npflg-2 cleats, second set: angle size (tenths)
    std::int16_t pc_second;             // 1240: pieces: default set choice (0 first, 1 second)
    std::uint8_t rsv_1242[2];  // 1242
    std::int16_t nk_halfpitch;          // 1244: 1: two bolt lines at half a pitch
    std::int16_t halfcut;               // 1246: default flange half-cut mode of columns
    std::int16_t heritype_colm;         // 1248: default gusset edge type of columns
    std::uint8_t rsv_1250[4];  // 1250
    std::int16_t gusclr_type[16];  // 1254: gusset clearances by clearance type, mm
    std::uint8_t rsv_1286[36];  // 1286
    std::int16_t brasetugo;             // 1322: which bracket takes the clearance of a central joint: 0 half each, 1 the end's, 2 the start's
    std::int16_t src_udde;              // 1324: SRC base: side offset of the concrete from the steel lines, mm
    std::int16_t src_lrde;              // 1326: SRC base: extension of the concrete beyond the steel ends, mm
    std::int16_t src_chamfer;           // 1328: SRC base: steps of the outline shorter than this are squared off, mm
    std::uint8_t rsv_1330[32];  // 1330
    std::int16_t dydeha_src;            // 1362: default diaphragm projection at an SRC column
    std::uint8_t rsv_1364[38];  // 1364
    std::int16_t plstep_src;      // 1402: step code past every flange limit, flgSRC 1
    std::uint8_t rsv_1404[4];  // 1404
    std::int16_t Htoprib_src;           // 1408: column-top rib kind of SRC H columns
    std::uint8_t rsv_1410[4];  // 1410
    std::int16_t mabadiaoff_src;  // 1414: diaphragm offset of H and cut-T studs, composite columns
    std::uint8_t rsv_1416[132];  // 1416
    std::int16_t mabakik;         // 1548: default standard code of the stud plate change
    std::int16_t pzset;                // 1550: panel-zone setting
    std::int16_t pzpair[2];            // 1552: paired panel-zone settings without a type-3 detail
    std::int16_t pzpair3[2];           // 1556: paired panel-zone settings with a type-3 detail
    std::uint8_t rsv_1560[10];  // 1560
    std::int16_t pc_pitch2;             // 1570: second set: bolt pitch (tenths)
    std::uint8_t rsv_1572[10];  // 1572
    std::int16_t halfcutflg;            // 1582: 1: the half-cut distance counts from the flange centre
    std::int16_t fixribkikoff;  // 1584: not 0: fixed beam ends take no rib standard from fixribkik
    std::uint8_t rsv_1586[4];  // 1586
    std::int16_t halfcutlen;            // 1590: half-cut distance (tenths)
    std::uint8_t rsv_1592[72];  // 1592
    std::int16_t kejo_nose_def;  // 1664: default end shape of a seated beam end
    std::int16_t heritype_beam2;        // 1666: default gusset edge type of flagged beam ends
    std::int16_t roofcut_shape;         // 1668: roof-cut plate shape (0 square, otherwise rhomb)
    std::int16_t nosekiri_def;  // 1670: default seated-end cut (tenths)
    std::int16_t fil_moya;              // 1672: filler thickness for purlin kinds 7 and 10 (tenths)
    std::uint8_t rsv_1674[4];  // 1674
    std::int16_t plsak;                 // 1678: plate setting of fillers
    std::int16_t fil37_a;               // 1680: first of the four sizes of filler types 3 and 7 (tenths)
    std::int16_t fil_lip;               // 1682: filler lip width, lip settings 1 and 5 (tenths)
    std::int16_t fil37_c;               // 1684: third size of filler types 3 and 7 (tenths)
    std::int16_t fil37_d;               // 1686: fourth size of filler types 3 and 7 (tenths)
    std::int16_t pc_pitch;              // 1688: first set: bolt pitch (tenths)
    std::int16_t lipsak;                // 1690: default lip setting
    std::uint8_t rsv_1692[12];  // 1692
    std::int16_t sdiatype;              // 1704: diaphragm type setting of columns
    std::uint8_t rsv_1706[2];  // 1706
    std::int16_t stlvspec;  // 1708: 1: a beam's top follows its deeper end section (larger-end rule)
    std::uint8_t rsv_1710[4];  // 1710
    std::int16_t namechk;               // 1714: 1: names must hold no lower-case letters
    std::uint8_t rsv_1716[2];  // 1716
    std::int16_t shigukikmode;          // 1718: mode of the panel-zone standard for stiffener pieces
    std::uint8_t rsv_1720[6];  // 1720
    std::int16_t dydeha_3;  // 1726: diaphragm projection of kind 3
    std::uint8_t rsv_1728[2];  // 1728
    std::int16_t ribstep;               // 1730: rib thickness step code, general kind
    std::int16_t ribmin;                // 1732: thinnest rib, general kind (tenths)
    std::uint8_t rsv_1734[26];  // 1734
    double three_len[3];                // 1760: three lengths, mm; the smallest is asked for
    std::uint8_t rsv_1784[4];  // 1784
    std::int16_t rec9_OKhari;           // 1788: `rec9.OKhari`: 1 makes a beam-list entry's inpOKhari its OK flag
    std::uint8_t rsv_1790[10];  // 1790
    std::int16_t ura5_t;                // 1800: backing strip 5: thickness (tenths)
    std::int16_t ura5_w;                // 1802: backing strip 5: width (mm)
    std::int16_t nk_md_size[3];         // 1804: other cleats with mdflg 1: angle size (tenths)
    std::int16_t nk_md_minwidth;        // 1810: mdflg 1: least cleat width (tenths)
    std::int16_t chuoutugi;             // 1812: `rec9.chuoutugi`: 1 the centre-joint clearance rule
    std::uint8_t rsv_1814[2];  // 1814
    std::int16_t nk_md_heri;            // 1816: mdflg 1: edge distance (tenths)
    std::int16_t inpHMhashi;            // 1818: 1: a column-list entry's member kind as entered
    std::uint8_t rsv_1820[62];  // 1820
    std::int16_t pladd[2];        // 1882: plate additions of step codes 5 to 8 (tenths): flgSRC 0, not 0
    std::int16_t bboxkeijo;  // 1886: 0: built-up box columns carry no taper
    std::uint8_t rsv_1888[102];  // 1888
    std::int16_t nk_pllen1;             // 1990: longest cleat plate of one-bolt rows (mm)
    std::int16_t nk_pllen2;             // 1992: longest cleat plate of two-bolt rows (mm)
    std::int16_t webwidth[5];           // 1994: web-width limit per web clearance kind, mm
    double webclr_narrow[5];            // 2004: web clearance per kind for widths below the limit, mm
    std::int16_t nerai5;  // 2044: 1: an aim type 0 of a beam end is read as 5
    std::int16_t pc_pos2;               // 2046: second set: bolt position (tenths)
    std::int16_t nk_md_kind;            // 2048: other cleats with mdflg 1: bolt kind
    std::int16_t pc_kind;               // 2050: first set: bolt kind
    std::int16_t pc_kind2;              // 2052: second set: bolt kind
    std::int16_t nk_md_pitch;           // 2054: mdflg 1: bolt pitch (tenths)
    std::int16_t nk_md_hasi;            // 2056: mdflg 1: end distance (tenths)
    std::int16_t pc_hasi;               // 2058: first set: end distance (tenths)
    std::int16_t pc_hasi2;              // 2060: second set: end distance (tenths)
    std::int16_t pc_heri;               // 2062: first set: edge distance (tenths)
    std::int16_t pc_heri2;              // 2064: second set: edge distance (tenths)
    std::int16_t uraate_skip;           // 2066: 1: backing strips are not counted
    std::uint8_t rsv_2068[134];  // 2068
    std::int16_t siboritype;            // 2202: column taper setting; 2 takes the column standard from the upper column
    std::uint8_t rsv_2204[12];  // 2204
    std::int16_t cspec;         // 2216: bolt weight of a length the weight master lacks: 1 next longer, 0 none, other computed
    std::uint8_t rsv_2218[22];  // 2218
    std::int16_t ribstep1;              // 2240: rib thickness step code, kind 1
    std::int16_t ribmin1;               // 2242: thinnest rib, kind 1 (tenths)
    std::uint8_t rsv_2244[20];  // 2244
    std::int16_t bhkakou3;              // 2264: `rec12.bhkakou[3]`, panel-zone plate output option (1, 2)
    std::uint8_t rsv_2266[82];  // 2266
    std::int16_t sizetext;              // 2348: size-text option of section texts
    std::uint8_t rsv_2350[12];  // 2350
    std::int16_t siteweld;        // 2362: site-weld check switch of beam gussets on columns
    std::uint8_t rsv_2364[42];  // 2364
    std::int16_t ribmax;                // 2406: thickest plate of rib step code 3, general kind (tenths)
    std::int16_t ribsw;                 // 2408: rib step switch, general kind (2: two sizes down)
    std::int16_t ribmax1;               // 2410: thickest plate of rib step code 3, kind 1 (tenths)
    std::int16_t ribsw1;                // 2412: rib step switch, kind 1
    std::uint8_t rsv_2414[2];  // 2414
    T_kj_comspec_NekoSetV1 nk_v1[2];    // 2416: other cleats of variant 1, mdflg 0 and 1
    T_kj_comspec_NekoSet pc_v1[2];      // 2448: pieces and npflg-2 cleats of variant 1, first and second set
    std::int16_t nk_uti_second;         // 2484: inner cleats: default set choice
    T_kj_comspec_NekoSet nk_uti[2][2];  // 2486: inner cleats by variant (0, 1) and set (first, second)
    std::uint8_t rsv_2558[2];  // 2558
    std::int16_t pzsizeup;             // 2560: panel-zone plate size-up mode (2 is passed as 3)
    std::uint8_t rsv_2562[2];  // 2562
    std::int16_t nk_end_allow;          // 2564: cleat end allowance (mm)
    std::int16_t nk_end_allow2;         // 2566: cleat end allowance of the other hand (mm)
    std::uint8_t rsv_2568[8];  // 2568
    std::int16_t kasane_w;              // 2576: overlap width of a brace plate on a flange (mm); also the cut-point shift of some brace ends
    std::uint8_t rsv_2578[2];  // 2578
    std::int16_t pladd_bot[2];    // 2580: the same with flgBOT (tenths)
    std::uint8_t rsv_2584[2];  // 2584
    std::int16_t fp_sw_v1;              // 2586: fp_sw for variant 1
    std::int16_t fp_sw_pc_v1;           // 2588: fp_sw_pc for variant 1
    std::int16_t fp_sw_md_v1;           // 2590: fp_sw_md for variant 1
    std::int16_t fp_sw_pc1_v1;          // 2592: fp_sw_pc1 for variant 1
    std::uint8_t rsv_2594[6];  // 2594
    std::int16_t ang_gauge_sw;  // 2600: 1 shifts the bolts of angle studs by the leg gauges
    std::uint8_t rsv_2602[44];  // 2602
    std::int16_t guslimit[5];     // 2646: thick-steel limits per gusset type (x 10 to compare)
    double gusclr_thick[8];       // 2656: gusset clearances for thick steel, mm: types 0 and 1 two each, 2 and 3 one, 4 two
    std::uint8_t rsv_2720[26];  // 2720
    std::int16_t dydeha_beam;  // 2746: diaphragm projection of kind 4 (diaphragms on beams)
    std::uint8_t rsv_2748[2];  // 2748
    std::int16_t bolt_f10t_spl;         // 2750: bolt_f10t of splices (mm)
    std::int16_t bolt_shtb_spl;         // 2752: bolt_shtb of splices (mm)
    std::int16_t bolt_other_spl;        // 2754: bolt extra length of other grades at splices (mm)
    T_kj_comspec_PlTable pltab[2];  // 2756: flange limits (mm) and plate thicknesses (tenths): normal, flgSRC 1
    std::uint8_t rsv_2852[8];  // 2852
    std::int16_t gap22_keep;            // 2860: 1: weld application 22 keeps its gap without the shrinkage
    std::uint8_t rsv_2862[2];  // 2862
    std::int16_t eprecv[3];       // 2864: values of the end-plate record (second, first, third)
    std::int16_t list_anykind;          // 2870: beam and brace list searches: 1 adds a pass over every kind
    std::uint8_t rsv_2872[20];  // 2872
    std::int16_t bolt_12g;              // 2892: bolt extra length of 12GSHTB grades (mm)
    std::int16_t bolt_12g_spl;          // 2894: bolt_12g of splices (mm)
    std::uint8_t rsv_2896[158];  // 2896
    std::int16_t ferrun_ikei;           // 3054: switch of the special joint method for columns of different sizes (0 off)
    std::int16_t lipp_a;                // 3056: lip piece size a; with lipp_b and lipp_t4 the sizes of filler type 4 (tenths)
    std::int16_t lipp_b;                // 3058: lip piece size b (tenths)
    std::int16_t lipp_t4;               // 3060: lip thickness of filler type 4 (tenths)
    std::int16_t lipp_c;                // 3062: filler plate width (mm)
    std::int16_t lip5;                  // 3064: lip value of filler type 5 (tenths)
    std::uint8_t rsv_3066[2];  // 3066
    std::int16_t lipp_d;                // 3068: filler width (tenths)
    std::int16_t lipp_w;                // 3070: second filler width (tenths)
    std::int16_t lipp_e;                // 3072: lip allowance (tenths)
    std::uint8_t rsv_3074[14];  // 3074
    std::int16_t lip6;                  // 3088: lip value of filler type 6 (tenths)
    std::uint8_t rsv_3090[10];  // 3090
    std::int16_t area_len[3];           // 3100: attachment zone depth, -, brace connection area (tenths)
    std::uint8_t rsv_3106[14];  // 3106
    std::int16_t ribstep2;              // 3120: rib thickness step code, kind 2
    std::int16_t ribmin2;               // 3122: thinnest rib, kind 2 (tenths)
    std::int16_t ribmax2;               // 3124: thickest plate of rib step code 3, kind 2 (tenths)
    std::int16_t ribsw2;                // 3126: rib step switch, kind 2
    std::uint8_t rsv_3128[4];  // 3128
    std::int16_t ura6_t;                // 3132: backing strip 6: thickness (tenths)
    std::int16_t ura6_w;                // 3134: backing strip 6: width (mm)
    std::uint8_t rsv_3136[42];  // 3136
    std::int16_t buhtype_braceH;        // 3178: match-number type of knee braces
    std::uint8_t rsv_3180[2];  // 3180
    std::int16_t dydeha_maba;           // 3182: default diaphragm projection of stud columns
    std::uint8_t rsv_3184[32];  // 3184
    std::int16_t diakjn;                // 3216: column size threshold of the diaphragm rules (mm)
    std::int16_t diakjnmode;            // 3218: the size compared for H columns (0, 2, other)
    std::uint8_t rsv_3220[20];  // 3220
    std::int16_t sdiatypeL;             // 3240: diaphragm type setting of large columns
    std::uint8_t rsv_3242[4];  // 3242
    std::int16_t pladd_ijo[2];    // 3246: plate additions with ijomim: flgBOT no, yes (flgSRC 0)
    T_kj_comspec_PlTable pltab_ijo;  // 3250: the flange table with ijomim
    std::int16_t plstep_ijo;      // 3298: step code past every flange limit, ijomim
    std::int16_t SRCdiakjn;             // 3300: diakjn of SRC columns
    std::int16_t SRCdiakjnmode;         // 3302: diakjnmode of SRC columns
    std::uint8_t rsv_3304[16];  // 3304
    std::int16_t pladd_ijo_src[2];  // 3320: plate additions with ijomim, flgSRC not 0: flgBOT no, yes
    T_kj_comspec_PlTable pltab_ijo_src;  // 3324: the flange table with ijomim and flgSRC 1
    std::int16_t plstep_ijo_src;  // 3372: step code past every flange limit, ijomim and flgSRC 1
    std::uint8_t rsv_3374[30];  // 3374
    std::int16_t nohojyo;               // 3404: 1 or more: no auxiliary columns
    std::uint8_t rsv_3406[2];  // 3406
    std::int16_t paintno;               // 3408: default painting number of columns
    std::uint8_t thruofs_b[8];    // 3410: double, offset of a plate through a section, mm (2-byte aligned: thruofs())
    std::uint8_t rsv_3418[18];  // 3418
    std::int16_t slv_ready_chk;         // 3436: switch read by the ready-made sleeve check; in-process adjustments clear it
    std::uint8_t rsv_3438[76];  // 3438
    std::int16_t hojyo;                 // 3514: default auxiliary-column setting
    std::uint8_t rsv_3516[2];  // 3516
    std::int16_t scrset_def[4];  // 3518: four default end settings of beams
    std::uint8_t rsv_3526[6];  // 3526
    std::int16_t fln9_sw;               // 3532: turns brace end code 9 into an on-flange code (kinds 1, 2)
    std::int16_t fln9_sw2;              // 3534: the same for the other kinds
    std::int16_t webclr_sw[5];          // 3536: web clearance by thickness switch per kind (0: by width)
    std::int16_t webclr_step[5][3];     // 3546: three thickness steps per web clearance kind (tenths)
    double webclr_stepv[5][4];          // 3576: four clearances by thickness step per kind, mm
    std::uint8_t rsv_3736[8];  // 3736
    double pl_alw;                // 3744: size tolerance of plates with fractional sizes
    std::uint8_t rsv_3752[16];  // 3752
    std::int16_t nk7_second;            // 3768: lip cleats: default set choice
    T_kj_comspec_NekoSet nk7;           // 3770: lip cleats (nkfil 7, nLipps 6), first set
    std::int16_t nk7_uti_second;        // 3788: inner lip cleats: default set choice
    T_kj_comspec_NekoSet nk7_uti;       // 3790: inner and npflg-2 lip cleats, first set
    std::uint8_t rsv_3808[6];  // 3808
    std::int16_t mabaharai[3];  // 3814: stud end treatment defaults: [0] 1 applies it, [1] value - 1, [2] first value
    std::uint8_t rsv_3820[38];  // 3820
    T_kj_comspec_NekoSet nk7_2;         // 3858: lip cleats, second set
    T_kj_comspec_NekoSet nk7_uti2;      // 3876: inner and npflg-2 lip cleats, second set
    std::uint8_t rsv_3894[2];  // 3894
    std::int16_t fp_key3_v1[3][4];      // 3896: fp_key3 for variant 1
    std::int16_t fp_key2_v1[2][4];      // 3920: fp_key2 for variant 1
    std::int16_t fp_key3_md_v1[3][4];   // 3936: fp_key3_md for variant 1
    std::int16_t fp_key2_md_v1[2][4];   // 3960: fp_key2_md for variant 1
    std::int16_t nk_kind_own[4];        // 3976: other cleats: bolt kind by i = variant 1 + 2 mdflg 1, used when nk_kind_sw[i] is 1
    std::int16_t nk_kind_sw[4];         // 3984: other cleats: 1 takes nk_kind_own[i]
    std::int16_t nk_thick[2];           // 3992: plate cleat thickness, variant 0 and 1 (tenths)
    std::int16_t nk_md_thick[2];        // 3996: the same, mdflg 1
    std::int16_t uti_kind_own[4];       // 4000: inner cleats: bolt kind by variant 0, 1, then the second set
    std::int16_t fp_sw11;               // 4008: fp_sw of end code 11
    std::int16_t uti_kind_sw;           // 4010: inner cleats: 1 takes uti_kind_own
    std::uint8_t rsv_4012[2];  // 4012
    std::int16_t nk_uti_thick[2];       // 4014: the same, inner cleats
    std::int16_t pc_kind_own[4];        // 4018: pieces and npflg-2 cleats: bolt kind by variant and set
    std::int16_t pc_kind_sw[4];         // 4026: pieces and npflg-2 cleats: 1 takes pc_kind_own
    std::int16_t pc_thick[2];           // 4034: piece plate thickness, side 0, variant 0 and 1 (tenths)
    std::int16_t pc_thick1[2];          // 4038: the same, side 1
    std::int16_t fp_key_ps[2][4];       // 4042: flat-plate keys of psL2flg 1, variants 0 and 1
    std::int16_t fp_key_ps_md[4][4];    // 4058: the same for mdflg 1, four sets
    std::uint8_t rsv_4090[2];  // 4090
    std::int16_t fp_sw11_v1;            // 4092: fp_sw11 for variant 1
    std::uint8_t rsv_4094[322];  // 4094

    // The record read as 16-bit words, as the common-spec lookup table
    // addresses it: word i is bytes 2i and 2i + 1; 0 outside the record.
    int word(int i) const noexcept
    {
        if (i < 0 || static_cast<std::size_t>(i) >= sizeof(T_kj_comspec) / 2) return 0;
        std::int16_t v;
        std::memcpy(&v, reinterpret_cast<const unsigned char*>(this) + 2 * static_cast<std::size_t>(i), 2);
        return v;
    }
    // The through-plate offset, read and written by value (it is not aligned).
    double thruofs() const noexcept
    {
        double v;
        std::memcpy(&v, thruofs_b, sizeof v);
        return v;
    }
    void set_thruofs(double v) noexcept { std::memcpy(thruofs_b, &v, sizeof v); }
    // The same bytes read as the cleat pair clearances (int16, whole mm): 3412
    // `pairclear` of other cleats, 3414 of cleats whose npflg ends in 2.
    int pairclear() const noexcept { return word(3412 / 2); }
    int pairclear_pc() const noexcept { return word(3414 / 2); }
    void set_word(int i, std::int16_t v) noexcept
    {
        if (i < 0 || static_cast<std::size_t>(i) >= sizeof(T_kj_comspec) / 2) return;
        std::memcpy(reinterpret_cast<unsigned char*>(this) + 2 * static_cast<std::size_t>(i), &v, 2);
    }
    // 1548 read by the panel zones: the standard source of a zone of type 1 ('1', '.' or '-').
    std::int16_t pzkikaku_src() const noexcept { return mabakik; }
    // 1556 + 2 * k read by the rib rule: the fixed-end rib standard for even (0) and odd (1) face codes,
    // the same bytes as pzpair3.
    std::int16_t fixribkik(int k) const noexcept { return k == 0 || k == 1 ? pzpair3[k] : 0; }
    // The same bytes read as the cleat pair clearances (int16, whole mm): 3412
    // `pairclear` of other cleats, 3414 of cleats whose npflg ends in 2.
    // 1668 read by the beam pre-generation: the base of the seated-end code of input kind 1.
    std::int16_t nosetori_base() const noexcept { return roofcut_shape; }
    // 920 read by the bracket and haunch rules: the default level offset yoc of a beam end, the same double as hunchmin.
    double yoc_def() const noexcept { return hunchmin; }
    // 1556 + 2 * k read by the rib rule: the fixed-end rib standard for even (0) and odd (1) face codes,
    // the same bytes as pzpair3.
    // The rib standard characters: [0] the general setting, [1] that of fixed ends.
    std::int16_t ribkikc(int k) const noexcept { return k == 0 ? ribkikc0 : k == 1 ? ribkikc1 : 0; }
    // 972 read by the column half cut: 0 gives every column the half-cut joint code 11 (urarib[0]).
    std::int16_t halfcutjnt() const noexcept { return urarib[0]; }
};
#pragma pack(pop)

static_assert(sizeof(T_kj_comspec) == 4416);
static_assert(offsetof(T_kj_comspec, rsv_0) == 0);
static_assert(offsetof(T_kj_comspec, bskubun) == 60);
static_assert(offsetof(T_kj_comspec, rsv_62) == 62);
static_assert(offsetof(T_kj_comspec, beamkikaku) == 88);
static_assert(offsetof(T_kj_comspec, ribkikc0) == 90);
static_assert(offsetof(T_kj_comspec, rsv_92) == 92);
static_assert(offsetof(T_kj_comspec, braceribkik) == 94);
static_assert(offsetof(T_kj_comspec, rsv_96) == 96);
static_assert(offsetof(T_kj_comspec, gaikikaku) == 114);
static_assert(offsetof(T_kj_comspec, rsv_116) == 116);
static_assert(offsetof(T_kj_comspec, ribkikc1) == 154);
static_assert(offsetof(T_kj_comspec, rsv_156) == 156);
static_assert(offsetof(T_kj_comspec, moyaclear) == 176);
static_assert(offsetof(T_kj_comspec, rsv_178) == 178);
static_assert(offsetof(T_kj_comspec, nk_size) == 230);
static_assert(offsetof(T_kj_comspec, slope_len) == 236);
static_assert(offsetof(T_kj_comspec, nk_kind) == 238);
static_assert(offsetof(T_kj_comspec, nk_pitch) == 240);
static_assert(offsetof(T_kj_comspec, nk_hasi) == 242);
static_assert(offsetof(T_kj_comspec, nk_heri) == 244);
static_assert(offsetof(T_kj_comspec, rsv_246) == 246);
static_assert(offsetof(T_kj_comspec, clear) == 262);
static_assert(offsetof(T_kj_comspec, rsv_264) == 264);
static_assert(offsetof(T_kj_comspec, pc_size) == 266);
static_assert(offsetof(T_kj_comspec, rsv_272) == 272);
static_assert(offsetof(T_kj_comspec, pc_pos) == 278);
static_assert(offsetof(T_kj_comspec, nk_minwidth) == 280);
static_assert(offsetof(T_kj_comspec, rsv_282) == 282);
static_assert(offsetof(T_kj_comspec, moyaclearflg) == 286);
static_assert(offsetof(T_kj_comspec, rsv_288) == 288);
static_assert(offsetof(T_kj_comspec, nk_reach) == 308);
static_assert(offsetof(T_kj_comspec, nk_reach_ridge) == 310);
static_assert(offsetof(T_kj_comspec, moyado) == 312);
static_assert(offsetof(T_kj_comspec, pl) == 314);
static_assert(offsetof(T_kj_comspec, marume) == 316);
static_assert(offsetof(T_kj_comspec, rsv_318) == 318);
static_assert(offsetof(T_kj_comspec, fp_sw) == 350);
static_assert(offsetof(T_kj_comspec, fp_sw_pc) == 352);
static_assert(offsetof(T_kj_comspec, fp_key3) == 354);
static_assert(offsetof(T_kj_comspec, fp_key2) == 378);
static_assert(offsetof(T_kj_comspec, rsv_394) == 394);
static_assert(offsetof(T_kj_comspec, slvkjn) == 412);
static_assert(offsetof(T_kj_comspec, rsv_414) == 414);
static_assert(offsetof(T_kj_comspec, webclr_wide3) == 516);
static_assert(offsetof(T_kj_comspec, rsv_524) == 524);
static_assert(offsetof(T_kj_comspec, splclear) == 528);
static_assert(offsetof(T_kj_comspec, rsv_530) == 530);
static_assert(offsetof(T_kj_comspec, gusclear) == 532);
static_assert(offsetof(T_kj_comspec, rsv_534) == 534);
static_assert(offsetof(T_kj_comspec, bolt_shtb) == 538);
static_assert(offsetof(T_kj_comspec, Htoprib) == 540);
static_assert(offsetof(T_kj_comspec, mabadiaoff) == 542);
static_assert(offsetof(T_kj_comspec, rsv_544) == 544);
static_assert(offsetof(T_kj_comspec, flg_g1) == 552);
static_assert(offsetof(T_kj_comspec, flg_b) == 570);
static_assert(offsetof(T_kj_comspec, bolt_p) == 576);
static_assert(offsetof(T_kj_comspec, bolt_e) == 584);
static_assert(offsetof(T_kj_comspec, slvlevel) == 592);
static_assert(offsetof(T_kj_comspec, jntunit) == 594);
static_assert(offsetof(T_kj_comspec, jntdist) == 596);
static_assert(offsetof(T_kj_comspec, rsv_598) == 598);
static_assert(offsetof(T_kj_comspec, desnp_def) == 600);
static_assert(offsetof(T_kj_comspec, rsv_608) == 608);
static_assert(offsetof(T_kj_comspec, flg_g2) == 610);
static_assert(offsetof(T_kj_comspec, rsv_616) == 616);
static_assert(offsetof(T_kj_comspec, ang_g1) == 618);
static_assert(offsetof(T_kj_comspec, ang_g2) == 644);
static_assert(offsetof(T_kj_comspec, rsv_654) == 654);
static_assert(offsetof(T_kj_comspec, jntdistY) == 658);
static_assert(offsetof(T_kj_comspec, rsv_660) == 660);
static_assert(offsetof(T_kj_comspec, gaugeflg) == 666);
static_assert(offsetof(T_kj_comspec, rsv_668) == 668);
static_assert(offsetof(T_kj_comspec, bolt_f10t) == 682);
static_assert(offsetof(T_kj_comspec, rsv_684) == 684);
static_assert(offsetof(T_kj_comspec, pzcolmt) == 690);
static_assert(offsetof(T_kj_comspec, rsv_692) == 692);
static_assert(offsetof(T_kj_comspec, ep_step_tf) == 716);
static_assert(offsetof(T_kj_comspec, plsizeup) == 718);
static_assert(offsetof(T_kj_comspec, ep_d) == 720);
static_assert(offsetof(T_kj_comspec, rsv_728) == 728);
static_assert(offsetof(T_kj_comspec, gus_kcl) == 744);
static_assert(offsetof(T_kj_comspec, gusclr0a) == 752);
static_assert(offsetof(T_kj_comspec, rsv_760) == 760);
static_assert(offsetof(T_kj_comspec, webclr_wide0) == 776);
static_assert(offsetof(T_kj_comspec, rsv_784) == 784);
static_assert(offsetof(T_kj_comspec, kejo_def) == 802);
static_assert(offsetof(T_kj_comspec, rsv_804) == 804);
static_assert(offsetof(T_kj_comspec, gplatu_def) == 808);
static_assert(offsetof(T_kj_comspec, rsv_810) == 810);
static_assert(offsetof(T_kj_comspec, dydeha) == 814);
static_assert(offsetof(T_kj_comspec, rsv_816) == 816);
static_assert(offsetof(T_kj_comspec, dcutdef) == 820);
static_assert(offsetof(T_kj_comspec, rsv_822) == 822);
static_assert(offsetof(T_kj_comspec, plstep) == 852);
static_assert(offsetof(T_kj_comspec, rsv_854) == 854);
static_assert(offsetof(T_kj_comspec, gusclr0b) == 856);
static_assert(offsetof(T_kj_comspec, harai_yoko) == 864);
static_assert(offsetof(T_kj_comspec, rsv_866) == 866);
static_assert(offsetof(T_kj_comspec, pltclear) == 894);
static_assert(offsetof(T_kj_comspec, rsv_896) == 896);
static_assert(offsetof(T_kj_comspec, gplatu_mode) == 906);
static_assert(offsetof(T_kj_comspec, rsv_908) == 908);
static_assert(offsetof(T_kj_comspec, hunchmin) == 920);
static_assert(offsetof(T_kj_comspec, rsv_928) == 928);
static_assert(offsetof(T_kj_comspec, ura) == 948);
static_assert(offsetof(T_kj_comspec, urarib) == 972);
static_assert(offsetof(T_kj_comspec, rsv_976) == 976);
static_assert(offsetof(T_kj_comspec, harai_def) == 1072);
static_assert(offsetof(T_kj_comspec, mabaosame) == 1076);
static_assert(offsetof(T_kj_comspec, rsv_1080) == 1080);
static_assert(offsetof(T_kj_comspec, gusclr1) == 1084);
static_assert(offsetof(T_kj_comspec, webclr_wide1) == 1100);
static_assert(offsetof(T_kj_comspec, gusclr23) == 1108);
static_assert(offsetof(T_kj_comspec, webclr_wide2) == 1124);
static_assert(offsetof(T_kj_comspec, gusclr4) == 1132);
static_assert(offsetof(T_kj_comspec, webclr_wide4) == 1148);
static_assert(offsetof(T_kj_comspec, hunchset) == 1156);
static_assert(offsetof(T_kj_comspec, rsv_1158) == 1158);
static_assert(offsetof(T_kj_comspec, fp_key3_md) == 1164);
static_assert(offsetof(T_kj_comspec, fp_key2_md) == 1188);
static_assert(offsetof(T_kj_comspec, fp_sw_md) == 1204);
static_assert(offsetof(T_kj_comspec, fp_sw_pc1) == 1206);
static_assert(offsetof(T_kj_comspec, rsv_1208) == 1208);
static_assert(offsetof(T_kj_comspec, buhtype_hari) == 1214);
static_assert(offsetof(T_kj_comspec, buhtype_maba) == 1216);
static_assert(offsetof(T_kj_comspec, buhtype_doub) == 1218);
static_assert(offsetof(T_kj_comspec, buhtype_moya) == 1220);
static_assert(offsetof(T_kj_comspec, buhtype_braceK) == 1222);
static_assert(offsetof(T_kj_comspec, buhtype_braceY) == 1224);
static_assert(offsetof(T_kj_comspec, heritype_beam) == 1226);
static_assert(offsetof(T_kj_comspec, rsv_1228) == 1228);
static_assert(offsetof(T_kj_comspec, pc_size2) == 1234);
static_assert(offsetof(T_kj_comspec, pc_second) == 1240);
static_assert(offsetof(T_kj_comspec, rsv_1242) == 1242);
static_assert(offsetof(T_kj_comspec, nk_halfpitch) == 1244);
static_assert(offsetof(T_kj_comspec, halfcut) == 1246);
static_assert(offsetof(T_kj_comspec, heritype_colm) == 1248);
static_assert(offsetof(T_kj_comspec, rsv_1250) == 1250);
static_assert(offsetof(T_kj_comspec, gusclr_type) == 1254);
static_assert(offsetof(T_kj_comspec, rsv_1286) == 1286);
static_assert(offsetof(T_kj_comspec, brasetugo) == 1322);
static_assert(offsetof(T_kj_comspec, src_udde) == 1324);
static_assert(offsetof(T_kj_comspec, src_lrde) == 1326);
static_assert(offsetof(T_kj_comspec, src_chamfer) == 1328);
static_assert(offsetof(T_kj_comspec, rsv_1330) == 1330);
static_assert(offsetof(T_kj_comspec, dydeha_src) == 1362);
static_assert(offsetof(T_kj_comspec, rsv_1364) == 1364);
static_assert(offsetof(T_kj_comspec, plstep_src) == 1402);
static_assert(offsetof(T_kj_comspec, rsv_1404) == 1404);
static_assert(offsetof(T_kj_comspec, Htoprib_src) == 1408);
static_assert(offsetof(T_kj_comspec, rsv_1410) == 1410);
static_assert(offsetof(T_kj_comspec, mabadiaoff_src) == 1414);
static_assert(offsetof(T_kj_comspec, rsv_1416) == 1416);
static_assert(offsetof(T_kj_comspec, mabakik) == 1548);
static_assert(offsetof(T_kj_comspec, pzset) == 1550);
static_assert(offsetof(T_kj_comspec, pzpair) == 1552);
static_assert(offsetof(T_kj_comspec, pzpair3) == 1556);
static_assert(offsetof(T_kj_comspec, rsv_1560) == 1560);
static_assert(offsetof(T_kj_comspec, pc_pitch2) == 1570);
static_assert(offsetof(T_kj_comspec, rsv_1572) == 1572);
static_assert(offsetof(T_kj_comspec, halfcutflg) == 1582);
static_assert(offsetof(T_kj_comspec, fixribkikoff) == 1584);
static_assert(offsetof(T_kj_comspec, rsv_1586) == 1586);
static_assert(offsetof(T_kj_comspec, halfcutlen) == 1590);
static_assert(offsetof(T_kj_comspec, rsv_1592) == 1592);
static_assert(offsetof(T_kj_comspec, kejo_nose_def) == 1664);
static_assert(offsetof(T_kj_comspec, heritype_beam2) == 1666);
static_assert(offsetof(T_kj_comspec, roofcut_shape) == 1668);
static_assert(offsetof(T_kj_comspec, nosekiri_def) == 1670);
static_assert(offsetof(T_kj_comspec, fil_moya) == 1672);
static_assert(offsetof(T_kj_comspec, rsv_1674) == 1674);
static_assert(offsetof(T_kj_comspec, plsak) == 1678);
static_assert(offsetof(T_kj_comspec, fil37_a) == 1680);
static_assert(offsetof(T_kj_comspec, fil_lip) == 1682);
static_assert(offsetof(T_kj_comspec, fil37_c) == 1684);
static_assert(offsetof(T_kj_comspec, fil37_d) == 1686);
static_assert(offsetof(T_kj_comspec, pc_pitch) == 1688);
static_assert(offsetof(T_kj_comspec, lipsak) == 1690);
static_assert(offsetof(T_kj_comspec, rsv_1692) == 1692);
static_assert(offsetof(T_kj_comspec, sdiatype) == 1704);
static_assert(offsetof(T_kj_comspec, rsv_1706) == 1706);
static_assert(offsetof(T_kj_comspec, stlvspec) == 1708);
static_assert(offsetof(T_kj_comspec, rsv_1710) == 1710);
static_assert(offsetof(T_kj_comspec, namechk) == 1714);
static_assert(offsetof(T_kj_comspec, rsv_1716) == 1716);
static_assert(offsetof(T_kj_comspec, shigukikmode) == 1718);
static_assert(offsetof(T_kj_comspec, rsv_1720) == 1720);
static_assert(offsetof(T_kj_comspec, dydeha_3) == 1726);
static_assert(offsetof(T_kj_comspec, rsv_1728) == 1728);
static_assert(offsetof(T_kj_comspec, ribstep) == 1730);
static_assert(offsetof(T_kj_comspec, ribmin) == 1732);
static_assert(offsetof(T_kj_comspec, rsv_1734) == 1734);
static_assert(offsetof(T_kj_comspec, three_len) == 1760);
static_assert(offsetof(T_kj_comspec, rsv_1784) == 1784);
static_assert(offsetof(T_kj_comspec, rec9_OKhari) == 1788);
static_assert(offsetof(T_kj_comspec, rsv_1790) == 1790);
static_assert(offsetof(T_kj_comspec, ura5_t) == 1800);
static_assert(offsetof(T_kj_comspec, ura5_w) == 1802);
static_assert(offsetof(T_kj_comspec, nk_md_size) == 1804);
static_assert(offsetof(T_kj_comspec, nk_md_minwidth) == 1810);
static_assert(offsetof(T_kj_comspec, chuoutugi) == 1812);
static_assert(offsetof(T_kj_comspec, rsv_1814) == 1814);
static_assert(offsetof(T_kj_comspec, nk_md_heri) == 1816);
static_assert(offsetof(T_kj_comspec, inpHMhashi) == 1818);
static_assert(offsetof(T_kj_comspec, rsv_1820) == 1820);
static_assert(offsetof(T_kj_comspec, pladd) == 1882);
static_assert(offsetof(T_kj_comspec, bboxkeijo) == 1886);
static_assert(offsetof(T_kj_comspec, rsv_1888) == 1888);
static_assert(offsetof(T_kj_comspec, nk_pllen1) == 1990);
static_assert(offsetof(T_kj_comspec, nk_pllen2) == 1992);
static_assert(offsetof(T_kj_comspec, webwidth) == 1994);
static_assert(offsetof(T_kj_comspec, webclr_narrow) == 2004);
static_assert(offsetof(T_kj_comspec, nerai5) == 2044);
static_assert(offsetof(T_kj_comspec, pc_pos2) == 2046);
static_assert(offsetof(T_kj_comspec, nk_md_kind) == 2048);
static_assert(offsetof(T_kj_comspec, pc_kind) == 2050);
static_assert(offsetof(T_kj_comspec, pc_kind2) == 2052);
static_assert(offsetof(T_kj_comspec, nk_md_pitch) == 2054);
static_assert(offsetof(T_kj_comspec, nk_md_hasi) == 2056);
static_assert(offsetof(T_kj_comspec, pc_hasi) == 2058);
static_assert(offsetof(T_kj_comspec, pc_hasi2) == 2060);
static_assert(offsetof(T_kj_comspec, pc_heri) == 2062);
static_assert(offsetof(T_kj_comspec, pc_heri2) == 2064);
static_assert(offsetof(T_kj_comspec, uraate_skip) == 2066);
static_assert(offsetof(T_kj_comspec, rsv_2068) == 2068);
static_assert(offsetof(T_kj_comspec, siboritype) == 2202);
static_assert(offsetof(T_kj_comspec, rsv_2204) == 2204);
static_assert(offsetof(T_kj_comspec, cspec) == 2216);
static_assert(offsetof(T_kj_comspec, rsv_2218) == 2218);
static_assert(offsetof(T_kj_comspec, ribstep1) == 2240);
static_assert(offsetof(T_kj_comspec, ribmin1) == 2242);
static_assert(offsetof(T_kj_comspec, rsv_2244) == 2244);
static_assert(offsetof(T_kj_comspec, bhkakou3) == 2264);
static_assert(offsetof(T_kj_comspec, rsv_2266) == 2266);
static_assert(offsetof(T_kj_comspec, sizetext) == 2348);
static_assert(offsetof(T_kj_comspec, rsv_2350) == 2350);
static_assert(offsetof(T_kj_comspec, siteweld) == 2362);
static_assert(offsetof(T_kj_comspec, rsv_2364) == 2364);
static_assert(offsetof(T_kj_comspec, ribmax) == 2406);
static_assert(offsetof(T_kj_comspec, ribsw) == 2408);
static_assert(offsetof(T_kj_comspec, ribmax1) == 2410);
static_assert(offsetof(T_kj_comspec, ribsw1) == 2412);
static_assert(offsetof(T_kj_comspec, rsv_2414) == 2414);
static_assert(offsetof(T_kj_comspec, nk_v1) == 2416);
static_assert(offsetof(T_kj_comspec, pc_v1) == 2448);
static_assert(offsetof(T_kj_comspec, nk_uti_second) == 2484);
static_assert(offsetof(T_kj_comspec, nk_uti) == 2486);
static_assert(offsetof(T_kj_comspec, rsv_2558) == 2558);
static_assert(offsetof(T_kj_comspec, pzsizeup) == 2560);
static_assert(offsetof(T_kj_comspec, rsv_2562) == 2562);
static_assert(offsetof(T_kj_comspec, nk_end_allow) == 2564);
static_assert(offsetof(T_kj_comspec, nk_end_allow2) == 2566);
static_assert(offsetof(T_kj_comspec, rsv_2568) == 2568);
static_assert(offsetof(T_kj_comspec, kasane_w) == 2576);
static_assert(offsetof(T_kj_comspec, rsv_2578) == 2578);
static_assert(offsetof(T_kj_comspec, pladd_bot) == 2580);
static_assert(offsetof(T_kj_comspec, rsv_2584) == 2584);
static_assert(offsetof(T_kj_comspec, fp_sw_v1) == 2586);
static_assert(offsetof(T_kj_comspec, fp_sw_pc_v1) == 2588);
static_assert(offsetof(T_kj_comspec, fp_sw_md_v1) == 2590);
static_assert(offsetof(T_kj_comspec, fp_sw_pc1_v1) == 2592);
static_assert(offsetof(T_kj_comspec, rsv_2594) == 2594);
static_assert(offsetof(T_kj_comspec, ang_gauge_sw) == 2600);
static_assert(offsetof(T_kj_comspec, rsv_2602) == 2602);
static_assert(offsetof(T_kj_comspec, guslimit) == 2646);
static_assert(offsetof(T_kj_comspec, gusclr_thick) == 2656);
static_assert(offsetof(T_kj_comspec, rsv_2720) == 2720);
static_assert(offsetof(T_kj_comspec, dydeha_beam) == 2746);
static_assert(offsetof(T_kj_comspec, rsv_2748) == 2748);
static_assert(offsetof(T_kj_comspec, bolt_f10t_spl) == 2750);
static_assert(offsetof(T_kj_comspec, bolt_shtb_spl) == 2752);
static_assert(offsetof(T_kj_comspec, bolt_other_spl) == 2754);
static_assert(offsetof(T_kj_comspec, pltab) == 2756);
static_assert(offsetof(T_kj_comspec, rsv_2852) == 2852);
static_assert(offsetof(T_kj_comspec, gap22_keep) == 2860);
static_assert(offsetof(T_kj_comspec, rsv_2862) == 2862);
static_assert(offsetof(T_kj_comspec, eprecv) == 2864);
static_assert(offsetof(T_kj_comspec, list_anykind) == 2870);
static_assert(offsetof(T_kj_comspec, rsv_2872) == 2872);
static_assert(offsetof(T_kj_comspec, bolt_12g) == 2892);
static_assert(offsetof(T_kj_comspec, bolt_12g_spl) == 2894);
static_assert(offsetof(T_kj_comspec, rsv_2896) == 2896);
static_assert(offsetof(T_kj_comspec, ferrun_ikei) == 3054);
static_assert(offsetof(T_kj_comspec, lipp_a) == 3056);
static_assert(offsetof(T_kj_comspec, lipp_b) == 3058);
static_assert(offsetof(T_kj_comspec, lipp_t4) == 3060);
static_assert(offsetof(T_kj_comspec, lipp_c) == 3062);
static_assert(offsetof(T_kj_comspec, lip5) == 3064);
static_assert(offsetof(T_kj_comspec, rsv_3066) == 3066);
static_assert(offsetof(T_kj_comspec, lipp_d) == 3068);
static_assert(offsetof(T_kj_comspec, lipp_w) == 3070);
static_assert(offsetof(T_kj_comspec, lipp_e) == 3072);
static_assert(offsetof(T_kj_comspec, rsv_3074) == 3074);
static_assert(offsetof(T_kj_comspec, lip6) == 3088);
static_assert(offsetof(T_kj_comspec, rsv_3090) == 3090);
static_assert(offsetof(T_kj_comspec, area_len) == 3100);
static_assert(offsetof(T_kj_comspec, rsv_3106) == 3106);
static_assert(offsetof(T_kj_comspec, ribstep2) == 3120);
static_assert(offsetof(T_kj_comspec, ribmin2) == 3122);
static_assert(offsetof(T_kj_comspec, ribmax2) == 3124);
static_assert(offsetof(T_kj_comspec, ribsw2) == 3126);
static_assert(offsetof(T_kj_comspec, rsv_3128) == 3128);
static_assert(offsetof(T_kj_comspec, ura6_t) == 3132);
static_assert(offsetof(T_kj_comspec, ura6_w) == 3134);
static_assert(offsetof(T_kj_comspec, rsv_3136) == 3136);
static_assert(offsetof(T_kj_comspec, buhtype_braceH) == 3178);
static_assert(offsetof(T_kj_comspec, rsv_3180) == 3180);
static_assert(offsetof(T_kj_comspec, dydeha_maba) == 3182);
static_assert(offsetof(T_kj_comspec, rsv_3184) == 3184);
static_assert(offsetof(T_kj_comspec, diakjn) == 3216);
static_assert(offsetof(T_kj_comspec, diakjnmode) == 3218);
static_assert(offsetof(T_kj_comspec, rsv_3220) == 3220);
static_assert(offsetof(T_kj_comspec, sdiatypeL) == 3240);
static_assert(offsetof(T_kj_comspec, rsv_3242) == 3242);
static_assert(offsetof(T_kj_comspec, pladd_ijo) == 3246);
static_assert(offsetof(T_kj_comspec, pltab_ijo) == 3250);
static_assert(offsetof(T_kj_comspec, plstep_ijo) == 3298);
static_assert(offsetof(T_kj_comspec, SRCdiakjn) == 3300);
static_assert(offsetof(T_kj_comspec, SRCdiakjnmode) == 3302);
static_assert(offsetof(T_kj_comspec, rsv_3304) == 3304);
static_assert(offsetof(T_kj_comspec, pladd_ijo_src) == 3320);
static_assert(offsetof(T_kj_comspec, pltab_ijo_src) == 3324);
static_assert(offsetof(T_kj_comspec, plstep_ijo_src) == 3372);
static_assert(offsetof(T_kj_comspec, rsv_3374) == 3374);
static_assert(offsetof(T_kj_comspec, nohojyo) == 3404);
static_assert(offsetof(T_kj_comspec, rsv_3406) == 3406);
static_assert(offsetof(T_kj_comspec, paintno) == 3408);
static_assert(offsetof(T_kj_comspec, thruofs_b) == 3410);
static_assert(offsetof(T_kj_comspec, rsv_3418) == 3418);
static_assert(offsetof(T_kj_comspec, slv_ready_chk) == 3436);
static_assert(offsetof(T_kj_comspec, rsv_3438) == 3438);
static_assert(offsetof(T_kj_comspec, hojyo) == 3514);
static_assert(offsetof(T_kj_comspec, rsv_3516) == 3516);
static_assert(offsetof(T_kj_comspec, scrset_def) == 3518);
static_assert(offsetof(T_kj_comspec, rsv_3526) == 3526);
static_assert(offsetof(T_kj_comspec, fln9_sw) == 3532);
static_assert(offsetof(T_kj_comspec, fln9_sw2) == 3534);
static_assert(offsetof(T_kj_comspec, webclr_sw) == 3536);
static_assert(offsetof(T_kj_comspec, webclr_step) == 3546);
static_assert(offsetof(T_kj_comspec, webclr_stepv) == 3576);
static_assert(offsetof(T_kj_comspec, rsv_3736) == 3736);
static_assert(offsetof(T_kj_comspec, pl_alw) == 3744);
static_assert(offsetof(T_kj_comspec, rsv_3752) == 3752);
static_assert(offsetof(T_kj_comspec, nk7_second) == 3768);
static_assert(offsetof(T_kj_comspec, nk7) == 3770);
static_assert(offsetof(T_kj_comspec, nk7_uti_second) == 3788);
static_assert(offsetof(T_kj_comspec, nk7_uti) == 3790);
static_assert(offsetof(T_kj_comspec, rsv_3808) == 3808);
static_assert(offsetof(T_kj_comspec, mabaharai) == 3814);
static_assert(offsetof(T_kj_comspec, rsv_3820) == 3820);
static_assert(offsetof(T_kj_comspec, nk7_2) == 3858);
static_assert(offsetof(T_kj_comspec, nk7_uti2) == 3876);
static_assert(offsetof(T_kj_comspec, rsv_3894) == 3894);
static_assert(offsetof(T_kj_comspec, fp_key3_v1) == 3896);
static_assert(offsetof(T_kj_comspec, fp_key2_v1) == 3920);
static_assert(offsetof(T_kj_comspec, fp_key3_md_v1) == 3936);
static_assert(offsetof(T_kj_comspec, fp_key2_md_v1) == 3960);
static_assert(offsetof(T_kj_comspec, nk_kind_own) == 3976);
static_assert(offsetof(T_kj_comspec, nk_kind_sw) == 3984);
static_assert(offsetof(T_kj_comspec, nk_thick) == 3992);
static_assert(offsetof(T_kj_comspec, nk_md_thick) == 3996);
static_assert(offsetof(T_kj_comspec, uti_kind_own) == 4000);
static_assert(offsetof(T_kj_comspec, fp_sw11) == 4008);
static_assert(offsetof(T_kj_comspec, uti_kind_sw) == 4010);
static_assert(offsetof(T_kj_comspec, rsv_4012) == 4012);
static_assert(offsetof(T_kj_comspec, nk_uti_thick) == 4014);
static_assert(offsetof(T_kj_comspec, pc_kind_own) == 4018);
static_assert(offsetof(T_kj_comspec, pc_kind_sw) == 4026);
static_assert(offsetof(T_kj_comspec, pc_thick) == 4034);
static_assert(offsetof(T_kj_comspec, pc_thick1) == 4038);
static_assert(offsetof(T_kj_comspec, fp_key_ps) == 4042);
static_assert(offsetof(T_kj_comspec, fp_key_ps_md) == 4058);
static_assert(offsetof(T_kj_comspec, rsv_4090) == 4090);
static_assert(offsetof(T_kj_comspec, fp_sw11_v1) == 4092);
static_assert(offsetof(T_kj_comspec, rsv_4094) == 4094);
