// T_kj_inphari: the 3200-byte record of input file 154 (`kj_inphari`), a beam.
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#pragma pack(push, 4)
struct T_kj_inphari {
    char name[3][11];                // 0: list reference: floor-from, floor-to and entry name
    char listkind;                   // 33: list kind of the entry (7 also for a through beam)
    std::uint8_t rsv_34[2];  // 34
    double jzahyo[3][3];             // 36: real start, end and apex point, x, y, z
    double xzahyo[3][3];          // 108: unmoved points: start, end, apex
    char aiban[6];  // 180: match number of a small beam
    std::int16_t idohoko;            // 186: side convention of ido (1 or 2)
    std::int16_t haichi;  // 188: placement kind
    std::uint8_t rsv_190[2];  // 190
    std::int16_t turahen[2];         // 192: entered face-alignment side per end
    std::int16_t idotype[2];         // 196: type-3 move code of the start and of the end
    std::int16_t hira;  // 200: laid flat: 0 not, 1 to 3 laid flat
    std::int16_t gasyo;              // 202: 0 normal beam, otherwise a gable (rafter) kind
    std::uint8_t rsv_204[4];  // 204
    std::int16_t arckind;         // 208: 0 straight, 1 plan arc, 2 arch
    std::uint8_t rsv_210[6];  // 210
    std::int16_t gplkaku;  // 216: angle code of the gable joint plate
    std::int16_t gplatu;  // 218: gable joint plate thickness (tenths); 0 the job settings', negative none
    std::uint8_t rsv_220[484];  // 220
    double cline[2][2];  // 704: 2D display line: start and end
    double ido[2];                   // 736: entered offsets (the third, at 752, is lvlval1)
    double lvlval1;  // 752: level value of the start's level kind (lvlkind1)
    std::uint8_t rsv_760[32];  // 760
    std::int16_t errst;              // 792: first finding in kj_dad_errp
    std::int16_t errcnt;             // 794: number of findings
    std::uint8_t errbit[8];          // 796: part-error bits
    std::int16_t enchoku;  // 804: posture code
    std::int16_t hoko;               // 806: beam direction: +1/-1 along X (X-like), +2/-2 along Y (Y-like)
    std::int16_t harai[2];           // 808: joint (insertion) side entered per end, signed; 0: the common settings' default
    std::int16_t snptype;  // 812: dimension-line position
    std::uint8_t rsv_814[2];  // 814
    double hidos[2];                 // 816: plan move offset of the start
    double hidoe[2];                 // 832: plan move offset of the end
    double stidos[2];                // 848: aim offset of the start
    double stidoe[2];                // 864: aim offset of the end
    std::int16_t neraitype[2];       // 880: aim type per end
    std::int16_t flatype[2];         // 884: aim value per end
    std::uint8_t rsv_888[80];  // 888
    std::int16_t setgo;              // 968: connection kind
    std::int16_t splatu;  // 970: connection plate thickness (tenths), as gplatu
    std::uint8_t rsv_972[32];  // 972
    std::int16_t spltype;  // 1004: attitude code of the connection plate
    std::int16_t lvlkind2;  // 1006: level kind of the end: 2 roof face, 3 purlin face, 4 read as 1
    std::int16_t lvlkind1;  // 1008: level kind of the start, as lvlkind2
    std::int16_t dia[2][2][3];    // 1010: input diaphragm kinds per end, flange side (0 upper) and slot
    std::uint8_t rsv_1034[4];  // 1034
    std::int16_t kejo[2];            // 1038: end shape per end (0: the default)
    std::int16_t neraitype_save[2];  // 1042: the user's aim types, kept by the beam pre-generation
    std::uint8_t rsv_1046[18];  // 1046
    std::int16_t boltido[2];  // 1064: bolt gauge shift per end (tenths)
    std::uint8_t rsv_1068[4];  // 1068
    std::int16_t jntval[4];          // 1072: joint values: two of the start side, two of the end side
    std::uint8_t rsv_1080[300];  // 1080
    double lvlval2;  // 1380: level value of the end's level kind (lvlkind2)
    char gusclr[2][4];  // 1388: gusset clearance per end, a number as text; empty: not given
    std::int16_t tosou;              // 1396: painting kind, input
    std::int16_t tosou_d;            // 1398: painting kind, derived
    std::uint8_t rsv_1400[6];  // 1400
    std::int16_t tenjo[4];           // 1406: ceiling split, input: kind below, kind above, % below, % above
    std::uint8_t rsv_1414[6];  // 1414
    std::int16_t tenjo_d[4];         // 1420: ceiling split, derived
    std::int16_t txsyu[2];  // 1428: designated member per end: 1 a column, 2 a beam, 0 none
    double txzahyo[2][3];  // 1432: point of the designated member per end
    char kokulname[5];  // 1480: work-zone name
    char kokulaiban[5];  // 1485: work-zone sub-number
    std::int16_t kokuopt;  // 1490: work-zone option
    double dadofs;  // 1492: offset cleared by the beam pre-generation
    std::int16_t dadflg;  // 1500: flag cleared by the beam pre-generation
    std::int16_t taika[4];           // 1502: fireproofing, input
    std::int16_t taika_d[4];         // 1510: fireproofing, derived
    std::uint8_t rsv_1518[8];  // 1518
    std::int16_t kataha[2];  // 1526: single-bevel drop per end
    std::int16_t nosetori[2];  // 1530: seated-end kind per end as entered: 1 to 3
    std::int16_t nosekiri[2];  // 1534: seated-end cut per end (tenths): 0 the job settings', -1 none
    std::uint8_t rsv_1538[160];  // 1538
    std::int16_t tenbaflg;  // 1698: increment length flag, taken with a top-face offset
    std::int16_t tosou_men[4];       // 1700: painting face flags
    std::uint8_t rsv_1708[90];  // 1708
    std::int16_t diade[2][2];  // 1798: two diaphragm protrusions per end
    char ikeiDia[2][2];  // 1806: irregular-diaphragm marks per end
    std::int16_t tsuka;              // 1810: 1: the list entry is a through beam (kind 8)
    double RhariR;  // 1812: radius of an arc beam
    std::uint8_t rsv_1820[12];  // 1820
    std::int16_t santan[2];  // 1832: [0] the three-section option of small beams, [1] the option of list kind 5
    std::int32_t hachup[6];  // 1836: ordered-part links
    char tanbu_jname[2][12];  // 1860: joint name of the start and the end of a small beam (list kind 3)
    std::int16_t tanbu_jkind[2];  // 1884: joint kind of the start and the end of a small beam (list kind 3); 0 the list's
    std::uint8_t rsv_1888[6];  // 1888
    std::int16_t nkiso;              // 1894: 0 a steel beam; 1 a foundation beam, 2 a strip footing, 3 and up other foundations
    std::int16_t scrtype[2][2];      // 1896: scallop type per end and flange (0 upper, 1 lower)
    std::int16_t scrsize[2][2][3];   // 1904: scallop sizes per end and flange
    std::uint8_t rsv_1928[488];  // 1928
    char shiwake[16];  // 2416: classification (sorting name)
    std::uint8_t rsv_2432[64];  // 2432
    double xofs[3][3];               // 2496: offset vector per axis point: start, end, middle
    std::uint8_t rsv_2568[4];  // 2568
    std::int32_t moyap;  // 2572: linked input purlin (kj_inpmoya); -1 none
    std::int32_t harip;              // 2576: the derived beam (kj_harih); -1 none
    std::int16_t kisomasi[2];        // 2580: quantity-counting mode per index
    double rotang;  // 2584: turn of the section about the beam axis (degrees)
    std::int32_t toriaiid;           // 2592: own connection-designation ID (> 0 set); also the selection
                                     //       number of the foundation extra thickness
    std::int32_t txToriId[2];  // 2596: connection id of the designated member per end; below 1 any
    std::int16_t axisjnt[2];  // 2604: per end, 2 marked for a strong-axis joint
    std::uint8_t inp2608[2][4];  // 2608: per-end bytes carried to the derived beam (2444)
    std::int32_t hachup2[3];  // 2616: ordered-part links of three places
    std::int16_t hachuc[3];  // 2628: ordered-part counts of those places
    std::uint8_t inp2634[12];  // 2634: values carried to the derived beam (2320)
    std::uint8_t rsv_2646[2];  // 2646
    std::int16_t yousetsu[6];  // 2648: welded-joint settings, three per end
    std::int16_t kaisaki[2][2];      // 2660: groove values per end
    std::int16_t endopt[2];  // 2668: end options
    std::int16_t lvlbase[2];  // 2672: per level value: 2 measured from the beam's axis point
    std::int16_t neraisub[2];        // 2676: the aim's fourth value per end
    std::int16_t inp2680[8];  // 2680: four values per end carried to the derived beam (2512)
    char scrset_given[2][4];  // 2696: per end and setting: 1 the value of scrset applies
    std::int16_t scrset[2][4];  // 2704: four end settings per end
    std::uint8_t rsv_2720[480];  // 2720

