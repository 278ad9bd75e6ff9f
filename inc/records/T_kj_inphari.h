// T_kj_inphari: the 3200-byte record of input file 154 (`kj_inphari`), a beam.
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_inphari {
    std::uint8_t rsv_0[202];    // 0
    std::int16_t gasyo;         // 202: 0 normal beam, otherwise a gable (rafter) kind
    std::uint8_t rsv_204[764];  // 204
    std::int16_t setgo;         // 968: connection kind
    std::uint8_t rsv_970[2230]; // 970
};
#pragma pack(pop)
static_assert(sizeof(T_kj_inphari) == 3200);
static_assert(offsetof(T_kj_inphari, gasyo) == 202);
static_assert(offsetof(T_kj_inphari, setgo) == 968);
static_assert(offsetof(T_kj_inphari, rsv_970) == 970);
