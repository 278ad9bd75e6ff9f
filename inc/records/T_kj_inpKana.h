// T_kj_inpKana: the 480-byte record of input file 177 (`kj_inpKana`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_inpKana {
    std::uint8_t rsv_0[30];    // 0
    std::int16_t errst;        // 30: first finding in kj_dad_errp
    std::int16_t errcnt;       // 32: number of findings
    std::uint8_t rsv_34[446];  // 34
};
#pragma pack(pop)

static_assert(sizeof(T_kj_inpKana) == 480);
static_assert(offsetof(T_kj_inpKana, rsv_0) == 0);
static_assert(offsetof(T_kj_inpKana, errst) == 30);
static_assert(offsetof(T_kj_inpKana, errcnt) == 32);
static_assert(offsetof(T_kj_inpKana, rsv_34) == 34);
