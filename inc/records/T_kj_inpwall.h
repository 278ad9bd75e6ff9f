// T_kj_inpwall: the 448-byte record of input file 208 (`kj_inpwall`), one low
// (waist) wall.
// Lengths in millimetres. Fields are named as the code that reads them needs
// them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_inpwall {
    std::uint8_t rsv_0[16];     // 0
    double       jzahyo[2][3];  // 16: real start and end point
    double       xzahyo[2][3];  // 64: start and end point at the node crossings
    std::uint8_t rsv_112[16];   // 112
    std::int16_t nMoveHorzDir;  // 128: horizontal move direction (2 the opposite side)
    std::uint8_t rsv_130[6];    // 130
    double       dMoveHorzVal;  // 136: horizontal move distance
    std::uint8_t rsv_144[32];   // 144
    std::int16_t errst;         // 176: first finding in kj_dad_errp
    std::int16_t errcnt;        // 178: number of findings
    std::int32_t nListp;        // 180: entry of the low-wall list kj_walllist (< 0 none)
    std::uint8_t rsv_184[8];    // 184
    double       dBottom;       // 192: bottom level
    double       dCntz[2][3];   // 200: centre line
    double       dCutp[2][3];   // 248: definition line, cut at the members the wall meets
    double       dCutv[2][3];   // 296: end-plane normals at the start and the end
    std::uint8_t rsv_344[8];    // 344
    double       dKaiko[3][2];  // 352: openings: distance from the real start point, width
    std::uint8_t rsv_400[48];   // 400
};
#pragma pack(pop)

static_assert(sizeof(T_kj_inpwall) == 448);
static_assert(offsetof(T_kj_inpwall, rsv_0) == 0);
static_assert(offsetof(T_kj_inpwall, jzahyo) == 16);
static_assert(offsetof(T_kj_inpwall, xzahyo) == 64);
static_assert(offsetof(T_kj_inpwall, rsv_112) == 112);
static_assert(offsetof(T_kj_inpwall, nMoveHorzDir) == 128);
static_assert(offsetof(T_kj_inpwall, rsv_130) == 130);
static_assert(offsetof(T_kj_inpwall, dMoveHorzVal) == 136);
static_assert(offsetof(T_kj_inpwall, rsv_144) == 144);
static_assert(offsetof(T_kj_inpwall, errst) == 176);
static_assert(offsetof(T_kj_inpwall, errcnt) == 178);
static_assert(offsetof(T_kj_inpwall, nListp) == 180);
static_assert(offsetof(T_kj_inpwall, rsv_184) == 184);
static_assert(offsetof(T_kj_inpwall, dBottom) == 192);
static_assert(offsetof(T_kj_inpwall, dCntz) == 200);
static_assert(offsetof(T_kj_inpwall, dCutp) == 248);
static_assert(offsetof(T_kj_inpwall, dCutv) == 296);
static_assert(offsetof(T_kj_inpwall, rsv_344) == 344);
static_assert(offsetof(T_kj_inpwall, dKaiko) == 352);
static_assert(offsetof(T_kj_inpwall, rsv_400) == 400);
