// T_kj_kousa: the 32-byte record of input files 118 (`kj_knkousa`), 119 (`kj_mdkousa`), 120 (`kj_kousa`), 212 (`kj_sijikousa`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_kousa {
    std::int16_t syu;       // 0: crossing kind (2 a stud, 3 and 4 beam ends, 20 floor brace, 21 wall brace)
    std::uint8_t rsv_2[2];  // 2
    std::int16_t kousaflg;  // 4: side word (2: the beam ends a stud top takes)
    std::uint8_t rsv_6[4];  // 6
    std::int16_t selfg;     // 10: end of the crossing member: 0 start, 1 end, 2 middle
    std::int32_t haichip;   // 12: index of the crossing member
    std::uint8_t rsv_16[16];  // 16
};
#pragma pack(pop)
static_assert(sizeof(T_kj_kousa) == 32);
static_assert(offsetof(T_kj_kousa, syu) == 0);
static_assert(offsetof(T_kj_kousa, rsv_2) == 2);
static_assert(offsetof(T_kj_kousa, kousaflg) == 4);
static_assert(offsetof(T_kj_kousa, rsv_6) == 6);
static_assert(offsetof(T_kj_kousa, selfg) == 10);
static_assert(offsetof(T_kj_kousa, haichip) == 12);
static_assert(offsetof(T_kj_kousa, rsv_16) == 16);
