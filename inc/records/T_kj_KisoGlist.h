// T_kj_KisoGlist: the 512-byte record of input files 201 (`kj_KisoGlist`,
// foundation beams) and 210 (`kj_KisoNlist`, strip footings), one entry.
// Bar counts of 100 or more pack the tier count in the hundreds.
// Lengths are stored in tenths of a millimetre unless stated. Fields are named
// as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_KisoGlist {
    char         name[16];      // 0: name; the lookup key
    std::int16_t sec[3][2];     // 16: two sizes (tenths) of section slots 0, 1, 2; slot 0: depth, width
    std::uint8_t rsv_28[4];     // 28
    struct Lcr {
        double       depth;     // +0: section depth at the position (mm)
        double       width;     // +8: section width at the position (mm)
    } lcr[3];                   // 32: per position (0 left, 1 centre, 2 right)
    char         text[40];      // 80: text the list dialog shows
    std::int16_t dan1[3];       // 120: tier counts of the first bar set, per position
    std::uint8_t rsv_126[6];    // 126
    std::int16_t hon1[3];       // 132: bar counts of the first bar set (packed at 100 and above)
    std::uint8_t rsv_138[2];    // 138
    std::int16_t val140;        // 140: copied to val180 when that is not set
    std::int16_t hon2[3];       // 142: bar counts of the second bar set (packed)
    std::uint8_t rsv_148[2];    // 148
    std::int16_t val150;        // 150: copied to val184 when that is not set
    std::uint8_t rsv_152[6];    // 152
    std::int16_t nHaraKei;      // 158: web-bar diameter code
    std::uint8_t rsv_160[4];    // 160
    std::int16_t nHabatome[2];  // 164: width-stopper bars
    std::int16_t dan2[3];       // 168: tier counts of the second bar set
    std::uint8_t rsv_174[6];    // 174
    std::int16_t val180;        // 180
    std::uint8_t rsv_182[2];    // 182
    std::int16_t val184;        // 184
    std::uint8_t rsv_186[2];    // 186
    std::int16_t nHaraHon;      // 188: web bars per side (0 = from the job settings)
    std::uint8_t rsv_190[2];    // 190
    std::int16_t sizeA;         // 192: size A (tenths); a strip footing's base width
    std::int16_t sizeB;         // 194: size B (tenths); a strip footing's base height
    std::int16_t sizeC;         // 196: size C (tenths)
    std::int16_t sizeD;         // 198: size D (tenths)
    std::int16_t sizeE;         // 200: size E (tenths)
    std::uint8_t rsv_202[38];   // 202
    std::int16_t nFlgJigyo;     // 240: sub-base layer flag
    std::uint8_t rsv_242[270];  // 242

    // Names of the strip-footing fields (tenths): depth and stem width of slot 0,
    // base-slab width, thickness and side shift, projection beyond a free start
    // and end.
    std::int16_t nD() const noexcept { return sec[0][0]; }
    std::int16_t nB() const noexcept { return sec[0][1]; }
    std::int16_t nBaseB() const noexcept { return sizeA; }
    std::int16_t nBaseT() const noexcept { return sizeB; }
    std::int16_t nBaseZure() const noexcept { return sizeC; }
    std::int16_t nBaseEnd(int e) const noexcept { return e == 0 ? sizeD : sizeE; }
};
#pragma pack(pop)

static_assert(sizeof(T_kj_KisoGlist) == 512);
static_assert(offsetof(T_kj_KisoGlist, name) == 0);
static_assert(offsetof(T_kj_KisoGlist, sec) == 16);
static_assert(offsetof(T_kj_KisoGlist, rsv_28) == 28);
static_assert(offsetof(T_kj_KisoGlist, lcr) == 32);
static_assert(sizeof(T_kj_KisoGlist::Lcr) == 16);
static_assert(offsetof(T_kj_KisoGlist, text) == 80);
static_assert(offsetof(T_kj_KisoGlist, dan1) == 120);
static_assert(offsetof(T_kj_KisoGlist, rsv_126) == 126);
static_assert(offsetof(T_kj_KisoGlist, hon1) == 132);
static_assert(offsetof(T_kj_KisoGlist, rsv_138) == 138);
static_assert(offsetof(T_kj_KisoGlist, val140) == 140);
static_assert(offsetof(T_kj_KisoGlist, hon2) == 142);
static_assert(offsetof(T_kj_KisoGlist, rsv_148) == 148);
static_assert(offsetof(T_kj_KisoGlist, val150) == 150);
static_assert(offsetof(T_kj_KisoGlist, rsv_152) == 152);
static_assert(offsetof(T_kj_KisoGlist, nHaraKei) == 158);
static_assert(offsetof(T_kj_KisoGlist, rsv_160) == 160);
static_assert(offsetof(T_kj_KisoGlist, nHabatome) == 164);
static_assert(offsetof(T_kj_KisoGlist, dan2) == 168);
static_assert(offsetof(T_kj_KisoGlist, rsv_174) == 174);
static_assert(offsetof(T_kj_KisoGlist, val180) == 180);
static_assert(offsetof(T_kj_KisoGlist, rsv_182) == 182);
static_assert(offsetof(T_kj_KisoGlist, val184) == 184);
static_assert(offsetof(T_kj_KisoGlist, rsv_186) == 186);
static_assert(offsetof(T_kj_KisoGlist, nHaraHon) == 188);
static_assert(offsetof(T_kj_KisoGlist, rsv_190) == 190);
static_assert(offsetof(T_kj_KisoGlist, sizeA) == 192);
static_assert(offsetof(T_kj_KisoGlist, sizeB) == 194);
static_assert(offsetof(T_kj_KisoGlist, sizeC) == 196);
static_assert(offsetof(T_kj_KisoGlist, sizeD) == 198);
static_assert(offsetof(T_kj_KisoGlist, sizeE) == 200);
static_assert(offsetof(T_kj_KisoGlist, rsv_202) == 202);
static_assert(offsetof(T_kj_KisoGlist, nFlgJigyo) == 240);
static_assert(offsetof(T_kj_KisoGlist, rsv_242) == 242);
