// T_sek_buzaiweld (104 bytes): Estimate member weld record of estimate file 443 (sek_buzaiweld), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_sek_buzaiweld {
    std::uint8_t rsv_0[104];
};
#pragma pack(pop)

static_assert(sizeof(T_sek_buzaiweld) == 104);
static_assert(offsetof(T_sek_buzaiweld, rsv_0) == 0);
