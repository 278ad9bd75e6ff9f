// T_kj_inpHosoku: the 236-byte record of input file 147 (`kj_inpHosoku`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_inpHosoku {
    std::uint8_t rsv_0[168];   // 0
    std::int16_t errst;        // 168: first finding in kj_dad_errp
    std::int16_t errcnt;       // 170: number of findings
    std::uint8_t rsv_172[64];  // 172
};
#pragma pack(pop)

static_assert(sizeof(T_kj_inpHosoku) == 236);
static_assert(offsetof(T_kj_inpHosoku, rsv_0) == 0);
static_assert(offsetof(T_kj_inpHosoku, errst) == 168);
static_assert(offsetof(T_kj_inpHosoku, errcnt) == 170);
static_assert(offsetof(T_kj_inpHosoku, rsv_172) == 172);
