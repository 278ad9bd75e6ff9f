// T_sek_futai (3520 bytes): Estimate incidental record of estimate file 405 (sek_futai), written by halves, held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_sek_futai {
    std::uint8_t rsv_0[3520];
};
#pragma pack(pop)

static_assert(sizeof(T_sek_futai) == 3520);
static_assert(offsetof(T_sek_futai, rsv_0) == 0);
