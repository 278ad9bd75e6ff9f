// T_kj_yukalist: the 128-byte record of input file 131 (`kj_yukalist`), one
// floor list entry.
// Lengths are stored in tenths of a millimetre unless stated. Fields are named
// as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_yukalist {
    char   name[8];       // 0: name; the lookup key
    double val[2];        // 8: two values in millimetres
    char   deckname[24];  // 24: floor-deck name
    char   text[80];      // 48: text the list dialog shows
};
#pragma pack(pop)

static_assert(sizeof(T_kj_yukalist) == 128);
static_assert(offsetof(T_kj_yukalist, name) == 0);
static_assert(offsetof(T_kj_yukalist, val) == 8);
static_assert(offsetof(T_kj_yukalist, deckname) == 24);
static_assert(offsetof(T_kj_yukalist, text) == 48);
