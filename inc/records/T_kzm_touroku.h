// T_kzm_touroku (96 bytes): one steel-kind registration of the steel registry
// (master file 30, `kzm_touroku`); record n - 1 is registry number n. The
// layout is the registry writer's. The file layer reads the size file and its
// management slot, writes the index range of the kind's sizes on loading, and
// the size merge reads the column codes, the sort kind and the group fields.
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 2)
struct T_kzm_touroku {
    std::int16_t gaibu;          // 0: external code
    std::int16_t naibu;          // 2: internal code (registry number); the group of its sizes when groupFlag is 0
    char ryaku[11];              // 4: abbreviation
    char name[13];               // 15: name
    std::int16_t param0;         // 28: carried
    char columnAttr[6][3];       // 30: size column codes; column i (size field s<i+1>) is a key with 'K' in byte 0 or 1
    std::int16_t param[6];       // 48: carried
    std::uint16_t usageFlags;    // 60: flag k is bit 15 - k
    std::int16_t sizeFileNo;     // 62: master file of the kind's sizes or bases; -1 none
    std::int16_t sizeCountNo;    // 64: mas_kanri slot counting that file; -1 none
    std::int16_t extra1;         // 66: on loading, index of the kind's first record in kzm_size or kzm_base
    std::int16_t extra2;         // 68: on loading, index of its last record (first - 1 when it has none)
    std::int16_t kindType1;      // 70: kind class
    std::int16_t kindType2;      // 72: sort kind of the size merge (2 and 5: s1 equal to s2 first)
    std::int16_t groupFlag;      // 74: non-zero: the group of the kind's sizes is groupIndex + 1
    std::int16_t groupIndex;     // 76: group key shared by the kinds drawing on one size file; -1 none
    std::int16_t param7;         // 78: carried
    std::int16_t param8;         // 80: carried
    std::int16_t relationGroup;  // 82: relation group of the standards master
    std::uint8_t rsv_84[12];     // 84: zero

    // The same fields as the steel material lookups read them: the kind
    // class, the shape class, the piece count (0 = not set) and the
    // zero-based index of the parent record (-1 none).
    std::int16_t syu() const noexcept { return kindType1; }
    std::int16_t kjo() const noexcept { return kindType2; }
    std::int16_t mai() const noexcept { return groupFlag; }
    std::int16_t moto() const noexcept { return groupIndex; }

    // The size field s1..s6 (column j - 1) is a key of the kind's sizes.
    bool key_column(int j) const noexcept
    {
        if (j < 1 || j > 6) return false;
        return columnAttr[j - 1][0] == 'K' || columnAttr[j - 1][1] == 'K';
    }
};
#pragma pack(pop)

static_assert(sizeof(T_kzm_touroku) == 96);
static_assert(offsetof(T_kzm_touroku, gaibu) == 0);
static_assert(offsetof(T_kzm_touroku, naibu) == 2);
static_assert(offsetof(T_kzm_touroku, ryaku) == 4);
static_assert(offsetof(T_kzm_touroku, name) == 15);
static_assert(offsetof(T_kzm_touroku, param0) == 28);
static_assert(offsetof(T_kzm_touroku, columnAttr) == 30);
static_assert(offsetof(T_kzm_touroku, param) == 48);
static_assert(offsetof(T_kzm_touroku, usageFlags) == 60);
static_assert(offsetof(T_kzm_touroku, sizeFileNo) == 62);
static_assert(offsetof(T_kzm_touroku, sizeCountNo) == 64);
static_assert(offsetof(T_kzm_touroku, extra1) == 66);
static_assert(offsetof(T_kzm_touroku, extra2) == 68);
static_assert(offsetof(T_kzm_touroku, kindType1) == 70);
static_assert(offsetof(T_kzm_touroku, kindType2) == 72);
static_assert(offsetof(T_kzm_touroku, groupFlag) == 74);
static_assert(offsetof(T_kzm_touroku, groupIndex) == 76);
static_assert(offsetof(T_kzm_touroku, param7) == 78);
static_assert(offsetof(T_kzm_touroku, param8) == 80);
static_assert(offsetof(T_kzm_touroku, relationGroup) == 82);
static_assert(offsetof(T_kzm_touroku, rsv_84) == 84);
