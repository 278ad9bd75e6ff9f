// T_kj_moyadouh: the 768-byte record of input files 135 (`kj_moyah`), 136 (`kj_doubh`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_moyadouh {
    std::int16_t jogai;  // 0: exclusion mark: 1 excludes the record from the match checks
    std::uint8_t rsv_2[4];  // 2
    std::int16_t listp;         // 6: purlin/girt list entry (kj_moyadolist)
    std::uint8_t rsv_8[2];  // 8
    std::int16_t nekoc;  // 10: number of attached cleats
    std::uint8_t rsv_12[4];  // 12
    std::int16_t nTate;         // 16: posture value
    std::uint8_t rsv_18[18];  // 18
    double buzaiz[3][3];  // 36: rows of a 3 x 3 matrix, the first along the member
    std::uint8_t rsv_108[48];  // 108
    double cntz[2][3];  // 156: centre-line points
    std::uint8_t rsv_204[16];  // 204
    double gaiz[4][2][3];  // 220: four outline lines along the member, two points each
    std::int16_t trxy;  // 412: girt: grid-line kind (0 a Y basic line, 1 to 9 an X basic line, 10 or more a free line)
    std::int16_t tori;  // 414: grid-line index of a girt, storey index of a purlin
    std::uint8_t rsv_416[32];  // 416
    std::int16_t nDoubsyuflg;   // 448: girt kind flag
    std::int16_t kousac;  // 450: number of crossings
    std::int16_t linflg;  // 452: `linflg`
    std::uint8_t rsv_454[31];  // 454
    char aiban[8];  // 485: derived copy of the match number
    std::uint8_t rsv_493[5];  // 493
    std::int16_t dadkokup;      // 498: work zone; -1 none
    std::int32_t mdkousap;  // 500: first crossing in kj_mdkousa
    std::uint8_t rsv_504[10];  // 504
    std::int16_t level;  // 514: level, tenths of a mm
    std::uint8_t rsv_516[4];  // 516
    std::int16_t pieceslot;  // 520: piece slot
    std::uint8_t rsv_522[36];  // 522
    std::int16_t mukiflg;  // 558: orientation flag
    std::int32_t nekop;  // 560: first attached cleat in kj_nekoh
    std::uint8_t rsv_564[4];  // 564
    std::int32_t nekoslot[4];  // 568: four cleat slots, two per end
    std::uint8_t rsv_584[80];  // 584
    std::int32_t inpP;          // 664: the input record it was made from
    std::uint8_t rsv_668[8];  // 668
    std::int32_t linsamep;  // 676: `linsamep`
    std::int32_t itai[3];  // 680: one-piece state, parent or first member, next member
    std::uint8_t rsv_692[76];  // 692

    // 448 read by the match checks: the member's state (2 excludes it).
    std::int16_t state() const noexcept { return nDoubsyuflg; }
};
#pragma pack(pop)

static_assert(sizeof(T_kj_moyadouh) == 768);
static_assert(offsetof(T_kj_moyadouh, jogai) == 0);
static_assert(offsetof(T_kj_moyadouh, rsv_2) == 2);
static_assert(offsetof(T_kj_moyadouh, listp) == 6);
static_assert(offsetof(T_kj_moyadouh, rsv_8) == 8);
static_assert(offsetof(T_kj_moyadouh, nekoc) == 10);
static_assert(offsetof(T_kj_moyadouh, rsv_12) == 12);
static_assert(offsetof(T_kj_moyadouh, nTate) == 16);
static_assert(offsetof(T_kj_moyadouh, rsv_18) == 18);
static_assert(offsetof(T_kj_moyadouh, buzaiz) == 36);
static_assert(offsetof(T_kj_moyadouh, rsv_108) == 108);
static_assert(offsetof(T_kj_moyadouh, cntz) == 156);
static_assert(offsetof(T_kj_moyadouh, rsv_204) == 204);
static_assert(offsetof(T_kj_moyadouh, gaiz) == 220);
static_assert(offsetof(T_kj_moyadouh, trxy) == 412);
static_assert(offsetof(T_kj_moyadouh, tori) == 414);
static_assert(offsetof(T_kj_moyadouh, rsv_416) == 416);
static_assert(offsetof(T_kj_moyadouh, nDoubsyuflg) == 448);
static_assert(offsetof(T_kj_moyadouh, kousac) == 450);
static_assert(offsetof(T_kj_moyadouh, linflg) == 452);
static_assert(offsetof(T_kj_moyadouh, rsv_454) == 454);
static_assert(offsetof(T_kj_moyadouh, aiban) == 485);
static_assert(offsetof(T_kj_moyadouh, rsv_493) == 493);
static_assert(offsetof(T_kj_moyadouh, dadkokup) == 498);
static_assert(offsetof(T_kj_moyadouh, mdkousap) == 500);
static_assert(offsetof(T_kj_moyadouh, rsv_504) == 504);
static_assert(offsetof(T_kj_moyadouh, level) == 514);
static_assert(offsetof(T_kj_moyadouh, rsv_516) == 516);
static_assert(offsetof(T_kj_moyadouh, pieceslot) == 520);
static_assert(offsetof(T_kj_moyadouh, rsv_522) == 522);
static_assert(offsetof(T_kj_moyadouh, mukiflg) == 558);
static_assert(offsetof(T_kj_moyadouh, nekop) == 560);
static_assert(offsetof(T_kj_moyadouh, rsv_564) == 564);
static_assert(offsetof(T_kj_moyadouh, nekoslot) == 568);
static_assert(offsetof(T_kj_moyadouh, rsv_584) == 584);
static_assert(offsetof(T_kj_moyadouh, inpP) == 664);
static_assert(offsetof(T_kj_moyadouh, rsv_668) == 668);
static_assert(offsetof(T_kj_moyadouh, linsamep) == 676);
static_assert(offsetof(T_kj_moyadouh, itai) == 680);
static_assert(offsetof(T_kj_moyadouh, rsv_692) == 692);
