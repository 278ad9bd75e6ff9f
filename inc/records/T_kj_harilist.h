// T_kj_harilist: the 600-byte record of input file 127 (`kj_harilist`), a
// beam-list entry. Fields are named as the code that reads them needs them;
// the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 2)
// One section specification: the steel code and four sizes in tenths.
struct T_kj_harilist_su {
    std::int16_t kcode;  // 0: steel material code
    std::int16_t s[4];   // 2: sizes (tenths)
};
#pragma pack(pop)
static_assert(sizeof(T_kj_harilist_su) == 10);
static_assert(offsetof(T_kj_harilist_su, kcode) == 0);
static_assert(offsetof(T_kj_harilist_su, s) == 2);

#pragma pack(push, 4)
struct T_kj_harilist {
    char fkai[5];               // 0: from-storey name
    char tkai[5];               // 5: to-storey name
    char name[14];              // 10: name (the mark members refer to)
    std::int16_t type;          // 24: beam kind 1 to 7
    T_kj_harilist_su su[3];     // 26: sections of the start, centre and end slots
    std::uint8_t rsv_56[26];    // 56
    std::int16_t jc;            // 82: joint count of the entry (only > 0 is tested)
    std::uint8_t rsv_84[34];    // 84
    std::int16_t type2;         // 118: detailed kind
    double size[3][6];          // 120: sizes per slot, mm: depth, width, thicknesses or third dimension
    std::uint8_t rsv_264[56];   // 264
    std::int16_t htype;         // 320: end-shape code (used modulo 10)
    std::uint8_t rsv_322[278];  // 322
};
#pragma pack(pop)
static_assert(sizeof(T_kj_harilist) == 600);
static_assert(offsetof(T_kj_harilist, fkai) == 0);
static_assert(offsetof(T_kj_harilist, tkai) == 5);
static_assert(offsetof(T_kj_harilist, name) == 10);
static_assert(offsetof(T_kj_harilist, type) == 24);
static_assert(offsetof(T_kj_harilist, su) == 26);
static_assert(offsetof(T_kj_harilist, rsv_56) == 56);
static_assert(offsetof(T_kj_harilist, jc) == 82);
static_assert(offsetof(T_kj_harilist, rsv_84) == 84);
static_assert(offsetof(T_kj_harilist, type2) == 118);
static_assert(offsetof(T_kj_harilist, size) == 120);
static_assert(offsetof(T_kj_harilist, rsv_264) == 264);
static_assert(offsetof(T_kj_harilist, htype) == 320);
static_assert(offsetof(T_kj_harilist, rsv_322) == 322);
