// T_kj_bracelist: the 520-byte record of input file 129 (`kj_bracelist`), a
// brace-list entry. Fields are named as the code that reads them needs them;
// the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_bracelist {
    char name[6];               // 0: list name, NUL-ended
    std::int16_t dadtype;       // 6: brace type used by the adjustment (derived from type)
    std::int16_t type;          // 8: brace type as entered
    std::int16_t kcode;         // 10: steel code of the member
    std::int16_t s[4];          // 12: the member's four sizes (tenths)
    std::uint8_t rsv_20[500];   // 20
};
#pragma pack(pop)
static_assert(sizeof(T_kj_bracelist) == 520);
static_assert(offsetof(T_kj_bracelist, name) == 0);
static_assert(offsetof(T_kj_bracelist, dadtype) == 6);
static_assert(offsetof(T_kj_bracelist, type) == 8);
static_assert(offsetof(T_kj_bracelist, kcode) == 10);
static_assert(offsetof(T_kj_bracelist, s) == 12);
static_assert(offsetof(T_kj_bracelist, rsv_20) == 20);
