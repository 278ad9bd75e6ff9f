// T_buh_platezah (32 bytes): Plate outline point of part file 502 (buh_platezah), written by the part pass.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are named where the code reads them.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_buh_platezah {
    double zahyo[2];          // 0: x, y in the plate's frame
    std::int16_t scrr;        // 16: scallop or corner-cut size
    std::int16_t scrtype;     // 18: scallop or corner-cut type
    std::uint8_t rsv_20[12];  // 20
};
#pragma pack(pop)

static_assert(sizeof(T_buh_platezah) == 32);
static_assert(offsetof(T_buh_platezah, zahyo) == 0);
static_assert(offsetof(T_buh_platezah, scrr) == 16);
static_assert(offsetof(T_buh_platezah, scrtype) == 18);
static_assert(offsetof(T_buh_platezah, rsv_20) == 20);
