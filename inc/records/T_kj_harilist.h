// T_kj_harilist: the 600-byte record of input file 127 (`kj_harilist`), one
// beam-list entry: storey range, name, kind, three section slots, joints,
// haunches and the sizes derived by the structure adjustment. Shorts marked
// tenths hold tenths of a millimetre; doubles are millimetres. Fields are
// named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 2)
// One section slot: the steel code and four sizes in tenths.
struct T_kj_harilist_su {
    std::int16_t kcode;  // 0: steel section code of the master data
    std::int16_t s[4];   // 2: sizes (tenths)
};
#pragma pack(pop)
static_assert(sizeof(T_kj_harilist_su) == 10);
static_assert(offsetof(T_kj_harilist_su, kcode) == 0);
static_assert(offsetof(T_kj_harilist_su, s) == 2);

#pragma pack(push, 4)
struct T_kj_harilist {
    char         kaifr[5];          // 0: floor-from name; empty: no lower bound
    char         kaito[5];          // 5: floor-to name; empty: no upper bound
    char         name[11];          // 10: entry name
    char         SRC;               // 21: kind letter ('R' entries form their own class in the adjustment)
    std::uint8_t rsv_22[2];  // 22
    std::int16_t type;              // 24: beam kind 1-7 (0 read as 1 by the position rules)
    T_kj_harilist_su su[3];         // 26: section slots 1-3
    double       hanlen[2];         // 56: start and end haunch length, derived
    std::int16_t genba;             // 72: site welding option (0 none)
    std::int16_t beamgrade;         // 74: grade code of the beam (wing standard)
    std::uint8_t rsv_76[2];  // 76
    std::int16_t studretu;          // 78: stud rows
    std::int16_t studpitch;         // 80: stud pitch
    std::int16_t ttugite;           // 82: central joint count
    std::int16_t studkei;           // 84: stud diameter
    std::int16_t studhigh;          // 86: stud height
    std::int16_t cover;             // 88: cover plate flag
    std::int16_t covert;            // 90: cover thickness (tenths)
    std::int16_t coverl;            // 92: cover length
    std::int16_t kaipfr;  // 94: start storey number (adjustment); -1 none
    std::int16_t kaipto;  // 96: end storey number (adjustment); -1 none
    std::int16_t jointp[3];         // 98: joint references; -1 none
    std::int16_t val104;  // 104: set to -1 by the adjustment
    std::int16_t kikaku[2][3];      // 106: steel standard numbers, rows of start, centre, end
    std::int16_t type2;             // 118: joint form code; 0 derive
    double       size[3][6];        // 120: six section dimensions per slot, derived
    double tanjyu[3];  // 264: unit weight of each section (adjustment)
    double hyomen[3];  // 288: surface area per length of each section (adjustment)
    std::int16_t grade[3];          // 312: grade code (standard) of slots 1-3
    std::int16_t covergrade;        // 318: grade code of the cover plate
    std::int16_t htype;             // 320: haunch type; its last digit selects the variant
    std::int16_t hanlen_inp[2];     // 322: haunch lengths 1 and 2 as entered
    std::int16_t coverkik;  // 326: standard of the cover plate (adjustment)
    char         jointname[3][12];  // 328: joint-list names of joints 1-3
    std::int16_t ittai;             // 364: integrated representation flag
    std::int16_t sentan;            // 366: tip connection option (1 tested by the end joint rule)
    std::int16_t inpOKhari;         // 368: tally class as entered
    std::int16_t OKhari;            // 370: tally class as settled by the adjustment
    std::int16_t tanawase;          // 372: end member matching option
    char         comment[34];       // 374: free text
    std::int16_t uniform[2];        // 408: 1: kikaku[0] (kikaku[1]) is the same standard along the beam (adjustment)
    std::int16_t wing;              // 412: wing plate option
    std::int16_t wingt;             // 414: wing thickness (tenths)
    std::int16_t wingl;             // 416: wing length
    std::int16_t wingw;             // 418: wing width
    std::int16_t wingcx;            // 420: wing cut X (tenths)
    std::int16_t wingcy;            // 422: wing cut Y (tenths)
    std::int16_t wingpos;           // 424: wing plate position option
    std::int16_t beamkik;  // 426: standard of the beam grade (adjustment)
    std::int16_t dmyzai;            // 428: 0 normal member, 1 temporary (dummy) member
    std::int16_t endtype[2];        // 430: left and right end types of a small beam (kind 3)
    std::int16_t bhweb[3];          // 434: web grade code of a built-up section in slots 1-3
    std::uint8_t rsv_440[4];  // 440
    std::int16_t bhwkikaku[2][3];   // 444: web standard numbers of a built-up section, rows of start, centre, end
    std::uint8_t rsv_456[8];  // 456
    std::int16_t useflg[2];         // 464: projection input per end: 0 none, 1 vertical, 2 horizontal, 3 both
    std::uint8_t rsv_468[4];  // 468
    double       desnpH[2];         // 472: derived horizontal projections; -1 none
    double       desnpV[2];         // 488: derived vertical projections; -1 none
    std::int16_t wcover;            // 504: web cover plate flag
    std::int16_t wcovert;           // 506: web cover thickness (tenths)
    std::int16_t wlidt;             // 508: web lid thickness (tenths)
    std::int16_t wcoverkik;  // 510: standard of the web cover plate (adjustment)
    std::int16_t wlidkik;  // 512: standard of the web lid plate (adjustment)
    std::int16_t wcovergrade;       // 514: web cover grade code
    std::int16_t wlidgrade;         // 516: web lid grade code
    std::int16_t tsuka;             // 518: through-beam flag: 1 makes a kind-7 entry kind 8
    double       desH[2];           // 520: horizontal projections 1 and 2
    double       desV[2];           // 536: vertical projections 1 and 2
    std::uint8_t rsv_552[48];  // 552
};
#pragma pack(pop)

