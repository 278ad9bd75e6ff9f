// T_kj_chukyaku: the 816-byte record of input files 126 (`kj_chukyaku`) and
// 139 (`kj_chukyakuSRC`), one column-base list entry. Plate sizes are shorts in
// tenths of a millimetre. Fields are named as the code that reads them needs
// them; the rest (anchor bolts, ribs, gussets, welds) is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_chukyaku {
    std::uint8_t rsv_0[5];  // 0
    char         SRC;           // 5: 'C' marks a built-up column base
    std::int16_t type;          // 6: 1 pitch given, 2 bolts free, 3 ready-made, 4 cross brace, 5 circular
    std::int16_t plate[4];      // 8: plate values: third value, first size (circle: diameter), second size, fourth value
    std::uint8_t rsv_16[8];  // 16
    std::int16_t bdist[4];      // 24: SRC base edge distances: main flange sides (+, -), second, third steel (tenths)
    std::int16_t ankei;  // 32: anchor bolt diameter (types 0 to 2 and 5)
    std::int16_t val34;  // 34: 0 takes val250
    std::int16_t ankhon;  // 36: anchor bolt count (types 0 to 2 and 5)
    std::uint8_t rsv_38[4];  // 38
    std::int16_t seikcode;      // 42: steel-material code of a ready-made base
    std::int16_t seisize[4];    // 44: ready-made sizes (tenths)
    std::uint8_t rsv_52[2];  // 52
    std::int16_t dupkey;  // 54: anchor-type bases: part of the duplicate key
    std::int16_t dupval;  // 56: anchor-type bases: must agree among duplicates
    std::uint8_t rsv_58[32];  // 58
    std::int16_t kikaku90;  // 90: base plate standard (adjustment)
    std::int16_t kikaku92;  // 92: second plate standard (adjustment)
    std::int16_t boltkik;  // 94: anchor bolt standard (adjustment)
    double height;  // 96: height of the base, mm (adjustment)
    std::int16_t grade[4];  // 104: grade codes as entered: base plate, second plate, third plate, anchor bolt
    std::uint8_t rsv_112[2];  // 112
    std::int16_t kikaku114;  // 114: standard of a plain ready-made base (adjustment)
    std::uint8_t rsv_116[2];  // 116
    std::int16_t kikaku118;  // 118: standard of a catalogued ready-made base (adjustment)
    std::int16_t kikaku120;  // 120: third plate standard (adjustment)
    std::uint8_t rsv_122[2];  // 122
    double hoffset;  // 124: height offset, mm (adjustment)
    std::uint8_t rsv_132[6];  // 132
    std::int16_t anctype;       // 138: anchor-bolt type
    std::int16_t iRetu;         // 140: bolt rows of a cross brace base
    std::int16_t boltflg;  // 142: not 0: anchor bolts of the bolt group of code 16, else 18
    std::uint8_t rsv_144[2];  // 144
    char         seiname[10];   // 146: designation of a ready-made base
    std::uint8_t rsv_156[10];  // 156
    char         basename[18];  // 166: name; the key of the name lookup
    double       bdrop;         // 184: SRC: vertical offset of the base
    std::int16_t sumicut[12];  // 192: corner cuts: four triples (type 2; cleared for types 1, 3, 5)
    std::uint8_t rsv_216[34];  // 216
    std::int16_t val250;  // 250: source of val34
    std::uint8_t rsv_252[12];  // 252
    std::int16_t inset[3];      // 264: three values in millimetres
    std::uint8_t rsv_270[208];  // 270
    char         boltpos[66];   // 478: bolt positions "x,y/x,y..."
    double       val544[2];     // 544: two values of type 2 and ready-made bases
    double       val560[2];     // 560: two values returned by GetBaseSize
    std::uint8_t rsv_576[240];  // 576

    // 54 read by the base sizes: the anchor bolt diameter of a ready-made base (type 3).
    std::int16_t seikei() const noexcept { return dupkey; }
    // The height of an ordinary base (types 1, 2, 5 and SRC bases), tenths:
    // the first plate value.
    std::int16_t takasa() const noexcept { return plate[0]; }
};
#pragma pack(pop)

