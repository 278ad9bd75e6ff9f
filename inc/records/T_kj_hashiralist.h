// T_kj_hashiralist: the 560-byte record of input files 125 (`kj_hashiralist`)
// and 138 (`kj_hashiralistSRC`), one column-list entry: storey range, kind
// letter, type, three sections, the column-base names of head and base and
// the values derived by the structure adjustment. Shorts marked tenths hold
// tenths of a millimetre. Fields are named as the code that reads them needs
// them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#pragma pack(push, 4)
struct T_kj_hashiralist {
    char         kaifr[5];      // 0: floor-from name; empty: no bound
    char         kaito[5];      // 5: floor-to name; empty: no bound
    std::uint8_t rsv_10[5];  // 10
    char         SRC;           // 15: composite letter 'C', 'R' or 'D'; else a plain steel column
    std::int16_t coltype;       // 16: 1 main column, 2 stud, 3 G column, 4 RC column
    std::int16_t kcode;         // 18: steel code of section 1
    std::int16_t ssize[4];      // 20: sizes of section 1 (tenths)
    std::int16_t grade;  // 28: grade code of section 1 as entered
    std::int16_t kcode2;        // 30: steel code of section 2
    std::int16_t ssize2[4];     // 32: sizes of section 2 (tenths)
    std::int16_t grade2;  // 40: grade code of section 2 as entered
    std::int16_t shin;          // 42: composite core value (tenths)
    std::int16_t zure[2];       // 44: SRC: offsets of the second and third steels (tenths)
    char         headname[12];  // 48: column-base entry of the column head
    std::int16_t studval[2];    // 60: stud column values (type 2)
    std::int16_t listval;       // 64: value read by the member manager
    std::uint8_t rsv_66[6];  // 66
    std::int16_t chukyakup;  // 72: column-base index of a type-1 column (adjustment); -1 none
    std::int16_t kaipfr;        // 74: storey index of the floor-from name, derived
    std::int16_t kaipto;        // 76: storey index of the floor-to name, derived
    std::int16_t jlistp;        // 78: joint-list index (-1 none)
    std::int16_t val80;  // 80: set to -1 by the adjustment
    std::int16_t kikaku;          // 82: steel standard
    std::int16_t kikaku23[2];  // 84: standards of sections 2 and 3 (adjustment)
    std::int16_t kikakuB[3];  // 88: second standards of sections 1 to 3, the same values (adjustment)
    std::int16_t rcval;         // 94: RC value (tenths; type 4)
    double       size[3][6];    // 96: six dimensions per section, derived
    double       tanjyu;        // 240: unit weight of section 1, derived
    double       hyomen;        // 248: surface area of section 1, derived
    double       tanjyu2;       // 256
    double       hyomen2;       // 264
    std::int16_t headp;         // 272: column-base index of the head, derived; -1 none
    std::int16_t basep;         // 274: column-base index of the base, derived; -1 none
    std::int16_t jointp[2];  // 276: joint indexes of slots 0 and 1 of a stud (adjustment); -1 none
    char         basename[12];  // 280: column-base entry of the column base
    double       tanjyu3;       // 292
    double       hyomen3;       // 300
    std::uint8_t srcdata[16];   // 308: two 8-byte composite values
    std::int16_t kcode3;        // 324: steel code of section 3
    std::int16_t ssize3[4];     // 326: sizes of section 3 (tenths)
    std::int16_t grade3;  // 334: grade code of section 3 as entered
    std::int16_t inpHMhashi;    // 336: column-type value as entered
    std::int16_t HMhashi;       // 338: the same as settled by the adjustment
    std::uint8_t rsv_340[34];  // 340
    char studjoint[12];  // 374: stud joint name (type 2)
    std::int16_t studkind;      // 386: stud kind (type 2)
    std::int16_t dmyzai;        // 388: 1: a dummy entry (read for studs)
    std::int16_t rcval2;        // 390: second RC value (tenths; type 4)
    std::int16_t bhweb[3];  // 392: web grade codes of built-up sections 1 to 3
    std::uint8_t rsv_398[4];  // 398
    char         name2[12];     // 402: second name (a stud joint name)
    std::int16_t name2p;        // 414: joint index of name2, derived
    char         name[20];      // 416: entry name
    std::int16_t kikaku2;         // 436: second steel standard
    std::int16_t bhwkik23[2];  // 438: web standards of built-up sections 2 and 3 (with kikaku2 the first copy)
    std::int16_t bhwkikB[3];  // 442: second copy of the web standards of sections 1 to 3
    std::int16_t kyodo[3];  // 448: material strength of the standards of sections 1 to 3
    std::int16_t kyodoB[3];  // 454: second copy of the strengths
    std::uint8_t rsv_460[100];  // 460

