// T_kj_inpbrace: the 1088-byte record of input files 156 (`kj_inpbraceY`), 157 (`kj_inpbraceK`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_inpbrace {
    char name[10];              // 0: name; its tenth character is the kind letter
    std::int16_t linec;         // 10: number of brace lines, 1 or 2
    double jbline[2][2][3];     // 12: real coordinates: per line the start and end point, x, y, z
    double jxline[2][2][3];     // 108: original coordinates, same shape; the list is looked up at jxline[0][0][2]
    std::uint8_t rsv_204[100];  // 204
    std::int16_t errst;         // 304: first finding in kj_dad_errp
    std::int16_t errcnt;        // 306: number of findings
    std::uint8_t errbit[8];     // 308: part-error bits
    std::uint8_t rsv_316[176];  // 316
    std::int16_t tosou;         // 492: painting kind, input
    std::int16_t tosou_d;       // 494: painting kind, derived
    std::int16_t taika;         // 496: fireproofing flag, input
    std::int16_t tenjo[4];      // 498: ceiling split, input: kind below, kind above, % below, % above
    std::int16_t taika_d;       // 506: fireproofing flag, derived
    std::int16_t tenjo_d[4];    // 508: ceiling split, derived
    std::uint8_t rsv_516[38];  // 516
    std::int16_t tosou_men;     // 554: painting face flag
    std::uint8_t rsv_556[372];  // 556
    std::int32_t hozuep;        // 928: knee brace: the floor-brace record it was taken from, -1 none
    std::uint8_t rsv_932[52];  // 932
    std::uint8_t resetc[36];    // 984: all ones in a fresh record
    std::uint8_t rsv_1020[68];  // 1020

    // A new brace record as the placement creates it: zero, the block at 984 all ones.
    static T_kj_inpbrace fresh() noexcept
    {
        T_kj_inpbrace r{};
        for (std::uint8_t& b : r.resetc) b = 0xFF;
        return r;
    }

    // The kind letter, the tenth character of the name: 'H' for a knee
    // brace taken over from the floor braces.
    char kind_letter() const noexcept { return name[9]; }
};
#pragma pack(pop)

static_assert(sizeof(T_kj_inpbrace) == 1088);
static_assert(offsetof(T_kj_inpbrace, name) == 0);
static_assert(offsetof(T_kj_inpbrace, linec) == 10);
static_assert(offsetof(T_kj_inpbrace, jbline) == 12);
static_assert(offsetof(T_kj_inpbrace, jxline) == 108);
static_assert(offsetof(T_kj_inpbrace, rsv_204) == 204);
static_assert(offsetof(T_kj_inpbrace, errst) == 304);
static_assert(offsetof(T_kj_inpbrace, errcnt) == 306);
static_assert(offsetof(T_kj_inpbrace, errbit) == 308);
static_assert(offsetof(T_kj_inpbrace, rsv_316) == 316);
static_assert(offsetof(T_kj_inpbrace, tosou) == 492);
static_assert(offsetof(T_kj_inpbrace, tosou_d) == 494);
static_assert(offsetof(T_kj_inpbrace, taika) == 496);
static_assert(offsetof(T_kj_inpbrace, tenjo) == 498);
static_assert(offsetof(T_kj_inpbrace, taika_d) == 506);
static_assert(offsetof(T_kj_inpbrace, tenjo_d) == 508);
static_assert(offsetof(T_kj_inpbrace, rsv_516) == 516);
static_assert(offsetof(T_kj_inpbrace, tosou_men) == 554);
static_assert(offsetof(T_kj_inpbrace, rsv_556) == 556);
static_assert(offsetof(T_kj_inpbrace, hozuep) == 928);
static_assert(offsetof(T_kj_inpbrace, rsv_932) == 932);
static_assert(offsetof(T_kj_inpbrace, resetc) == 984);
static_assert(offsetof(T_kj_inpbrace, rsv_1020) == 1020);
