// T_kj_hashirah: the 2176-byte record of input file 111 (`kj_hashirah`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_hashirah {
    std::uint8_t rsv_0[24];      // 0
    double zure[2];              // 24: section offset in plan
    std::uint8_t rsv_40[40];     // 40
    double cntz[3];              // 80: base point
    double buzaiz[3][3];         // 104: axes: direction, local x, local y
    double zahyo[2][3];          // 176: end points, bottom and top
    std::uint8_t rsv_224[132];   // 224
    std::int16_t tpos[2];        // 356: face position code per end
    std::uint8_t rsv_360[30];    // 360
    std::int16_t harai[2];       // 390: closing face per end (signed)
    std::uint8_t rsv_394[26];    // 394
    double cutp[2][3];           // 420: cut point per end, foot then head
    double cutv[2][3];           // 468: cut plane normal per end
    std::uint8_t rsv_516[36];    // 516
    std::int16_t gusmai[2][3];   // 552: gusset plate count per end and group
    std::uint8_t rsv_564[32];    // 564
    double kaiten2;              // 596: second plan angle, radians
    std::uint8_t rsv_604[256];   // 604
    std::int32_t gusplh[2][3];   // 860: first gusset plate (buh_gusplh) per end and group; -1 none
    std::uint8_t rsv_884[912];   // 884
    std::int32_t storif[4];      // 1796: attachment at the foot: kind, index, ...
    std::int32_t etorif[4];      // 1812: attachment at the head: kind, index, ...
    std::int32_t inphaship;      // 1828: the input column
    std::uint8_t rsv_1832[344];  // 1832
};
#pragma pack(pop)

static_assert(sizeof(T_kj_hashirah) == 2176);
static_assert(offsetof(T_kj_hashirah, rsv_0) == 0);
static_assert(offsetof(T_kj_hashirah, zure) == 24);
static_assert(offsetof(T_kj_hashirah, rsv_40) == 40);
static_assert(offsetof(T_kj_hashirah, cntz) == 80);
static_assert(offsetof(T_kj_hashirah, buzaiz) == 104);
static_assert(offsetof(T_kj_hashirah, zahyo) == 176);
static_assert(offsetof(T_kj_hashirah, rsv_224) == 224);
static_assert(offsetof(T_kj_hashirah, tpos) == 356);
static_assert(offsetof(T_kj_hashirah, rsv_360) == 360);
static_assert(offsetof(T_kj_hashirah, harai) == 390);
static_assert(offsetof(T_kj_hashirah, rsv_394) == 394);
static_assert(offsetof(T_kj_hashirah, cutp) == 420);
static_assert(offsetof(T_kj_hashirah, cutv) == 468);
static_assert(offsetof(T_kj_hashirah, rsv_516) == 516);
static_assert(offsetof(T_kj_hashirah, gusmai) == 552);
static_assert(offsetof(T_kj_hashirah, rsv_564) == 564);
static_assert(offsetof(T_kj_hashirah, kaiten2) == 596);
static_assert(offsetof(T_kj_hashirah, rsv_604) == 604);
static_assert(offsetof(T_kj_hashirah, gusplh) == 860);
static_assert(offsetof(T_kj_hashirah, rsv_884) == 884);
static_assert(offsetof(T_kj_hashirah, storif) == 1796);
static_assert(offsetof(T_kj_hashirah, etorif) == 1812);
static_assert(offsetof(T_kj_hashirah, inphaship) == 1828);
static_assert(offsetof(T_kj_hashirah, rsv_1832) == 1832);