static_assert(sizeof(T_kj_harilist) == 600);
static_assert(offsetof(T_kj_harilist, kaifr) == 0);
static_assert(offsetof(T_kj_harilist, kaito) == 5);
static_assert(offsetof(T_kj_harilist, name) == 10);
static_assert(offsetof(T_kj_harilist, SRC) == 21);
static_assert(offsetof(T_kj_harilist, rsv_22) == 22);
static_assert(offsetof(T_kj_harilist, type) == 24);
static_assert(offsetof(T_kj_harilist, su) == 26);
static_assert(offsetof(T_kj_harilist, hanlen) == 56);
static_assert(offsetof(T_kj_harilist, genba) == 72);
static_assert(offsetof(T_kj_harilist, beamgrade) == 74);
static_assert(offsetof(T_kj_harilist, rsv_76) == 76);
static_assert(offsetof(T_kj_harilist, studretu) == 78);
static_assert(offsetof(T_kj_harilist, studpitch) == 80);
static_assert(offsetof(T_kj_harilist, ttugite) == 82);
static_assert(offsetof(T_kj_harilist, studkei) == 84);
static_assert(offsetof(T_kj_harilist, studhigh) == 86);
static_assert(offsetof(T_kj_harilist, cover) == 88);
static_assert(offsetof(T_kj_harilist, covert) == 90);
static_assert(offsetof(T_kj_harilist, coverl) == 92);
static_assert(offsetof(T_kj_harilist, kaipfr) == 94);
static_assert(offsetof(T_kj_harilist, kaipto) == 96);
static_assert(offsetof(T_kj_harilist, jointp) == 98);
static_assert(offsetof(T_kj_harilist, val104) == 104);
static_assert(offsetof(T_kj_harilist, kikaku) == 106);
static_assert(offsetof(T_kj_harilist, type2) == 118);
static_assert(offsetof(T_kj_harilist, size) == 120);
static_assert(offsetof(T_kj_harilist, tanjyu) == 264);
static_assert(offsetof(T_kj_harilist, hyomen) == 288);
static_assert(offsetof(T_kj_harilist, grade) == 312);
static_assert(offsetof(T_kj_harilist, covergrade) == 318);
static_assert(offsetof(T_kj_harilist, htype) == 320);
static_assert(offsetof(T_kj_harilist, hanlen_inp) == 322);
static_assert(offsetof(T_kj_harilist, coverkik) == 326);
static_assert(offsetof(T_kj_harilist, jointname) == 328);
static_assert(offsetof(T_kj_harilist, ittai) == 364);
static_assert(offsetof(T_kj_harilist, sentan) == 366);
static_assert(offsetof(T_kj_harilist, inpOKhari) == 368);
static_assert(offsetof(T_kj_harilist, OKhari) == 370);
static_assert(offsetof(T_kj_harilist, tanawase) == 372);
static_assert(offsetof(T_kj_harilist, comment) == 374);
static_assert(offsetof(T_kj_harilist, uniform) == 408);
static_assert(offsetof(T_kj_harilist, wing) == 412);
static_assert(offsetof(T_kj_harilist, wingt) == 414);
static_assert(offsetof(T_kj_harilist, wingl) == 416);
static_assert(offsetof(T_kj_harilist, wingw) == 418);
static_assert(offsetof(T_kj_harilist, wingcx) == 420);
static_assert(offsetof(T_kj_harilist, wingcy) == 422);
static_assert(offsetof(T_kj_harilist, wingpos) == 424);
static_assert(offsetof(T_kj_harilist, beamkik) == 426);
static_assert(offsetof(T_kj_harilist, dmyzai) == 428);
static_assert(offsetof(T_kj_harilist, endtype) == 430);
static_assert(offsetof(T_kj_harilist, bhweb) == 434);
static_assert(offsetof(T_kj_harilist, rsv_440) == 440);
static_assert(offsetof(T_kj_harilist, bhwkikaku) == 444);
static_assert(offsetof(T_kj_harilist, rsv_456) == 456);
static_assert(offsetof(T_kj_harilist, useflg) == 464);
static_assert(offsetof(T_kj_harilist, rsv_468) == 468);
static_assert(offsetof(T_kj_harilist, desnpH) == 472);
static_assert(offsetof(T_kj_harilist, desnpV) == 488);
static_assert(offsetof(T_kj_harilist, wcover) == 504);
static_assert(offsetof(T_kj_harilist, wcovert) == 506);
static_assert(offsetof(T_kj_harilist, wlidt) == 508);
static_assert(offsetof(T_kj_harilist, wcoverkik) == 510);
static_assert(offsetof(T_kj_harilist, wlidkik) == 512);
static_assert(offsetof(T_kj_harilist, wcovergrade) == 514);
static_assert(offsetof(T_kj_harilist, wlidgrade) == 516);
static_assert(offsetof(T_kj_harilist, tsuka) == 518);
static_assert(offsetof(T_kj_harilist, desH) == 520);
static_assert(offsetof(T_kj_harilist, desV) == 536);
static_assert(offsetof(T_kj_harilist, rsv_552) == 552);
