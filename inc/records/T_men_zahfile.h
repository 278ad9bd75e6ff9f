// T_men_zahfile (32 bytes): Face coordinate record of face files 541 and 571 (men_zahfile, men_Uzahfile), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_men_zahfile {
    std::uint8_t rsv_0[32];
};
#pragma pack(pop)

static_assert(sizeof(T_men_zahfile) == 32);
static_assert(offsetof(T_men_zahfile, rsv_0) == 0);
