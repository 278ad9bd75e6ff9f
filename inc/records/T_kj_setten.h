// T_kj_setten: the 256-byte record of input file 110 (`kj_setten`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_setten {
    std::int16_t tno[2];       // 0: X and Y grid line through the node; -1 none
    std::int16_t kai;  // 4: storey (kj_kihtouriz) of the node
    std::uint8_t dir;  // 6: bit n belongs to beam slot n: 0 the beam's start lies at the node, 1 its end
    std::uint8_t rsv_7[1];  // 7
    double xyz[3];             // 8: node position
    double xy2[2];                // 32: plan position, a second copy
    std::uint8_t rsv_48[8];  // 48
    std::int32_t daihyo;  // 56: the node that represents this one; -1 itself
    std::uint8_t rsv_60[12];  // 60
    std::int16_t buzsyug[8];  // 72: per beam slot, 10 x the beam's OK type + its direction code; 0 a free slot
    std::int16_t buzsyuc[2];  // 88: kind of the column ending at and starting at the node: 1 main column, 2 stud, 0 none
    std::uint8_t rsv_92[22];  // 92
    std::int16_t ntp[2];       // 114: two sub grid lines through the node; -1 none
    std::int16_t shno[2];      // 118: sub grid line of each direction; -1 none
    std::uint8_t rsv_122[2];  // 122
    std::int32_t nextx;  // 124: next node along X; -1 at the end
    std::int32_t nexty;  // 128: next node along Y; -1 at the end
    std::int32_t nextr[2];  // 132: neighbour nodes of slots 2 and 3 (slots 0 and 1: nextx, nexty); -1 none
    std::uint8_t rsv_140[4];  // 140
    std::int32_t nextz;  // 144: next node above; -1 at the end
    std::int32_t buzaig[8];             // 148: beams meeting at the node; -1 empty
    std::int32_t buzaic[2];    // 180: the column ending at and the column starting at the node; -1 none
    std::int32_t panelp;  // 188: panel zone at the node
    std::uint8_t rsv_192[4];  // 192
    std::int16_t carried;  // 196: the beam on which a column ends at the node
    std::uint8_t rsv_198[58];  // 198
};
#pragma pack(pop)

static_assert(sizeof(T_kj_setten) == 256);
static_assert(offsetof(T_kj_setten, tno) == 0);
static_assert(offsetof(T_kj_setten, kai) == 4);
static_assert(offsetof(T_kj_setten, dir) == 6);
static_assert(offsetof(T_kj_setten, rsv_7) == 7);
static_assert(offsetof(T_kj_setten, xyz) == 8);
static_assert(offsetof(T_kj_setten, xy2) == 32);
static_assert(offsetof(T_kj_setten, rsv_48) == 48);
static_assert(offsetof(T_kj_setten, daihyo) == 56);
static_assert(offsetof(T_kj_setten, rsv_60) == 60);
static_assert(offsetof(T_kj_setten, buzsyug) == 72);
static_assert(offsetof(T_kj_setten, buzsyuc) == 88);
static_assert(offsetof(T_kj_setten, rsv_92) == 92);
static_assert(offsetof(T_kj_setten, ntp) == 114);
static_assert(offsetof(T_kj_setten, shno) == 118);
static_assert(offsetof(T_kj_setten, rsv_122) == 122);
static_assert(offsetof(T_kj_setten, nextx) == 124);
static_assert(offsetof(T_kj_setten, nexty) == 128);
static_assert(offsetof(T_kj_setten, nextr) == 132);
static_assert(offsetof(T_kj_setten, rsv_140) == 140);
static_assert(offsetof(T_kj_setten, nextz) == 144);
static_assert(offsetof(T_kj_setten, buzaig) == 148);
static_assert(offsetof(T_kj_setten, buzaic) == 180);
static_assert(offsetof(T_kj_setten, panelp) == 188);
static_assert(offsetof(T_kj_setten, rsv_192) == 192);
static_assert(offsetof(T_kj_setten, carried) == 196);
static_assert(offsetof(T_kj_setten, rsv_198) == 198);
