// T_kj_inpmoyadoub: the 480-byte record of input files 171 (`kj_inpdoub`), 172 (`kj_inpmoya`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_inpmoyadoub {
    std::uint8_t rsv_0[64];     // 0
    std::int16_t hmuki;         // 64: facing of the section
    std::uint8_t rsv_66[62];    // 66
    std::int16_t errst;         // 128: first finding in kj_dad_errp
    std::int16_t errcnt;        // 130: number of findings
    std::uint8_t errbit[8];     // 132: part-error bits
    std::uint8_t rsv_140[5];    // 140
    char aiban[8];              // 145: match number
    std::uint8_t rsv_153[163];  // 153
    std::int32_t mdp[6];        // 316: derived purlin or girt record per piece slot, -1 none
    std::uint8_t rsv_340[140];  // 340
};
#pragma pack(pop)

static_assert(sizeof(T_kj_inpmoyadoub) == 480);
static_assert(offsetof(T_kj_inpmoyadoub, rsv_0) == 0);
static_assert(offsetof(T_kj_inpmoyadoub, hmuki) == 64);
static_assert(offsetof(T_kj_inpmoyadoub, rsv_66) == 66);
static_assert(offsetof(T_kj_inpmoyadoub, errst) == 128);
static_assert(offsetof(T_kj_inpmoyadoub, errcnt) == 130);
static_assert(offsetof(T_kj_inpmoyadoub, errbit) == 132);
static_assert(offsetof(T_kj_inpmoyadoub, rsv_140) == 140);
static_assert(offsetof(T_kj_inpmoyadoub, aiban) == 145);
static_assert(offsetof(T_kj_inpmoyadoub, rsv_153) == 153);
static_assert(offsetof(T_kj_inpmoyadoub, mdp) == 316);
static_assert(offsetof(T_kj_inpmoyadoub, rsv_340) == 340);
