// T_kj_inpwall: the 448-byte record of input file 208 (`kj_inpwall`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_inpwall {
    std::uint8_t rsv_0[176];    // 0
    std::int16_t errst;         // 176: first finding in kj_dad_errp
    std::int16_t errcnt;        // 178: number of findings
    std::uint8_t rsv_180[268];  // 180
};
#pragma pack(pop)

static_assert(sizeof(T_kj_inpwall) == 448);
static_assert(offsetof(T_kj_inpwall, rsv_0) == 0);
static_assert(offsetof(T_kj_inpwall, errst) == 176);
static_assert(offsetof(T_kj_inpwall, errcnt) == 178);
static_assert(offsetof(T_kj_inpwall, rsv_180) == 180);
