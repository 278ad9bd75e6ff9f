// T_men_moyou (48 bytes): Surface pattern record of face files 542 and 572 (men_moyou, men_Umoyou), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_men_moyou {
    std::uint8_t rsv_0[48];
};
#pragma pack(pop)

static_assert(sizeof(T_men_moyou) == 48);
static_assert(offsetof(T_men_moyou, rsv_0) == 0);
