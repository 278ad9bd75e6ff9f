// T_buh_harigai (1024 bytes): Member outline of part file 523 (buh_harigai), written by the part pass.
// The record belongs to its writer; the bytes are carried unchanged.
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_buh_harigai {
    std::uint8_t rsv_0[108];
    double outline[2][5][3];  // 108: two five-point section outlines (the second at 228)
    std::uint8_t rsv_348[676];  // 348
};
#pragma pack(pop)

static_assert(sizeof(T_buh_harigai) == 1024);
static_assert(offsetof(T_buh_harigai, rsv_0) == 0);
static_assert(offsetof(T_buh_harigai, outline) == 108);
static_assert(offsetof(T_buh_harigai, rsv_348) == 348);
