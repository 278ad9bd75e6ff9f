// T_kj_setten: the 256-byte record of input file 110 (`kj_setten`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_setten {
    std::int16_t tno[2];       // 0: X and Y grid line through the node; -1 none
    std::uint8_t rsv_4[4];  // 4
    double xyz[3];             // 8: node position
    double xy2[2];                // 32: plan position, a second copy
    std::uint8_t rsv_48[66];  // 48
    std::int16_t ntp[2];       // 114: two sub grid lines through the node; -1 none
    std::int16_t shno[2];      // 118: sub grid line of each direction; -1 none
    std::uint8_t rsv_122[26];  // 122
    std::int32_t buzaig[8];             // 148: beams meeting at the node; -1 empty
    std::int32_t buzaic[2];    // 180: the column ending at and the column starting at the node; -1 none
    std::uint8_t rsv_188[68];  // 188
};
#pragma pack(pop)

static_assert(sizeof(T_kj_setten) == 256);
static_assert(offsetof(T_kj_setten, tno) == 0);
static_assert(offsetof(T_kj_setten, rsv_4) == 4);
static_assert(offsetof(T_kj_setten, xyz) == 8);
static_assert(offsetof(T_kj_setten, xy2) == 32);
static_assert(offsetof(T_kj_setten, rsv_48) == 48);
static_assert(offsetof(T_kj_setten, ntp) == 114);
static_assert(offsetof(T_kj_setten, shno) == 118);
static_assert(offsetof(T_kj_setten, rsv_122) == 122);
static_assert(offsetof(T_kj_setten, buzaig) == 148);
static_assert(offsetof(T_kj_setten, buzaic) == 180);
static_assert(offsetof(T_kj_setten, rsv_188) == 188);
