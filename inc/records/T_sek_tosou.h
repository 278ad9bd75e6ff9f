// T_sek_tosou (40 bytes): Estimate paint record of estimate file 412 (sek_tosou), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_sek_tosou {
    std::uint8_t rsv_0[40];
};
#pragma pack(pop)

static_assert(sizeof(T_sek_tosou) == 40);
static_assert(offsetof(T_sek_tosou, rsv_0) == 0);
