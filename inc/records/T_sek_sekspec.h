// T_sek_sekspec (496 bytes): Estimate spec record of estimate file 401 (sek_sekspec), written by its editing dialog.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_sek_sekspec {
    std::uint8_t rsv_0[496];
};
#pragma pack(pop)

static_assert(sizeof(T_sek_sekspec) == 496);
static_assert(offsetof(T_sek_sekspec, rsv_0) == 0);
