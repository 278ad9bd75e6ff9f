// T_buh_boltANA (60 bytes): Bolt-hole row of part file 507 (buh_boltANA), written by the part pass.
// The record belongs to its writer; the bytes are carried unchanged.
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_buh_boltANA {
    std::uint8_t rsv_0[60];
};
#pragma pack(pop)

static_assert(sizeof(T_buh_boltANA) == 60);
static_assert(offsetof(T_buh_boltANA, rsv_0) == 0);