    // The alignment kind of an aimed end (0 vertical, 1 relative to the input
    // level, 2 absolute level, 3 along the roof normal), the same bytes as neraisub.
    std::int16_t awasetype(int e) const noexcept { return neraisub[e]; }
    // Other meanings of the same bytes, as the beam pre-generation reads them:
    // 1398 the face-skip setting (-1 none), 1420 and 1510 two doubles (1510
    // the top-face offset), read by value.
    std::int16_t dmymen() const noexcept { return tosou_d; }
    double tenjo_value() const noexcept
    {
        double v;
        std::memcpy(&v, tenjo_d, sizeof v);
        return v;
    }
    double tenbaofs() const noexcept
    {
        double v;
        std::memcpy(&v, taika_d, sizeof v);
        return v;
    }
    // The same bytes as the two reference codes `kijun` of the beam pre-generation.
    std::int16_t kijun(int e) const noexcept { return e == 0 || e == 1 ? neraisub[e] : 0; }
    // The entered face-alignment type of end e (`tura`, the shorts at 196).
    std::int16_t tura(int e) const noexcept { return idotype[e & 1]; }
    void set_tura(int e, std::int16_t v) noexcept { idotype[e & 1] = v; }
};
#pragma pack(pop)

static_assert(sizeof(T_kj_inphari) == 3200);
static_assert(offsetof(T_kj_inphari, name) == 0);
static_assert(offsetof(T_kj_inphari, listkind) == 33);
static_assert(offsetof(T_kj_inphari, rsv_34) == 34);
static_assert(offsetof(T_kj_inphari, jzahyo) == 36);
static_assert(offsetof(T_kj_inphari, xzahyo) == 108);
static_assert(offsetof(T_kj_inphari, aiban) == 180);
static_assert(offsetof(T_kj_inphari, idohoko) == 186);
static_assert(offsetof(T_kj_inphari, haichi) == 188);
static_assert(offsetof(T_kj_inphari, rsv_190) == 190);
static_assert(offsetof(T_kj_inphari, turahen) == 192);
static_assert(offsetof(T_kj_inphari, idotype) == 196);
static_assert(offsetof(T_kj_inphari, hira) == 200);
static_assert(offsetof(T_kj_inphari, gasyo) == 202);
static_assert(offsetof(T_kj_inphari, rsv_204) == 204);
static_assert(offsetof(T_kj_inphari, arckind) == 208);
static_assert(offsetof(T_kj_inphari, rsv_210) == 210);
static_assert(offsetof(T_kj_inphari, gplkaku) == 216);
static_assert(offsetof(T_kj_inphari, gplatu) == 218);
static_assert(offsetof(T_kj_inphari, rsv_220) == 220);
static_assert(offsetof(T_kj_inphari, cline) == 704);
static_assert(offsetof(T_kj_inphari, ido) == 736);
static_assert(offsetof(T_kj_inphari, lvlval1) == 752);
static_assert(offsetof(T_kj_inphari, rsv_760) == 760);
static_assert(offsetof(T_kj_inphari, errst) == 792);
static_assert(offsetof(T_kj_inphari, errcnt) == 794);
static_assert(offsetof(T_kj_inphari, errbit) == 796);
static_assert(offsetof(T_kj_inphari, enchoku) == 804);
static_assert(offsetof(T_kj_inphari, hoko) == 806);
static_assert(offsetof(T_kj_inphari, harai) == 808);
static_assert(offsetof(T_kj_inphari, snptype) == 812);
static_assert(offsetof(T_kj_inphari, rsv_814) == 814);
static_assert(offsetof(T_kj_inphari, hidos) == 816);
static_assert(offsetof(T_kj_inphari, hidoe) == 832);
static_assert(offsetof(T_kj_inphari, stidos) == 848);
static_assert(offsetof(T_kj_inphari, stidoe) == 864);
static_assert(offsetof(T_kj_inphari, neraitype) == 880);
static_assert(offsetof(T_kj_inphari, flatype) == 884);
static_assert(offsetof(T_kj_inphari, rsv_888) == 888);
static_assert(offsetof(T_kj_inphari, setgo) == 968);
static_assert(offsetof(T_kj_inphari, splatu) == 970);
static_assert(offsetof(T_kj_inphari, rsv_972) == 972);
static_assert(offsetof(T_kj_inphari, spltype) == 1004);
static_assert(offsetof(T_kj_inphari, lvlkind2) == 1006);
static_assert(offsetof(T_kj_inphari, lvlkind1) == 1008);
static_assert(offsetof(T_kj_inphari, dia) == 1010);
static_assert(offsetof(T_kj_inphari, rsv_1034) == 1034);
static_assert(offsetof(T_kj_inphari, kejo) == 1038);
static_assert(offsetof(T_kj_inphari, neraitype_save) == 1042);
static_assert(offsetof(T_kj_inphari, rsv_1046) == 1046);
static_assert(offsetof(T_kj_inphari, boltido) == 1064);
static_assert(offsetof(T_kj_inphari, rsv_1068) == 1068);
static_assert(offsetof(T_kj_inphari, jntval) == 1072);
static_assert(offsetof(T_kj_inphari, rsv_1080) == 1080);
static_assert(offsetof(T_kj_inphari, lvlval2) == 1380);
static_assert(offsetof(T_kj_inphari, gusclr) == 1388);
static_assert(offsetof(T_kj_inphari, tosou) == 1396);
static_assert(offsetof(T_kj_inphari, tosou_d) == 1398);
static_assert(offsetof(T_kj_inphari, rsv_1400) == 1400);
static_assert(offsetof(T_kj_inphari, tenjo) == 1406);
static_assert(offsetof(T_kj_inphari, rsv_1414) == 1414);
static_assert(offsetof(T_kj_inphari, tenjo_d) == 1420);
static_assert(offsetof(T_kj_inphari, txsyu) == 1428);
static_assert(offsetof(T_kj_inphari, txzahyo) == 1432);
static_assert(offsetof(T_kj_inphari, kokulname) == 1480);
static_assert(offsetof(T_kj_inphari, kokulaiban) == 1485);
static_assert(offsetof(T_kj_inphari, kokuopt) == 1490);
static_assert(offsetof(T_kj_inphari, dadofs) == 1492);
static_assert(offsetof(T_kj_inphari, dadflg) == 1500);
static_assert(offsetof(T_kj_inphari, taika) == 1502);
static_assert(offsetof(T_kj_inphari, taika_d) == 1510);
static_assert(offsetof(T_kj_inphari, rsv_1518) == 1518);
static_assert(offsetof(T_kj_inphari, kataha) == 1526);
static_assert(offsetof(T_kj_inphari, nosetori) == 1530);
static_assert(offsetof(T_kj_inphari, nosekiri) == 1534);
static_assert(offsetof(T_kj_inphari, rsv_1538) == 1538);
static_assert(offsetof(T_kj_inphari, tenbaflg) == 1698);
static_assert(offsetof(T_kj_inphari, tosou_men) == 1700);
static_assert(offsetof(T_kj_inphari, rsv_1708) == 1708);
static_assert(offsetof(T_kj_inphari, diade) == 1798);
static_assert(offsetof(T_kj_inphari, ikeiDia) == 1806);
static_assert(offsetof(T_kj_inphari, tsuka) == 1810);
static_assert(offsetof(T_kj_inphari, RhariR) == 1812);
static_assert(offsetof(T_kj_inphari, rsv_1820) == 1820);
static_assert(offsetof(T_kj_inphari, santan) == 1832);
static_assert(offsetof(T_kj_inphari, hachup) == 1836);
static_assert(offsetof(T_kj_inphari, tanbu_jname) == 1860);
static_assert(offsetof(T_kj_inphari, tanbu_jkind) == 1884);
static_assert(offsetof(T_kj_inphari, rsv_1888) == 1888);
static_assert(offsetof(T_kj_inphari, nkiso) == 1894);
static_assert(offsetof(T_kj_inphari, scrtype) == 1896);
static_assert(offsetof(T_kj_inphari, scrsize) == 1904);
static_assert(offsetof(T_kj_inphari, rsv_1928) == 1928);
static_assert(offsetof(T_kj_inphari, shiwake) == 2416);
static_assert(offsetof(T_kj_inphari, rsv_2432) == 2432);
static_assert(offsetof(T_kj_inphari, xofs) == 2496);
static_assert(offsetof(T_kj_inphari, rsv_2568) == 2568);
static_assert(offsetof(T_kj_inphari, moyap) == 2572);
static_assert(offsetof(T_kj_inphari, harip) == 2576);
static_assert(offsetof(T_kj_inphari, kisomasi) == 2580);
static_assert(offsetof(T_kj_inphari, rotang) == 2584);
static_assert(offsetof(T_kj_inphari, toriaiid) == 2592);
static_assert(offsetof(T_kj_inphari, txToriId) == 2596);
static_assert(offsetof(T_kj_inphari, axisjnt) == 2604);
static_assert(offsetof(T_kj_inphari, inp2608) == 2608);
static_assert(offsetof(T_kj_inphari, hachup2) == 2616);
static_assert(offsetof(T_kj_inphari, hachuc) == 2628);
static_assert(offsetof(T_kj_inphari, inp2634) == 2634);
static_assert(offsetof(T_kj_inphari, rsv_2646) == 2646);
static_assert(offsetof(T_kj_inphari, yousetsu) == 2648);
static_assert(offsetof(T_kj_inphari, kaisaki) == 2660);
static_assert(offsetof(T_kj_inphari, endopt) == 2668);
static_assert(offsetof(T_kj_inphari, lvlbase) == 2672);
static_assert(offsetof(T_kj_inphari, neraisub) == 2676);
static_assert(offsetof(T_kj_inphari, inp2680) == 2680);
static_assert(offsetof(T_kj_inphari, scrset_given) == 2696);
static_assert(offsetof(T_kj_inphari, scrset) == 2704);
static_assert(offsetof(T_kj_inphari, rsv_2720) == 2720);
