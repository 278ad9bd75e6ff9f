// T_kj_inpline: the 128-byte record of input file 122 (`kj_inpline`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_inpline {
    double point[2][3];     // 0: the two points as entered
    double new_line[2][3];  // 48: the line through columns, two points
    std::uint8_t rsv_96[32];  // 96
};
#pragma pack(pop)
static_assert(sizeof(T_kj_inpline) == 128);
static_assert(offsetof(T_kj_inpline, point) == 0);
static_assert(offsetof(T_kj_inpline, new_line) == 48);
static_assert(offsetof(T_kj_inpline, rsv_96) == 96);
