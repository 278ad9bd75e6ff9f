// T_kj_inpYmen: the 2108-byte record of input file 121 (`kj_inpYmen`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_inpYmen {
    std::int16_t tensu;          // 0: outline point count, closing point included (0 to 31)
    std::int16_t syubetu;        // 2: face kind
    double yzahyo[31][3];        // 4: the outline on the roof plane (x, y and the height on the face)
    std::uint8_t rsv_748[1360];  // 748
};
#pragma pack(pop)
static_assert(sizeof(T_kj_inpYmen) == 2108);
static_assert(offsetof(T_kj_inpYmen, tensu) == 0);
static_assert(offsetof(T_kj_inpYmen, syubetu) == 2);
static_assert(offsetof(T_kj_inpYmen, yzahyo) == 4);
static_assert(offsetof(T_kj_inpYmen, rsv_748) == 748);
