// T_kj_yousetsu: the 80-byte weld application record of input file 165
// (`kj_yousetsu`); also the item of the page records of file 167.
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_yousetsu {
    std::uint8_t rsv_0[4];
    char text1[13];       // 4: first text field
    char text2[13];       // 17: second text field
    std::int16_t unuse;   // 30: 1 marks the item as unused; for the groove gap, non-zero silences its hints
    std::int16_t rpoint[4];  // 32: groove numbers (1-based): thin first and second side, thick first and second
    std::int16_t atu;        // 40: comparison thickness (mm); 0 or less: every plate is thin
    std::uint8_t rsv_42[38]; // 42

    // The hint switch of the groove gap: the same bytes as unuse.
    std::int16_t hint_off() const noexcept { return unuse; }
};
#pragma pack(pop)
static_assert(sizeof(T_kj_yousetsu) == 80);
static_assert(offsetof(T_kj_yousetsu, rpoint) == 32);
static_assert(offsetof(T_kj_yousetsu, atu) == 40);
static_assert(offsetof(T_kj_yousetsu, rsv_42) == 42);
static_assert(offsetof(T_kj_yousetsu, text1) == 4);
static_assert(offsetof(T_kj_yousetsu, text2) == 17);
static_assert(offsetof(T_kj_yousetsu, unuse) == 30);
