// T_ken_renrand (188 bytes): Record of part-set file 553 (ken_renrand), written by the inspection program.
// The record belongs to its writer; the bytes are carried unchanged.
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_ken_renrand {
    std::uint8_t rsv_0[188];
};
#pragma pack(pop)

static_assert(sizeof(T_ken_renrand) == 188);
static_assert(offsetof(T_ken_renrand, rsv_0) == 0);
