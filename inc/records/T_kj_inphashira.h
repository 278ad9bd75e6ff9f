// T_kj_inphashira: the 1216-byte record of input file 153 (`kj_inphashira`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_inphashira {
    std::uint8_t rsv_0[32];     // 0
    double z0;                  // 32: level of the foot
    std::uint8_t rsv_40[16];    // 40
    double z1;                  // 56: level of the head
    std::uint8_t rsv_64[16];    // 64
    double lvl;                 // 80: list reference: the level
    std::uint8_t rsv_88[52];    // 88
    std::int16_t errst;         // 140: first finding in kj_dad_errp
    std::int16_t errcnt;        // 142: number of findings
    std::uint8_t rsv_144[164];  // 144
    std::int16_t tosou;         // 308: painting kind, input
    std::int16_t tosou_d;       // 310: painting kind, derived
    std::int16_t taika[4];      // 312: fireproofing, input
    std::int16_t tenjo[4];      // 320: ceiling split, input: kind below, kind above, % below, % above
    std::int16_t taika_d[4];    // 328: fireproofing, derived
    std::int16_t tenjo_d[4];    // 336: ceiling split, derived
    std::uint8_t rsv_344[76];   // 344
    std::int16_t tosou_men[4];  // 420: painting face flags
    std::uint8_t rsv_428[506];  // 428
    char mark[16];              // 934: list reference: the mark
    std::uint8_t rsv_950[266];  // 950
};
#pragma pack(pop)

static_assert(sizeof(T_kj_inphashira) == 1216);
static_assert(offsetof(T_kj_inphashira, rsv_0) == 0);
static_assert(offsetof(T_kj_inphashira, z0) == 32);
static_assert(offsetof(T_kj_inphashira, rsv_40) == 40);
static_assert(offsetof(T_kj_inphashira, z1) == 56);
static_assert(offsetof(T_kj_inphashira, rsv_64) == 64);
static_assert(offsetof(T_kj_inphashira, lvl) == 80);
static_assert(offsetof(T_kj_inphashira, rsv_88) == 88);
static_assert(offsetof(T_kj_inphashira, errst) == 140);
static_assert(offsetof(T_kj_inphashira, errcnt) == 142);
static_assert(offsetof(T_kj_inphashira, rsv_144) == 144);
static_assert(offsetof(T_kj_inphashira, tosou) == 308);
static_assert(offsetof(T_kj_inphashira, tosou_d) == 310);
static_assert(offsetof(T_kj_inphashira, taika) == 312);
static_assert(offsetof(T_kj_inphashira, tenjo) == 320);
static_assert(offsetof(T_kj_inphashira, taika_d) == 328);
static_assert(offsetof(T_kj_inphashira, tenjo_d) == 336);
static_assert(offsetof(T_kj_inphashira, rsv_344) == 344);
static_assert(offsetof(T_kj_inphashira, tosou_men) == 420);
static_assert(offsetof(T_kj_inphashira, rsv_428) == 428);
static_assert(offsetof(T_kj_inphashira, mark) == 934);
static_assert(offsetof(T_kj_inphashira, rsv_950) == 950);
