// T_kj_inphari: the 3200-byte record of input file 154 (`kj_inphari`), a beam.
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_inphari {
    char name[3][11];                // 0: list reference: floor-from, floor-to and entry name
    char listkind;                   // 33: list kind of the entry (7 also for a through beam)
    std::uint8_t rsv_34[2];  // 34
    double jzahyo[3][3];             // 36: real start, end and apex point, x, y, z
    double xzahyo[3][3];          // 108: unmoved points: start, end, apex
    std::uint8_t rsv_180[16];  // 180
    std::int16_t idotype[2];         // 196: type-3 move code of the start and of the end
    std::uint8_t rsv_200[2];  // 200
    std::int16_t gasyo;              // 202: 0 normal beam, otherwise a gable (rafter) kind
    std::uint8_t rsv_204[4];  // 204
    std::int16_t arckind;         // 208: 0 straight, 1 plan arc, 2 arch
    std::uint8_t rsv_210[494];  // 210
    double cline[2][2];           // 704: display line in plan: start x, y and end x, y
    std::uint8_t rsv_736[16];  // 736
    double lvlval1;  // 752: level value of the start's level kind (lvlkind1)
    std::uint8_t rsv_760[32];  // 760
    std::int16_t errst;              // 792: first finding in kj_dad_errp
    std::int16_t errcnt;             // 794: number of findings
    std::uint8_t errbit[8];          // 796: part-error bits
    std::uint8_t rsv_804[2];  // 804
    std::int16_t hoko;               // 806: beam direction: +1/-1 along X (X-like), +2/-2 along Y (Y-like)
    std::int16_t harai[2];           // 808: joint (insertion) side entered per end, signed; 0: the common spec's default
    std::uint8_t rsv_812[4];  // 812
    double hidos[2];                 // 816: plan move offset of the start
    double hidoe[2];                 // 832: plan move offset of the end
    double stidos[2];                // 848: aim offset of the start
    double stidoe[2];                // 864: aim offset of the end
    std::int16_t neraitype[2];       // 880: aim type per end
    std::int16_t flatype[2];         // 884: aim value per end
    std::uint8_t rsv_888[80];  // 888
    std::int16_t setgo;              // 968: connection kind
    std::uint8_t rsv_970[36];  // 970
    std::int16_t lvlkind2;  // 1006: level kind of the end: 2 roof face, 3 purlin face, 4 read as 1
    std::int16_t lvlkind1;  // 1008: level kind of the start, as lvlkind2
    std::int16_t dia[2][2][3];    // 1010: input diaphragm kinds per end, flange side (0 upper) and slot
    std::uint8_t rsv_1034[4];  // 1034
    std::int16_t kejo[2];            // 1038: end shape per end (0: the default)
    std::int16_t neraitype_save[2];  // 1042: the user's aim types, kept by the beam pre-generation
    std::uint8_t rsv_1046[26];  // 1046
    std::int16_t jntval[4];          // 1072: joint values: two of the start side, two of the end side
    std::uint8_t rsv_1080[300];  // 1080
    double lvlval2;  // 1380: level value of the end's level kind (lvlkind2)
    std::uint8_t rsv_1388[8];  // 1388
    std::int16_t tosou;              // 1396: painting kind, input
    std::int16_t tosou_d;            // 1398: painting kind, derived
    std::uint8_t rsv_1400[6];  // 1400
    std::int16_t tenjo[4];           // 1406: ceiling split, input: kind below, kind above, % below, % above
    std::uint8_t rsv_1414[6];  // 1414
    std::int16_t tenjo_d[4];         // 1420: ceiling split, derived
    std::uint8_t rsv_1428[74];  // 1428
    std::int16_t taika[4];           // 1502: fireproofing, input
    std::int16_t taika_d[4];         // 1510: fireproofing, derived
    std::uint8_t rsv_1518[182];  // 1518
    std::int16_t tosou_men[4];       // 1700: painting face flags
    std::uint8_t rsv_1708[102];  // 1708
    std::int16_t tsuka;              // 1810: 1: the list entry is a through beam (kind 8)
    std::uint8_t rsv_1812[84];  // 1812
    std::int16_t scrtype[2][2];      // 1896: scallop type per end and flange (0 upper, 1 lower)
    std::int16_t scrsize[2][2][3];   // 1904: scallop sizes per end and flange
    std::uint8_t rsv_1928[568];  // 1928
    double xofs[3][3];               // 2496: offset vector per axis point: start, end, middle
    std::uint8_t rsv_2568[4];  // 2568
    std::int32_t moyap;  // 2572: linked input purlin (kj_inpmoya); -1 none
    std::uint8_t rsv_2576[16];  // 2576
    std::int32_t toriaiid;           // 2592: own connection-designation ID (> 0 set); also the selection
                                     //       number of the foundation extra thickness
    std::uint8_t rsv_2596[64];  // 2596
    std::int16_t kaisaki[2][2];      // 2660: groove values per end
    std::uint8_t rsv_2668[4];  // 2668
    std::int16_t lvlbase[2];  // 2672: per level value: 2 measured from the beam's axis point
    std::int16_t neraisub[2];        // 2676: the aim's fourth value per end
    std::uint8_t rsv_2680[520];  // 2680

    // The alignment kind of an aimed end (0 vertical, 1 relative to the input
    // level, 2 absolute level, 3 along the roof normal), the same bytes as neraisub.
    std::int16_t awasetype(int e) const noexcept { return neraisub[e]; }
};
#pragma pack(pop)

