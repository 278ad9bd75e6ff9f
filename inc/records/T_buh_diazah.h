// T_buh_diazah (32 bytes): Diaphragm outline point of part file 536 (buh_diazah), written by the part pass.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are named where the code reads them.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_buh_diazah {
    double xyz[3];           // 0: outline point
    std::uint8_t rsv_24[8];  // 24
};
#pragma pack(pop)

static_assert(sizeof(T_buh_diazah) == 32);
static_assert(offsetof(T_buh_diazah, xyz) == 0);
static_assert(offsetof(T_buh_diazah, rsv_24) == 24);
