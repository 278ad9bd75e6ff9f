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
    std::int16_t grade;        // 8: grade code of the main member as entered
    std::int16_t kcode;        // 10: steel section code
    std::int16_t ssize[4];     // 12: section sizes (tenths)
    std::uint8_t rsv_20[2];    // 20
    std::int16_t kcode2;       // 22: steel code of the second member (a plate, or a section of group 14)
    std::int16_t grade2;       // 24: grade code of the second member as entered
    std::int16_t ssize2[2];    // 26: second member: thickness and width of a plate (tenths)
    std::uint8_t rsv_30[2];    // 30
    std::int16_t kikaku;       // 32: standard of the main member (adjustment)
    std::int16_t kikaku2;      // 34: standard of the second member (adjustment)
    double       size[6];      // 36: dimensions of the main member, mm (adjustment)
    double       tanjyu;       // 84: unit weight of the main member (adjustment)
    double       hyomen;       // 92: surface area of the main member (adjustment)
    double       size2[2];     // 100: second member: plate thickness and width, or first two dimensions (mm)
    double       tanjyu2;      // 116: unit weight of the second member
    double       hyomen2;      // 124: surface area of the second member
    double       size2b[2];    // 132: fifth and sixth dimensions of a group-14 second member
    std::uint8_t rsv_148[30];  // 148
    std::int16_t bhweb;        // 178: web grade code of a built-up main member
    std::int16_t bhwkikaku;    // 180: web standard of a built-up main member (adjustment)
    std::uint8_t rsv_182[10];  // 182
};
#pragma pack(pop)

static_assert(sizeof(T_kj_hlist) == 192);
static_assert(offsetof(T_kj_hlist, name) == 0);
static_assert(offsetof(T_kj_hlist, kind) == 6);
static_assert(offsetof(T_kj_hlist, grade) == 8);
static_assert(offsetof(T_kj_hlist, kcode) == 10);
static_assert(offsetof(T_kj_hlist, ssize) == 12);
static_assert(offsetof(T_kj_hlist, rsv_20) == 20);
static_assert(offsetof(T_kj_hlist, kcode2) == 22);
static_assert(offsetof(T_kj_hlist, grade2) == 24);
static_assert(offsetof(T_kj_hlist, ssize2) == 26);
static_assert(offsetof(T_kj_hlist, rsv_30) == 30);
static_assert(offsetof(T_kj_hlist, kikaku) == 32);
static_assert(offsetof(T_kj_hlist, kikaku2) == 34);
static_assert(offsetof(T_kj_hlist, size) == 36);
static_assert(offsetof(T_kj_hlist, tanjyu) == 84);
static_assert(offsetof(T_kj_hlist, hyomen) == 92);
static_assert(offsetof(T_kj_hlist, size2) == 100);
static_assert(offsetof(T_kj_hlist, tanjyu2) == 116);
static_assert(offsetof(T_kj_hlist, hyomen2) == 124);
static_assert(offsetof(T_kj_hlist, size2b) == 132);
static_assert(offsetof(T_kj_hlist, rsv_148) == 148);
static_assert(offsetof(T_kj_hlist, bhweb) == 178);
static_assert(offsetof(T_kj_hlist, bhwkikaku) == 180);
static_assert(offsetof(T_kj_hlist, rsv_182) == 182);
