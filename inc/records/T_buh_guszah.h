// T_buh_guszah (24 bytes): Gusset-plate outline vertex of part file 532 (buh_guszah), written by the part pass.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are named where the code reads them.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_buh_guszah {
    double xy[2];            // 0: the point in the plate frame
    std::uint8_t rsv_16[2];  // 16
    std::int16_t weld;       // 18: weld code of the edge from this point
    std::int16_t sckj;       // 20: corner kind
    std::int16_t scrr;       // 22: corner size
};
#pragma pack(pop)

static_assert(sizeof(T_buh_guszah) == 24);
static_assert(offsetof(T_buh_guszah, xy) == 0);
static_assert(offsetof(T_buh_guszah, rsv_16) == 16);
static_assert(offsetof(T_buh_guszah, weld) == 18);
static_assert(offsetof(T_buh_guszah, sckj) == 20);
static_assert(offsetof(T_buh_guszah, scrr) == 22);
