// T_kj_inpKisoMasi: the 256-byte record of input file 214 (`kj_inpKMasi`), one
// foundation extra-thickness input.
// Lengths in millimetres. Fields are named as the code that reads them needs
// them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_inpKisoMasi {
    std::int16_t nInpType;         // 0: 0 the whole member, otherwise a partial range
    std::int16_t nBuzType;         // 2: 0 column foundation, 1 foundation beam, 2 strip footing
    std::int32_t nTXSelIdx;        // 4: selection number the member input refers to (0 none)
    double       dKisoMasiAtu[5];  // 8: thicknesses. Column foundation: the four plan sides, then the height
                                   //    added on top. Beam: side face 0, side face 1, top, bottom
    double       dStart;           // 48: start distance of a partial range
    double       dLength;          // 56: length of a partial range
    std::uint8_t rsv_64[192];      // 64
};
#pragma pack(pop)

static_assert(sizeof(T_kj_inpKisoMasi) == 256);
static_assert(offsetof(T_kj_inpKisoMasi, nInpType) == 0);
static_assert(offsetof(T_kj_inpKisoMasi, nBuzType) == 2);
static_assert(offsetof(T_kj_inpKisoMasi, nTXSelIdx) == 4);
static_assert(offsetof(T_kj_inpKisoMasi, dKisoMasiAtu) == 8);
static_assert(offsetof(T_kj_inpKisoMasi, dStart) == 48);
static_assert(offsetof(T_kj_inpKisoMasi, dLength) == 56);
static_assert(offsetof(T_kj_inpKisoMasi, rsv_64) == 64);
