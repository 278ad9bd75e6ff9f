// T_cad_data: one 64-byte element record of a .cad drawing file. The file
// layer moves the records whole; the drawing code reads their geometry.
//
// offset type   field
//   0    int16  syu: the element kind (1 line, 2 circle, 3 arc, 4 and 5 texts)
//   2    int16  pno: the pen number
//   4    60 bytes the element's attributes and geometry, carried unchanged
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_cad_data {
    std::int16_t syu;
    std::int16_t pno;
    std::uint8_t rsv_4[60];
};
#pragma pack(pop)
static_assert(sizeof(T_cad_data) == 64);
static_assert(offsetof(T_cad_data, syu) == 0);
static_assert(offsetof(T_cad_data, pno) == 2);
static_assert(offsetof(T_cad_data, rsv_4) == 4);
