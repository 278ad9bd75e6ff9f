// T_kj_tugitelist: the 512-byte record of input files 128 (`kj_tugitelist`), 140 (`kj_tugitelistSRC`),
// a joint-list entry. Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_tugitelist {
    char name[14];              // 0: entry name (at most 12 bytes of text)
    std::int16_t jtype;         // 14: joint type
    std::int16_t spfs[3];    // 16: splice settings; [0] 0: no flange splice plate setting
    std::uint8_t rsv_22[34]; // 22
    std::int16_t gase[5];       // 56: tenths; [0] the plate thickness (the gap of a doubled section)
    std::uint8_t rsv_66[34];   // 66
    std::int16_t flnretu;      // 100: flange bolt row code (1 to 4, 21, 22, 31, 32, 41, 42)
    std::uint8_t rsv_102[140]; // 102
    char dcuttext[38];          // 242: double-cut text, read as a decimal number
    std::int16_t DADsplflnPL[2]; // 280: splice plate kind per flange
    std::uint8_t rsv_284[24];    // 284
    std::int16_t guskei;         // 308: gusset shape
    std::uint8_t rsv_310[58];    // 310
    std::int16_t dcutflg;       // 368: double-cut flag
    std::int16_t dcutval;       // 370: double-cut value
    std::uint8_t rsv_372[140];  // 372
};
#pragma pack(pop)
static_assert(sizeof(T_kj_tugitelist) == 512);
static_assert(offsetof(T_kj_tugitelist, name) == 0);
static_assert(offsetof(T_kj_tugitelist, jtype) == 14);
static_assert(offsetof(T_kj_tugitelist, spfs) == 16);
static_assert(offsetof(T_kj_tugitelist, rsv_22) == 22);
static_assert(offsetof(T_kj_tugitelist, gase) == 56);
static_assert(offsetof(T_kj_tugitelist, rsv_66) == 66);
static_assert(offsetof(T_kj_tugitelist, flnretu) == 100);
static_assert(offsetof(T_kj_tugitelist, rsv_102) == 102);
static_assert(offsetof(T_kj_tugitelist, dcuttext) == 242);
static_assert(offsetof(T_kj_tugitelist, DADsplflnPL) == 280);
static_assert(offsetof(T_kj_tugitelist, rsv_284) == 284);
static_assert(offsetof(T_kj_tugitelist, guskei) == 308);
static_assert(offsetof(T_kj_tugitelist, rsv_310) == 310);
static_assert(offsetof(T_kj_tugitelist, dcutflg) == 368);
static_assert(offsetof(T_kj_tugitelist, dcutval) == 370);
static_assert(offsetof(T_kj_tugitelist, rsv_372) == 372);