static_assert(sizeof(T_kj_chukyaku) == 816);
static_assert(offsetof(T_kj_chukyaku, rsv_0) == 0);
static_assert(offsetof(T_kj_chukyaku, SRC) == 5);
static_assert(offsetof(T_kj_chukyaku, type) == 6);
static_assert(offsetof(T_kj_chukyaku, plate) == 8);
static_assert(offsetof(T_kj_chukyaku, rsv_16) == 16);
static_assert(offsetof(T_kj_chukyaku, bdist) == 24);
static_assert(offsetof(T_kj_chukyaku, ankei) == 32);
static_assert(offsetof(T_kj_chukyaku, val34) == 34);
static_assert(offsetof(T_kj_chukyaku, ankhon) == 36);
static_assert(offsetof(T_kj_chukyaku, rsv_38) == 38);
static_assert(offsetof(T_kj_chukyaku, seikcode) == 42);
static_assert(offsetof(T_kj_chukyaku, seisize) == 44);
static_assert(offsetof(T_kj_chukyaku, rsv_52) == 52);
static_assert(offsetof(T_kj_chukyaku, dupkey) == 54);
static_assert(offsetof(T_kj_chukyaku, dupval) == 56);
static_assert(offsetof(T_kj_chukyaku, rsv_58) == 58);
static_assert(offsetof(T_kj_chukyaku, kikaku90) == 90);
static_assert(offsetof(T_kj_chukyaku, kikaku92) == 92);
static_assert(offsetof(T_kj_chukyaku, boltkik) == 94);
static_assert(offsetof(T_kj_chukyaku, height) == 96);
static_assert(offsetof(T_kj_chukyaku, grade) == 104);
static_assert(offsetof(T_kj_chukyaku, rsv_112) == 112);
static_assert(offsetof(T_kj_chukyaku, kikaku114) == 114);
static_assert(offsetof(T_kj_chukyaku, rsv_116) == 116);
static_assert(offsetof(T_kj_chukyaku, kikaku118) == 118);
static_assert(offsetof(T_kj_chukyaku, kikaku120) == 120);
static_assert(offsetof(T_kj_chukyaku, rsv_122) == 122);
static_assert(offsetof(T_kj_chukyaku, hoffset) == 124);
static_assert(offsetof(T_kj_chukyaku, rsv_132) == 132);
static_assert(offsetof(T_kj_chukyaku, anctype) == 138);
static_assert(offsetof(T_kj_chukyaku, iRetu) == 140);
static_assert(offsetof(T_kj_chukyaku, boltflg) == 142);
static_assert(offsetof(T_kj_chukyaku, rsv_144) == 144);
static_assert(offsetof(T_kj_chukyaku, seiname) == 146);
static_assert(offsetof(T_kj_chukyaku, rsv_156) == 156);
static_assert(offsetof(T_kj_chukyaku, basename) == 166);
static_assert(offsetof(T_kj_chukyaku, bdrop) == 184);
static_assert(offsetof(T_kj_chukyaku, sumicut) == 192);
static_assert(offsetof(T_kj_chukyaku, rsv_216) == 216);
static_assert(offsetof(T_kj_chukyaku, val250) == 250);
static_assert(offsetof(T_kj_chukyaku, rsv_252) == 252);
static_assert(offsetof(T_kj_chukyaku, inset) == 264);
static_assert(offsetof(T_kj_chukyaku, rsv_270) == 270);
static_assert(offsetof(T_kj_chukyaku, boltpos) == 478);
static_assert(offsetof(T_kj_chukyaku, val544) == 544);
static_assert(offsetof(T_kj_chukyaku, val560) == 560);
static_assert(offsetof(T_kj_chukyaku, rsv_576) == 576);
