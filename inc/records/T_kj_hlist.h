// T_kj_hlist: the 192-byte record of input file 149 (`kj_hlist`), one
// supplementary-member list entry.
// Lengths are stored in tenths of a millimetre unless stated. Fields are named
// as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_hlist {
    char         name[6];      // 0: name; the lookup key
    std::int16_t kind;         // 6: 1-5, the codes of the kind choice list
    std::uint8_t rsv_8[2];     // 8
    std::int16_t kcode;        // 10: steel section code
    std::int16_t ssize[4];     // 12: section sizes (tenths)
    std::uint8_t rsv_20[124];  // 20
    char         text[48];     // 144: text the list dialog shows
};
#pragma pack(pop)

static_assert(sizeof(T_kj_hlist) == 192);
static_assert(offsetof(T_kj_hlist, name) == 0);
static_assert(offsetof(T_kj_hlist, kind) == 6);
static_assert(offsetof(T_kj_hlist, rsv_8) == 8);
static_assert(offsetof(T_kj_hlist, kcode) == 10);
static_assert(offsetof(T_kj_hlist, ssize) == 12);
static_assert(offsetof(T_kj_hlist, rsv_20) == 20);
static_assert(offsetof(T_kj_hlist, text) == 144);
