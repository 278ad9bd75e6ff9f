// T_buh_tkplzah (40 bytes): Taiko-plate outline vertex of part file 537 (buh_tkplzah), written by the part pass.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are named where the code reads them.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_buh_tkplzah {
    std::int16_t lflg;       // 0: 0 first vertex, 1 further, 2 last (closes the plate)
    std::int16_t ichi;       // 2: position code; its remainder modulo 100 counts
    std::int16_t kaisaki;    // 4: bevel code of the edge
    std::uint8_t rsv_6[2];   // 6
    double xyz[3];           // 8: vertex
    std::int16_t tekino;     // 32: per-vertex code
    std::int16_t side;       // 34: side 0 or 1
    std::int32_t dtl;        // 36: thickness (tenths) or diaphragm detail index
};
#pragma pack(pop)

static_assert(sizeof(T_buh_tkplzah) == 40);
static_assert(offsetof(T_buh_tkplzah, lflg) == 0);
static_assert(offsetof(T_buh_tkplzah, ichi) == 2);
static_assert(offsetof(T_buh_tkplzah, xyz) == 8);
static_assert(offsetof(T_buh_tkplzah, dtl) == 36);
static_assert(offsetof(T_buh_tkplzah, kaisaki) == 4);
static_assert(offsetof(T_buh_tkplzah, rsv_6) == 6);
static_assert(offsetof(T_buh_tkplzah, tekino) == 32);
static_assert(offsetof(T_buh_tkplzah, side) == 34);
