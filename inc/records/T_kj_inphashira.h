// T_kj_inphashira: the 1216-byte record of input file 153 (`kj_inphashira`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_inphashira {
    std::uint8_t rsv_0[64];       // 0
    double xzahyo[2][3];          // 64: unmoved axis points: bottom, top
    std::uint8_t rsv_112[28];     // 112
    std::int16_t errst;          // 140: first finding in kj_dad_errp
    std::int16_t errcnt;         // 142: number of findings
    std::uint8_t rsv_144[1072];  // 144
};
#pragma pack(pop)

static_assert(sizeof(T_kj_inphashira) == 1216);
static_assert(offsetof(T_kj_inphashira, rsv_0) == 0);
static_assert(offsetof(T_kj_inphashira, xzahyo) == 64);
static_assert(offsetof(T_kj_inphashira, rsv_112) == 112);
static_assert(offsetof(T_kj_inphashira, errst) == 140);
static_assert(offsetof(T_kj_inphashira, errcnt) == 142);
static_assert(offsetof(T_kj_inphashira, rsv_144) == 144);
