// T_kj_inpyuka: the 1280-byte record of input file 155 (`kj_inpyuka`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_inpyuka {
    std::uint8_t rsv_0[800];    // 0
    std::int16_t errst;         // 800: first finding in kj_dad_errp
    std::int16_t errcnt;        // 802: number of findings
    std::uint8_t errbit[8];     // 804: part-error bits
    std::uint8_t rsv_812[468];  // 812
};
#pragma pack(pop)

static_assert(sizeof(T_kj_inpyuka) == 1280);
static_assert(offsetof(T_kj_inpyuka, rsv_0) == 0);
static_assert(offsetof(T_kj_inpyuka, errst) == 800);
static_assert(offsetof(T_kj_inpyuka, errcnt) == 802);
static_assert(offsetof(T_kj_inpyuka, errbit) == 804);
static_assert(offsetof(T_kj_inpyuka, rsv_812) == 812);
