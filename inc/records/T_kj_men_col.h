// T_kj_men_col: the 32-byte record of input file 187 (`kj_men_col`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_men_col {
    std::uint8_t rsv_0[2];    // 0
    std::int16_t value1;      // 2: first value
    std::int16_t color[4];    // 4: red, green, blue and a fourth component: the low byte of each
    std::int16_t value2;      // 12: second value
    std::int16_t value3;      // 14: third value
    std::uint8_t rsv_16[16];  // 16

    // Colour component i (0 to 3): the low byte of its short.
    std::uint8_t color_byte(int i) const noexcept
    {
        return i < 0 || i > 3 ? 0 : static_cast<std::uint8_t>(color[i] & 0xFF);
    }
};
#pragma pack(pop)

static_assert(sizeof(T_kj_men_col) == 32);
static_assert(offsetof(T_kj_men_col, rsv_0) == 0);
static_assert(offsetof(T_kj_men_col, value1) == 2);
static_assert(offsetof(T_kj_men_col, color) == 4);
static_assert(offsetof(T_kj_men_col, value2) == 12);
static_assert(offsetof(T_kj_men_col, value3) == 14);
static_assert(offsetof(T_kj_men_col, rsv_16) == 16);
