// T_w4j_plate: a 256-byte section-1 record of a .w4j fitting view file (one
// plate of the fitting's views). The reader filters on its kind; the rest
// belongs to the fitting part code.
//
// offset type   field
//   0    int32  kind: the record's kind (0 the plates the part pass places)
//   4    252 bytes carried unchanged
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_w4j_plate {
    std::int32_t kind;
    std::uint8_t rsv_4[252];
};
#pragma pack(pop)
static_assert(sizeof(T_w4j_plate) == 256);
static_assert(offsetof(T_w4j_plate, kind) == 0);
static_assert(offsetof(T_w4j_plate, rsv_4) == 4);
