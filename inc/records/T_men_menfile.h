// T_men_menfile (112 bytes): Face record of face files 540 and 570 (men_menfile, men_Umenfile), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_men_menfile {
    std::uint8_t rsv_0[112];
};
#pragma pack(pop)

static_assert(sizeof(T_men_menfile) == 112);
static_assert(offsetof(T_men_menfile, rsv_0) == 0);
