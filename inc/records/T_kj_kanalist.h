// T_kj_kanalist: the 908-byte record of master file 24 (`kj_kanalist`), one
// fitting-list entry, known by its three names.
// Lengths are stored in tenths of a millimetre unless stated. Fields are named
// as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_kanalist {
    char         group[32];    // 0: group name
    char         series[32];   // 32: series name
    char         hinban[32];   // 64: product number
    std::uint8_t rsv_96[30];  // 96
    std::int16_t buino;         // 126: the fitting's part-kind number
    std::uint8_t rsv_128[288];  // 128
    std::int16_t kanaout[3];    // 416: output settings
    std::uint8_t rsv_422[486];  // 422
};
#pragma pack(pop)

static_assert(sizeof(T_kj_kanalist) == 908);
static_assert(offsetof(T_kj_kanalist, group) == 0);
static_assert(offsetof(T_kj_kanalist, series) == 32);
static_assert(offsetof(T_kj_kanalist, hinban) == 64);
static_assert(offsetof(T_kj_kanalist, rsv_96) == 96);
static_assert(offsetof(T_kj_kanalist, buino) == 126);
static_assert(offsetof(T_kj_kanalist, rsv_128) == 128);
static_assert(offsetof(T_kj_kanalist, kanaout) == 416);
static_assert(offsetof(T_kj_kanalist, rsv_422) == 422);
