// T_sek_kanamono (160 bytes): Estimate hardware record of estimate file 445 (sek_kanamono), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_sek_kanamono {
    std::uint8_t rsv_0[16];    // 0
    char kname[32];            // 16: fitting name
    char sname[32];            // 48: series name
    char hinban[32];           // 80: part number
    std::uint8_t rsv_112[48];  // 112
};
#pragma pack(pop)

static_assert(sizeof(T_sek_kanamono) == 160);
static_assert(offsetof(T_sek_kanamono, rsv_0) == 0);
static_assert(offsetof(T_sek_kanamono, kname) == 16);
static_assert(offsetof(T_sek_kanamono, sname) == 48);
static_assert(offsetof(T_sek_kanamono, hinban) == 80);
static_assert(offsetof(T_sek_kanamono, rsv_112) == 112);
