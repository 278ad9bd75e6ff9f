// T_kj_setu: the 512-byte record of input file 101 (`kj_setu`): one column
// tier set, the columns and panel zones of one erection tier of a column line.
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_setu {
    std::uint8_t rsv_0[16];       // 0
    std::int16_t setuno;          // 16: tier number
    std::uint8_t rsv_18[2];       // 18
    std::int16_t buzaic;          // 20: members held, 0 to 40
    std::int16_t buzaisyu[40];    // 22: member kind: 0 column, 1 panel zone
    std::uint8_t rsv_102[80];     // 102
    std::int16_t buzaizoku[40];   // 182: 0 wholly in the tier, 1 continues above, 3 passes through, 2 comes from below
    std::uint8_t rsv_262[2];      // 262
    std::int32_t basesetno;       // 264: node at the foot of the run
    std::int32_t buzaip[40];      // 268: member index (kj_hashirah or kj_panelz)
    char name[22];                // 428: set name
    std::uint8_t rsv_450[62];     // 450
};
#pragma pack(pop)
static_assert(sizeof(T_kj_setu) == 512);
static_assert(offsetof(T_kj_setu, rsv_0) == 0);
static_assert(offsetof(T_kj_setu, setuno) == 16);
static_assert(offsetof(T_kj_setu, rsv_18) == 18);
static_assert(offsetof(T_kj_setu, buzaic) == 20);
static_assert(offsetof(T_kj_setu, buzaisyu) == 22);
static_assert(offsetof(T_kj_setu, rsv_102) == 102);
static_assert(offsetof(T_kj_setu, buzaizoku) == 182);
static_assert(offsetof(T_kj_setu, rsv_262) == 262);
static_assert(offsetof(T_kj_setu, basesetno) == 264);
static_assert(offsetof(T_kj_setu, buzaip) == 268);
static_assert(offsetof(T_kj_setu, name) == 428);
static_assert(offsetof(T_kj_setu, rsv_450) == 450);
