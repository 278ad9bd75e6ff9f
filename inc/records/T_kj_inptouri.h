// T_kj_inptouri: the 512-byte record of input file 152 (`kj_inptouri`), a grid line.
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_inptouri {
    double line[2][3];          // 0: start and end point (x, y, z)
    std::uint8_t rsv_48[5];     // 48
    char yashi;                 // 53: outer side, '1' or '2' (else decided by the attribute flags)
    std::int16_t dflg;          // 54: change flag: +10 added, +1 deleted, +100 further mark
    std::uint8_t rsv_56[24];    // 56
    std::int16_t houko;         // 80: 0 parallel to the X axis, 1 parallel to the Y axis
    std::int16_t naname;        // 82: 0 X/Y line, 1 oblique, 10 short X/Y line
    char attr[8];               // 84: attribute text; flag characters at 84, 86 and 88
    std::uint8_t rsv_92[8];     // 92
    std::int16_t attrValue[3];  // 100: the values the flag characters at 84, 86, 88 select
    std::uint8_t rsv_106[6];    // 106
    std::int16_t kflg;          // 112: 0 all storeys, 1 one storey (per-storey line)
    std::uint8_t rsv_114[94];   // 114
    char name[16];              // 208: `name`, NUL-ended (empty for a sub line); 16 bytes named
    std::uint8_t rsv_224[288];  // 224
};
#pragma pack(pop)

static_assert(sizeof(T_kj_inptouri) == 512);
static_assert(offsetof(T_kj_inptouri, line) == 0);
static_assert(offsetof(T_kj_inptouri, rsv_48) == 48);
static_assert(offsetof(T_kj_inptouri, yashi) == 53);
static_assert(offsetof(T_kj_inptouri, dflg) == 54);
static_assert(offsetof(T_kj_inptouri, rsv_56) == 56);
static_assert(offsetof(T_kj_inptouri, houko) == 80);
static_assert(offsetof(T_kj_inptouri, naname) == 82);
static_assert(offsetof(T_kj_inptouri, attr) == 84);
static_assert(offsetof(T_kj_inptouri, rsv_92) == 92);
static_assert(offsetof(T_kj_inptouri, attrValue) == 100);
static_assert(offsetof(T_kj_inptouri, rsv_106) == 106);
static_assert(offsetof(T_kj_inptouri, kflg) == 112);
static_assert(offsetof(T_kj_inptouri, rsv_114) == 114);
static_assert(offsetof(T_kj_inptouri, name) == 208);
static_assert(offsetof(T_kj_inptouri, rsv_224) == 224);
