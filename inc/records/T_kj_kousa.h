// T_kj_kousa: the 32-byte record of input files 118 (`kj_knkousa`), 119 (`kj_mdkousa`), 120 (`kj_kousa`), 212 (`kj_sijikousa`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_kousa {
    std::int16_t syu;         // 0: kind of the crossing member: 1 main column, 2 stud, 3 girder, 4 small beam, 21 wall brace
    char midkousaSE;          // 2: middle crossing found at the crossed beam's start 'S' or end 'E', else ' '
    std::uint8_t created;     // 3: 255 when the record is created
    std::int16_t kousaflg;    // 4: where it lands on the crossed member: 0 start, 1 end, 2 middle
    std::uint8_t rsv_6[2];  // 6
    std::int16_t mysyu;       // 8: kind of the crossed member (9 node)
    std::int16_t selfg;       // 10: end of the crossing member that lands: 0 start, 1 end
    std::int32_t haichip;     // 12: index of the crossing member
    std::int32_t myp;         // 16: index of the crossed member
    std::uint8_t rsv_20[12];  // 20
};
#pragma pack(pop)
static_assert(sizeof(T_kj_kousa) == 32);
static_assert(offsetof(T_kj_kousa, syu) == 0);
static_assert(offsetof(T_kj_kousa, midkousaSE) == 2);
static_assert(offsetof(T_kj_kousa, created) == 3);
static_assert(offsetof(T_kj_kousa, kousaflg) == 4);
static_assert(offsetof(T_kj_kousa, rsv_6) == 6);
static_assert(offsetof(T_kj_kousa, mysyu) == 8);
static_assert(offsetof(T_kj_kousa, selfg) == 10);
static_assert(offsetof(T_kj_kousa, haichip) == 12);
static_assert(offsetof(T_kj_kousa, myp) == 16);
static_assert(offsetof(T_kj_kousa, rsv_20) == 20);
