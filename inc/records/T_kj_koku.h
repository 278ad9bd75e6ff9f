// T_kj_koku: the 64-byte record of input file 133 (`kj_dadkokulist`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_koku {
    std::int16_t codes[3];    // 0: three codes of the zone (its picture)
    std::uint8_t rsv_6[2];    // 6
    char koku[6];             // 8: first zone name
    char renban[22];          // 14: second zone name (read 22 wide; also described as `renban`, 6, and a display name, 16)
    std::int16_t flag_a;      // 36: flag A, 1 set
    std::int16_t flag_b;      // 38: flag B, 1 set
    std::int16_t torino[2];   // 40: two grid-line numbers
    std::uint8_t rsv_44[20];  // 44
};
#pragma pack(pop)

static_assert(sizeof(T_kj_koku) == 64);
static_assert(offsetof(T_kj_koku, codes) == 0);
static_assert(offsetof(T_kj_koku, rsv_6) == 6);
static_assert(offsetof(T_kj_koku, koku) == 8);
static_assert(offsetof(T_kj_koku, renban) == 14);
static_assert(offsetof(T_kj_koku, flag_a) == 36);
static_assert(offsetof(T_kj_koku, flag_b) == 38);
static_assert(offsetof(T_kj_koku, torino) == 40);
static_assert(offsetof(T_kj_koku, rsv_44) == 44);
