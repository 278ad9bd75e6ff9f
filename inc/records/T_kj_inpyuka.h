// T_kj_inpyuka: the 1280-byte record of input file 155 (`kj_inpyuka`), one
// floor face, pit face, slab-on-grade face or opening.
// Lengths in millimetres. Fields are named as the code that reads them needs
// them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#pragma pack(push, 4)
struct T_kj_inpyuka {
    std::uint8_t rsv_0[8];  // 0
    std::int16_t fdflg;          // 8: 0 opening, 1 floor, 2 pit face, 3 slab-on-grade face
    std::int16_t nloop;          // 10: outline points, closing point included (at most 16)
    double       jloop[16][3];   // 12: outline points, actual coordinates
    std::uint8_t rsv_396[400];  // 396
    std::int16_t slablistp;      // 796: slab-list entry of part 0 (-1 none)
    std::uint8_t rsv_798[2];  // 798
    std::int16_t errst;          // 800: first finding in kj_dad_errp
    std::int16_t errcnt;         // 802: number of findings
    std::uint8_t errbit[8];     // 804: part-error bits
    std::uint8_t rsv_812[412];  // 812
    char         slabname[8];    // 1224: name of the second slab's list entry; bytes 6 and 7 also hold
                                 //       its list index (slablistp2)
    double       level;          // 1232: top level of part 0 (level1)
    double       level2;         // 1240: top level of part 1
    std::uint8_t rsv_1248[32];  // 1248

    // The slab-list entry of part 1 (-1 none): the int16 at 1230.
    std::int16_t slablistp2() const noexcept
    {
        std::int16_t v;
        std::memcpy(&v, slabname + 6, sizeof v);
        return v;
    }
    void set_slablistp2(std::int16_t v) noexcept { std::memcpy(slabname + 6, &v, sizeof v); }
};
#pragma pack(pop)

static_assert(sizeof(T_kj_inpyuka) == 1280);
static_assert(offsetof(T_kj_inpyuka, rsv_0) == 0);
static_assert(offsetof(T_kj_inpyuka, fdflg) == 8);
static_assert(offsetof(T_kj_inpyuka, nloop) == 10);
static_assert(offsetof(T_kj_inpyuka, jloop) == 12);
static_assert(offsetof(T_kj_inpyuka, rsv_396) == 396);
static_assert(offsetof(T_kj_inpyuka, slablistp) == 796);
static_assert(offsetof(T_kj_inpyuka, rsv_798) == 798);
static_assert(offsetof(T_kj_inpyuka, errst) == 800);
static_assert(offsetof(T_kj_inpyuka, errcnt) == 802);
static_assert(offsetof(T_kj_inpyuka, errbit) == 804);
static_assert(offsetof(T_kj_inpyuka, rsv_812) == 812);
static_assert(offsetof(T_kj_inpyuka, slabname) == 1224);
static_assert(offsetof(T_kj_inpyuka, level) == 1232);
static_assert(offsetof(T_kj_inpyuka, level2) == 1240);
static_assert(offsetof(T_kj_inpyuka, rsv_1248) == 1248);
