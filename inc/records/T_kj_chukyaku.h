// T_kj_chukyaku: the 816-byte record of input files 126 (`kj_chukyaku`) and
// 139 (`kj_chukyakuSRC`), one column-base list entry. Plate sizes are shorts in
// tenths of a millimetre. Fields are named as the code that reads them needs
// them; the rest (anchor bolts, ribs, gussets, welds) is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_chukyaku {
    std::uint8_t rsv_0[5];      // 0
    char         SRC;           // 5: 'C' marks a built-up column base
    std::int16_t type;          // 6: 1 pitch given, 2 bolts free, 3 ready-made, 4 cross brace, 5 circular
    std::int16_t plate[4];      // 8: plate values: third value, first size (circle: diameter), second size, fourth value
    std::uint8_t rsv_16[8];     // 16
    std::int16_t bdist[4];      // 24: SRC base edge distances: main flange sides (+, -), second, third steel (tenths)
    std::uint8_t rsv_32[10];    // 32
    std::int16_t seikcode;      // 42: steel-material code of a ready-made base
    std::int16_t seisize[4];    // 44: ready-made sizes (tenths)
    std::uint8_t rsv_52[86];    // 52
    std::int16_t anctype;       // 138: anchor-bolt type
    std::int16_t iRetu;         // 140: bolt rows of a cross brace base
    std::uint8_t rsv_142[4];    // 142
    char         seiname[10];   // 146: designation of a ready-made base
    std::uint8_t rsv_156[10];   // 156
    char         basename[18];  // 166: name; the key of the name lookup
    double       bdrop;         // 184: SRC: vertical offset of the base
    std::uint8_t rsv_192[72];   // 192
    std::int16_t inset[3];      // 264: three values in millimetres
    std::uint8_t rsv_270[208];  // 270
    char         boltpos[66];   // 478: bolt positions "x,y/x,y..."
    double       val544[2];     // 544: two values of type 2 and ready-made bases
    double       val560[2];     // 560: two values returned by GetBaseSize
    std::uint8_t rsv_576[240];  // 576
};
#pragma pack(pop)

static_assert(sizeof(T_kj_chukyaku) == 816);
static_assert(offsetof(T_kj_chukyaku, rsv_0) == 0);
static_assert(offsetof(T_kj_chukyaku, SRC) == 5);
static_assert(offsetof(T_kj_chukyaku, type) == 6);
static_assert(offsetof(T_kj_chukyaku, plate) == 8);
static_assert(offsetof(T_kj_chukyaku, rsv_16) == 16);
static_assert(offsetof(T_kj_chukyaku, bdist) == 24);
static_assert(offsetof(T_kj_chukyaku, rsv_32) == 32);
static_assert(offsetof(T_kj_chukyaku, seikcode) == 42);
static_assert(offsetof(T_kj_chukyaku, seisize) == 44);
static_assert(offsetof(T_kj_chukyaku, rsv_52) == 52);
static_assert(offsetof(T_kj_chukyaku, anctype) == 138);
static_assert(offsetof(T_kj_chukyaku, iRetu) == 140);
static_assert(offsetof(T_kj_chukyaku, rsv_142) == 142);
static_assert(offsetof(T_kj_chukyaku, seiname) == 146);
static_assert(offsetof(T_kj_chukyaku, rsv_156) == 156);
static_assert(offsetof(T_kj_chukyaku, basename) == 166);
static_assert(offsetof(T_kj_chukyaku, bdrop) == 184);
static_assert(offsetof(T_kj_chukyaku, rsv_192) == 192);
static_assert(offsetof(T_kj_chukyaku, inset) == 264);
static_assert(offsetof(T_kj_chukyaku, rsv_270) == 270);
static_assert(offsetof(T_kj_chukyaku, boltpos) == 478);
static_assert(offsetof(T_kj_chukyaku, val544) == 544);
static_assert(offsetof(T_kj_chukyaku, val560) == 560);
static_assert(offsetof(T_kj_chukyaku, rsv_576) == 576);
