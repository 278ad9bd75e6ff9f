// T_kj_KanaSpec: the 768-byte record of input file 179 (`kj_KanaSpec`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

// A pair of 12-byte texts: a series name and its product name.
#pragma pack(push, 1)
struct T_kj_KanaSpec_Text {
    char series[12];  // 0: series name
    char name[12];    // 12: product name
};
#pragma pack(pop)

static_assert(sizeof(T_kj_KanaSpec_Text) == 24);
static_assert(offsetof(T_kj_KanaSpec_Text, series) == 0);
static_assert(offsetof(T_kj_KanaSpec_Text, name) == 12);

#pragma pack(push, 4)
struct T_kj_KanaSpec {
    std::uint8_t rsv_0[44];       // 0
    std::int16_t netpckirikae;    // 44: net pieces: the length that separates sNetFln and sNetWeb
    std::uint8_t rsv_46[32];      // 46
    std::int16_t nSpecBase;       // 78: lifting pieces: check mode
    std::int16_t fSpecLen[2];     // 80: lifting pieces: two lengths
    std::int16_t fSpecClr[3];     // 84: lifting pieces: three offsets
    T_kj_KanaSpec_Text sTrap;     // 90: `sTrapSeries`, `sTrapName`: erection ladder
    T_kj_KanaSpec_Text sTrap2;    // 114: `sTrapSeries2`, `sTrapName2`: second erection ladder
    T_kj_KanaSpec_Text sOya[3];   // 138: `sOyaSeries`, `sOyaName`: lifeline fittings, types 0 to 2
    T_kj_KanaSpec_Text sNetFln;   // 210: net pieces on a flange
    T_kj_KanaSpec_Text sNetWeb;   // 234: net pieces on a web
    T_kj_KanaSpec_Text sPlumb;    // 258: plumbing pieces
    T_kj_KanaSpec_Text sTuri[4];  // 282: lifting pieces, types 0 to 3
    std::uint8_t rsv_378[390];    // 378
};
#pragma pack(pop)

static_assert(sizeof(T_kj_KanaSpec) == 768);
static_assert(offsetof(T_kj_KanaSpec, rsv_0) == 0);
static_assert(offsetof(T_kj_KanaSpec, netpckirikae) == 44);
static_assert(offsetof(T_kj_KanaSpec, rsv_46) == 46);
static_assert(offsetof(T_kj_KanaSpec, nSpecBase) == 78);
static_assert(offsetof(T_kj_KanaSpec, fSpecLen) == 80);
static_assert(offsetof(T_kj_KanaSpec, fSpecClr) == 84);
static_assert(offsetof(T_kj_KanaSpec, sTrap) == 90);
static_assert(offsetof(T_kj_KanaSpec, sTrap2) == 114);
static_assert(offsetof(T_kj_KanaSpec, sOya) == 138);
static_assert(offsetof(T_kj_KanaSpec, sNetFln) == 210);
static_assert(offsetof(T_kj_KanaSpec, sNetWeb) == 234);
static_assert(offsetof(T_kj_KanaSpec, sPlumb) == 258);
static_assert(offsetof(T_kj_KanaSpec, sTuri) == 282);
static_assert(offsetof(T_kj_KanaSpec, rsv_378) == 378);
