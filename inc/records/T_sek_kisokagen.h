// T_sek_kisokagen (128 bytes): Estimate foundation record of estimate file 455 (sek_kisokagen), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_sek_kisokagen {
    std::uint8_t rsv_0[128];
};
#pragma pack(pop)

static_assert(sizeof(T_sek_kisokagen) == 128);
static_assert(offsetof(T_sek_kisokagen, rsv_0) == 0);