static_assert(sizeof(T_kj_inphari) == 3200);
static_assert(offsetof(T_kj_inphari, name) == 0);
static_assert(offsetof(T_kj_inphari, listkind) == 33);
static_assert(offsetof(T_kj_inphari, rsv_34) == 34);
static_assert(offsetof(T_kj_inphari, jzahyo) == 36);
static_assert(offsetof(T_kj_inphari, xzahyo) == 108);
static_assert(offsetof(T_kj_inphari, rsv_180) == 180);
static_assert(offsetof(T_kj_inphari, idotype) == 196);
static_assert(offsetof(T_kj_inphari, rsv_200) == 200);
static_assert(offsetof(T_kj_inphari, gasyo) == 202);
static_assert(offsetof(T_kj_inphari, rsv_204) == 204);
static_assert(offsetof(T_kj_inphari, arckind) == 208);
static_assert(offsetof(T_kj_inphari, rsv_210) == 210);
static_assert(offsetof(T_kj_inphari, cline) == 704);
static_assert(offsetof(T_kj_inphari, rsv_736) == 736);
static_assert(offsetof(T_kj_inphari, lvlval1) == 752);
static_assert(offsetof(T_kj_inphari, rsv_760) == 760);
static_assert(offsetof(T_kj_inphari, errst) == 792);
static_assert(offsetof(T_kj_inphari, errcnt) == 794);
static_assert(offsetof(T_kj_inphari, errbit) == 796);
static_assert(offsetof(T_kj_inphari, rsv_804) == 804);
static_assert(offsetof(T_kj_inphari, hoko) == 806);
static_assert(offsetof(T_kj_inphari, harai) == 808);
static_assert(offsetof(T_kj_inphari, rsv_812) == 812);
static_assert(offsetof(T_kj_inphari, hidos) == 816);
static_assert(offsetof(T_kj_inphari, hidoe) == 832);
static_assert(offsetof(T_kj_inphari, stidos) == 848);
static_assert(offsetof(T_kj_inphari, stidoe) == 864);
static_assert(offsetof(T_kj_inphari, neraitype) == 880);
static_assert(offsetof(T_kj_inphari, flatype) == 884);
static_assert(offsetof(T_kj_inphari, rsv_888) == 888);
static_assert(offsetof(T_kj_inphari, setgo) == 968);
static_assert(offsetof(T_kj_inphari, rsv_970) == 970);
static_assert(offsetof(T_kj_inphari, lvlkind2) == 1006);
static_assert(offsetof(T_kj_inphari, lvlkind1) == 1008);
static_assert(offsetof(T_kj_inphari, dia) == 1010);
static_assert(offsetof(T_kj_inphari, rsv_1034) == 1034);
static_assert(offsetof(T_kj_inphari, kejo) == 1038);
static_assert(offsetof(T_kj_inphari, neraitype_save) == 1042);
static_assert(offsetof(T_kj_inphari, rsv_1046) == 1046);
static_assert(offsetof(T_kj_inphari, jntval) == 1072);
static_assert(offsetof(T_kj_inphari, rsv_1080) == 1080);
static_assert(offsetof(T_kj_inphari, lvlval2) == 1380);
static_assert(offsetof(T_kj_inphari, rsv_1388) == 1388);
static_assert(offsetof(T_kj_inphari, tosou) == 1396);
static_assert(offsetof(T_kj_inphari, tosou_d) == 1398);
static_assert(offsetof(T_kj_inphari, rsv_1400) == 1400);
static_assert(offsetof(T_kj_inphari, tenjo) == 1406);
static_assert(offsetof(T_kj_inphari, rsv_1414) == 1414);
static_assert(offsetof(T_kj_inphari, tenjo_d) == 1420);
static_assert(offsetof(T_kj_inphari, rsv_1428) == 1428);
static_assert(offsetof(T_kj_inphari, taika) == 1502);
static_assert(offsetof(T_kj_inphari, taika_d) == 1510);
static_assert(offsetof(T_kj_inphari, rsv_1518) == 1518);
static_assert(offsetof(T_kj_inphari, tosou_men) == 1700);
static_assert(offsetof(T_kj_inphari, rsv_1708) == 1708);
static_assert(offsetof(T_kj_inphari, tsuka) == 1810);
static_assert(offsetof(T_kj_inphari, rsv_1812) == 1812);
static_assert(offsetof(T_kj_inphari, scrtype) == 1896);
static_assert(offsetof(T_kj_inphari, scrsize) == 1904);
static_assert(offsetof(T_kj_inphari, rsv_1928) == 1928);
static_assert(offsetof(T_kj_inphari, xofs) == 2496);
static_assert(offsetof(T_kj_inphari, rsv_2568) == 2568);
static_assert(offsetof(T_kj_inphari, moyap) == 2572);
static_assert(offsetof(T_kj_inphari, rsv_2576) == 2576);
static_assert(offsetof(T_kj_inphari, toriaiid) == 2592);
static_assert(offsetof(T_kj_inphari, rsv_2596) == 2596);
static_assert(offsetof(T_kj_inphari, kaisaki) == 2660);
static_assert(offsetof(T_kj_inphari, rsv_2668) == 2668);
static_assert(offsetof(T_kj_inphari, lvlbase) == 2672);
static_assert(offsetof(T_kj_inphari, neraisub) == 2676);
static_assert(offsetof(T_kj_inphari, rsv_2680) == 2680);
