// T_w4j_head: the 128-byte header of a .w4j fitting view file. The file
// holds, behind it, `count1` section-1 records of 256 bytes (T_w4j_plate) and
// then `count2` section-2 records of 288 bytes (version 2) or 160 bytes
// (versions 0 and 1; T_w4j_sect2 holds them zero-padded).
//
// offset type   field
//   0    16 bytes carried unchanged
//   16   int32  version: 0, 1 or 2
//   20   int32  count2: the number of section-2 records
//   24   72 bytes carried unchanged
//   96   int32  count1: the number of section-1 records
//   100  28 bytes carried unchanged
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_w4j_head {
    std::uint8_t rsv_0[16];
    std::int32_t version;
    std::int32_t count2;
    std::uint8_t rsv_24[72];
    std::int32_t count1;
    std::uint8_t rsv_100[28];
};
#pragma pack(pop)
static_assert(sizeof(T_w4j_head) == 128);
static_assert(offsetof(T_w4j_head, rsv_0) == 0);
static_assert(offsetof(T_w4j_head, version) == 16);
static_assert(offsetof(T_w4j_head, count2) == 20);
static_assert(offsetof(T_w4j_head, rsv_24) == 24);
static_assert(offsetof(T_w4j_head, count1) == 96);
static_assert(offsetof(T_w4j_head, rsv_100) == 100);
