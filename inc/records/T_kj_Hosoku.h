// T_kj_Hosoku: the 656-byte record of input file 158 (`kj_Hosoku`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_Hosoku {
    std::int16_t kaino;        // 0: storey; -1 marks an empty record
    std::uint8_t rsv_2[286];  // 2
    std::int16_t dadkokup;      // 288: work zone; -1 none
    std::uint8_t rsv_290[4];  // 290
    std::int16_t Renzoku[2];   // 294: previous and next record of a continuous run (-1 none)
    std::uint8_t rsv_298[122];  // 298
    std::int32_t torif[2][6];  // 420: attachments; [0][0] kind (1, 2 column; 3, 4 beam), [0][1] member, [0][4] piece
    std::int32_t inpidx;        // 468: the input record
    std::uint8_t rsv_472[184];  // 472
};
#pragma pack(pop)

static_assert(sizeof(T_kj_Hosoku) == 656);
static_assert(offsetof(T_kj_Hosoku, kaino) == 0);
static_assert(offsetof(T_kj_Hosoku, rsv_2) == 2);
static_assert(offsetof(T_kj_Hosoku, dadkokup) == 288);
static_assert(offsetof(T_kj_Hosoku, rsv_290) == 290);
static_assert(offsetof(T_kj_Hosoku, Renzoku) == 294);
static_assert(offsetof(T_kj_Hosoku, rsv_298) == 298);
static_assert(offsetof(T_kj_Hosoku, torif) == 420);
static_assert(offsetof(T_kj_Hosoku, inpidx) == 468);
static_assert(offsetof(T_kj_Hosoku, rsv_472) == 472);
