// T_buh_plmark (512 bytes): Plate tally line of part file 510 (buh_plmark), written by the part pass.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are named where the code reads them.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_buh_plmark {
    std::uint8_t rsv_0[350];    // 0
    std::int16_t plzahn2;       // 350: number of plate points from plzahp2
    std::int32_t plzahp2;       // 352: first plate point in plate_zah; -1 when cleared
    std::uint8_t rsv_356[156];  // 356
};
#pragma pack(pop)

static_assert(sizeof(T_buh_plmark) == 512);
static_assert(offsetof(T_buh_plmark, rsv_0) == 0);
static_assert(offsetof(T_buh_plmark, plzahn2) == 350);
static_assert(offsetof(T_buh_plmark, plzahp2) == 352);
static_assert(offsetof(T_buh_plmark, rsv_356) == 356);
