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
    std::uint8_t rsv_20[4];   // 20
    double       dsize[4];     // 24: section sizes, mm
    std::uint8_t rsv_56[40];  // 56
    char         text[48];     // 96: text the list dialog shows
    char         text2[48];    // 144: second text
    std::uint8_t rsv_192[64];  // 192
};
#pragma pack(pop)

static_assert(sizeof(T_kj_moyadolist) == 256);
static_assert(offsetof(T_kj_moyadolist, name) == 0);
static_assert(offsetof(T_kj_moyadolist, kind) == 6);
static_assert(offsetof(T_kj_moyadolist, val8) == 8);
static_assert(offsetof(T_kj_moyadolist, kcode) == 10);
static_assert(offsetof(T_kj_moyadolist, ssize) == 12);
static_assert(offsetof(T_kj_moyadolist, rsv_20) == 20);
static_assert(offsetof(T_kj_moyadolist, dsize) == 24);
static_assert(offsetof(T_kj_moyadolist, rsv_56) == 56);
static_assert(offsetof(T_kj_moyadolist, text) == 96);
static_assert(offsetof(T_kj_moyadolist, text2) == 144);
static_assert(offsetof(T_kj_moyadolist, rsv_192) == 192);
