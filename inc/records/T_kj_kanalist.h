// T_kj_kanalist (908 bytes): Hardware list record (master file 24, `kj_kanalist`), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_kanalist {
    char kname[32];             // 0: fitting name
    char sname[32];             // 32: series name
    char hinban[32];            // 64: part number
    std::uint8_t rsv_96[30];    // 96
    std::int16_t buino;         // 126: the fitting's part-kind number
    std::uint8_t rsv_128[288];  // 128
    std::int16_t kanaout[3];    // 416: output settings
    std::uint8_t rsv_422[486];  // 422
};
#pragma pack(pop)

static_assert(sizeof(T_kj_kanalist) == 908);
static_assert(offsetof(T_kj_kanalist, kname) == 0);
static_assert(offsetof(T_kj_kanalist, sname) == 32);
static_assert(offsetof(T_kj_kanalist, hinban) == 64);
static_assert(offsetof(T_kj_kanalist, rsv_96) == 96);
static_assert(offsetof(T_kj_kanalist, buino) == 126);
static_assert(offsetof(T_kj_kanalist, rsv_128) == 128);
static_assert(offsetof(T_kj_kanalist, kanaout) == 416);
static_assert(offsetof(T_kj_kanalist, rsv_422) == 422);
