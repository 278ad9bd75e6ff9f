// T_ken_renhari (132 bytes): Record of part-set file 550 (ken_renhari), written by the inspection program.
// The record belongs to its writer; the bytes are carried unchanged.
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_ken_renhari {
    std::uint8_t rsv_0[132];
};
#pragma pack(pop)

static_assert(sizeof(T_ken_renhari) == 132);
static_assert(offsetof(T_ken_renhari, rsv_0) == 0);
