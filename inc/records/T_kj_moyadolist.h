// T_kj_moyadolist: the 256-byte record of input file 130 (`kj_moyadolist`),
// one purlin/girt list entry.
// Lengths are stored in tenths of a millimetre unless stated. Fields are named
// as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_moyadolist {
    char         name[6];      // 0: name; the lookup key
    std::int16_t kind;         // 6: 1 girt, 2 purlin, 3 joist
    std::int16_t val8;         // 8
    std::int16_t kcode;        // 10: steel section code
    std::int16_t ssize[4];     // 12: section sizes (tenths)
    std::int16_t baseidx;      // 20: column-base index of basename (adjustment); -1 none
    std::int16_t kikaku;       // 22: standard (adjustment)
    double       size[6];      // 24: section dimensions, mm (adjustment)
    double       tanjyu;       // 72: unit weight (adjustment)
    double       hyomen;       // 80: surface area per length (adjustment)
    std::int16_t grade;        // 88: grade code as entered
    std::uint8_t rsv_90[6];  // 90
    char         text[34];     // 96: text the list dialog shows
    std::int16_t bhweb;        // 130: web grade code of a built-up section
    std::int16_t bhwkikaku;    // 132: web standard of a built-up section (adjustment)
    std::uint8_t rsv_134[10];  // 134
    char         text2[48];    // 144: second text: the column-base name
    std::uint8_t rsv_192[64];  // 192

    // The web standard, int16 at byte 132 (inside the dialog text's room).
    std::int16_t kikakuW() const noexcept { return bhwkikaku; }
};
#pragma pack(pop)

static_assert(sizeof(T_kj_moyadolist) == 256);
static_assert(offsetof(T_kj_moyadolist, name) == 0);
static_assert(offsetof(T_kj_moyadolist, kind) == 6);
static_assert(offsetof(T_kj_moyadolist, val8) == 8);
static_assert(offsetof(T_kj_moyadolist, kcode) == 10);
static_assert(offsetof(T_kj_moyadolist, ssize) == 12);
static_assert(offsetof(T_kj_moyadolist, baseidx) == 20);
static_assert(offsetof(T_kj_moyadolist, kikaku) == 22);
static_assert(offsetof(T_kj_moyadolist, size) == 24);
static_assert(offsetof(T_kj_moyadolist, tanjyu) == 72);
static_assert(offsetof(T_kj_moyadolist, hyomen) == 80);
static_assert(offsetof(T_kj_moyadolist, grade) == 88);
static_assert(offsetof(T_kj_moyadolist, rsv_90) == 90);
static_assert(offsetof(T_kj_moyadolist, text) == 96);
static_assert(offsetof(T_kj_moyadolist, bhweb) == 130);
static_assert(offsetof(T_kj_moyadolist, bhwkikaku) == 132);
static_assert(offsetof(T_kj_moyadolist, rsv_134) == 134);
static_assert(offsetof(T_kj_moyadolist, text2) == 144);
static_assert(offsetof(T_kj_moyadolist, rsv_192) == 192);
