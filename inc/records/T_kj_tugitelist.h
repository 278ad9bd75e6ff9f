// T_kj_tugitelist: the 512-byte record of input files 128 (`kj_tugitelist`), 140 (`kj_tugitelistSRC`),
// a joint-list entry. Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_tugitelist {
    std::uint8_t rsv_0[14];     // 0
    std::int16_t jtype;         // 14: joint type
    std::uint8_t rsv_16[40];    // 16
    std::int16_t gase[5];       // 56: tenths; [0] the plate thickness (the gap of a doubled section)
    std::uint8_t rsv_66[176];   // 66
    char dcuttext[38];          // 242: double-cut text, read as a decimal number
    std::uint8_t rsv_280[88];   // 280
    std::int16_t dcutflg;       // 368: double-cut flag
    std::int16_t dcutval;       // 370: double-cut value
    std::uint8_t rsv_372[140];  // 372
};
#pragma pack(pop)
static_assert(sizeof(T_kj_tugitelist) == 512);
static_assert(offsetof(T_kj_tugitelist, rsv_0) == 0);
static_assert(offsetof(T_kj_tugitelist, jtype) == 14);
static_assert(offsetof(T_kj_tugitelist, rsv_16) == 16);
static_assert(offsetof(T_kj_tugitelist, gase) == 56);
static_assert(offsetof(T_kj_tugitelist, rsv_66) == 66);
static_assert(offsetof(T_kj_tugitelist, dcuttext) == 242);
static_assert(offsetof(T_kj_tugitelist, rsv_280) == 280);
static_assert(offsetof(T_kj_tugitelist, dcutflg) == 368);
static_assert(offsetof(T_kj_tugitelist, dcutval) == 370);
static_assert(offsetof(T_kj_tugitelist, rsv_372) == 372);