    // Groups 6 and 5 keep the thicknesses of their plates (tenths) in the
    // second and third size words of section 1 (bytes 22 and 24).
    std::int16_t taikoatu(int i) const { return ssize[1 + (i != 0)]; }
    void set_taikoatu(int i, std::int16_t v) { ssize[1 + (i != 0)] = v; }
    // SRC: the turning angles of the second and third steels (degrees), the
    // two doubles of srcdata.
    double furikaku(int i) const
    {
        double v;
        std::memcpy(&v, srcdata + 8 * (i != 0), sizeof v);
        return v;
    }
    void set_furikaku(int i, double v) { std::memcpy(srcdata + 8 * (i != 0), &v, sizeof v); }
};
#pragma pack(pop)

static_assert(sizeof(T_kj_hashiralist) == 560);
static_assert(offsetof(T_kj_hashiralist, kaifr) == 0);
static_assert(offsetof(T_kj_hashiralist, kaito) == 5);
static_assert(offsetof(T_kj_hashiralist, rsv_10) == 10);
static_assert(offsetof(T_kj_hashiralist, SRC) == 15);
static_assert(offsetof(T_kj_hashiralist, coltype) == 16);
static_assert(offsetof(T_kj_hashiralist, kcode) == 18);
static_assert(offsetof(T_kj_hashiralist, ssize) == 20);
static_assert(offsetof(T_kj_hashiralist, grade) == 28);
static_assert(offsetof(T_kj_hashiralist, kcode2) == 30);
static_assert(offsetof(T_kj_hashiralist, ssize2) == 32);
static_assert(offsetof(T_kj_hashiralist, grade2) == 40);
static_assert(offsetof(T_kj_hashiralist, shin) == 42);
static_assert(offsetof(T_kj_hashiralist, zure) == 44);
static_assert(offsetof(T_kj_hashiralist, headname) == 48);
static_assert(offsetof(T_kj_hashiralist, studval) == 60);
static_assert(offsetof(T_kj_hashiralist, listval) == 64);
static_assert(offsetof(T_kj_hashiralist, rsv_66) == 66);
static_assert(offsetof(T_kj_hashiralist, chukyakup) == 72);
static_assert(offsetof(T_kj_hashiralist, kaipfr) == 74);
static_assert(offsetof(T_kj_hashiralist, kaipto) == 76);
static_assert(offsetof(T_kj_hashiralist, jlistp) == 78);
static_assert(offsetof(T_kj_hashiralist, val80) == 80);
static_assert(offsetof(T_kj_hashiralist, kikaku) == 82);
static_assert(offsetof(T_kj_hashiralist, kikaku23) == 84);
static_assert(offsetof(T_kj_hashiralist, kikakuB) == 88);
static_assert(offsetof(T_kj_hashiralist, rcval) == 94);
static_assert(offsetof(T_kj_hashiralist, size) == 96);
static_assert(offsetof(T_kj_hashiralist, tanjyu) == 240);
static_assert(offsetof(T_kj_hashiralist, hyomen) == 248);
static_assert(offsetof(T_kj_hashiralist, tanjyu2) == 256);
static_assert(offsetof(T_kj_hashiralist, hyomen2) == 264);
static_assert(offsetof(T_kj_hashiralist, headp) == 272);
static_assert(offsetof(T_kj_hashiralist, basep) == 274);
static_assert(offsetof(T_kj_hashiralist, jointp) == 276);
static_assert(offsetof(T_kj_hashiralist, basename) == 280);
static_assert(offsetof(T_kj_hashiralist, tanjyu3) == 292);
static_assert(offsetof(T_kj_hashiralist, hyomen3) == 300);
static_assert(offsetof(T_kj_hashiralist, srcdata) == 308);
static_assert(offsetof(T_kj_hashiralist, kcode3) == 324);
static_assert(offsetof(T_kj_hashiralist, ssize3) == 326);
static_assert(offsetof(T_kj_hashiralist, grade3) == 334);
static_assert(offsetof(T_kj_hashiralist, inpHMhashi) == 336);
static_assert(offsetof(T_kj_hashiralist, HMhashi) == 338);
static_assert(offsetof(T_kj_hashiralist, rsv_340) == 340);
static_assert(offsetof(T_kj_hashiralist, studjoint) == 374);
static_assert(offsetof(T_kj_hashiralist, studkind) == 386);
static_assert(offsetof(T_kj_hashiralist, dmyzai) == 388);
static_assert(offsetof(T_kj_hashiralist, rcval2) == 390);
static_assert(offsetof(T_kj_hashiralist, bhweb) == 392);
static_assert(offsetof(T_kj_hashiralist, rsv_398) == 398);
static_assert(offsetof(T_kj_hashiralist, name2) == 402);
static_assert(offsetof(T_kj_hashiralist, name2p) == 414);
static_assert(offsetof(T_kj_hashiralist, name) == 416);
static_assert(offsetof(T_kj_hashiralist, kikaku2) == 436);
static_assert(offsetof(T_kj_hashiralist, bhwkik23) == 438);
static_assert(offsetof(T_kj_hashiralist, bhwkikB) == 442);
static_assert(offsetof(T_kj_hashiralist, kyodo) == 448);
static_assert(offsetof(T_kj_hashiralist, kyodoB) == 454);
static_assert(offsetof(T_kj_hashiralist, rsv_460) == 460);
