// T_kj_nekoh: the 576-byte record of input file 134 (`kj_nekoh`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_nekoh {
    std::uint8_t rsv_0[2];      // 0
    std::int16_t npflg;         // 2: last digit 2: a piece or joint cleat
    std::uint8_t rsv_4[2];      // 4
    std::int16_t mdflg;         // 6: set of the cleat: 1 girt side, 0 and 2 purlin side
    std::uint8_t rsv_8[2];      // 8
    std::int16_t type;          // 10: cleat type code
    std::uint8_t rsv_12[14];  // 12
    std::int16_t bolthen;  // 26: bolt edge distance setting (`bolthen`)
    std::uint8_t rsv_28[8];  // 28
    std::int16_t pldouble;  // 36: plate-doubling flag
    std::uint8_t rsv_38[2];  // 38
    double czahyo[3];  // 40: centre point (`czahyo`)
    double zahyo[3];  // 64: reference point (`zahyo`)
    double buzaiz[3][3];  // 88: axes (`buzaiz`)
    double len;  // 160: length (`len`)
    std::uint8_t rsv_168[10];  // 168
    std::int16_t pairval;  // 178: a pair value
    std::uint8_t rsv_180[210];  // 180
    std::int16_t psL2flg;       // 390: second set of the piece
    std::uint8_t rsv_392[2];    // 392
    std::int16_t nkfil;         // 394: last digit 4, 5 or 7 tested
    std::uint8_t rsv_396[56];   // 396
    std::int16_t nUti;          // 452: 1: inner cleat
    std::uint8_t rsv_454[6];  // 454
    std::int16_t nobiflg;  // 460: 1 = extended
    std::int16_t nLipps;        // 462: 6: lip cleat
    std::int32_t inpidx;        // 464: the input cleat
    std::uint8_t rsv_468[8];    // 468
    std::int32_t moyap;         // 476: purlin or girt header
    std::int32_t syuzaip[3];  // 480: [1] the owning member, [2] the crossing member
    std::uint8_t rsv_492[4];  // 492
    std::int32_t partnerp;  // 496: partner link
    std::uint8_t rsv_500[2];  // 500
    std::int16_t own_size[3];   // 502: individual cleat: sizes (tenths); [0] also its plate thickness
    std::int16_t own_boltsw;    // 508: individual cleat: bolt-kind switch
    std::int16_t own_pitch;     // 510: individual cleat: bolt pitch (tenths)
    std::int16_t own_hasi;      // 512: individual cleat: end distance (tenths)
    std::int16_t own_heri;      // 514: individual cleat: edge distance (tenths)
    std::int16_t own_pllen;     // 516: individual cleat: plate length (mm)
    std::int16_t own_boltkind;  // 518: individual cleat: bolt kind
    std::int16_t own_pos;       // 520: individual cleat: bolt position (tenths)
    std::uint8_t rsv_522[54];   // 522
};
#pragma pack(pop)

static_assert(sizeof(T_kj_nekoh) == 576);
static_assert(offsetof(T_kj_nekoh, rsv_0) == 0);
static_assert(offsetof(T_kj_nekoh, npflg) == 2);
static_assert(offsetof(T_kj_nekoh, rsv_4) == 4);
static_assert(offsetof(T_kj_nekoh, mdflg) == 6);
static_assert(offsetof(T_kj_nekoh, rsv_8) == 8);
static_assert(offsetof(T_kj_nekoh, type) == 10);
static_assert(offsetof(T_kj_nekoh, rsv_12) == 12);
static_assert(offsetof(T_kj_nekoh, bolthen) == 26);
static_assert(offsetof(T_kj_nekoh, rsv_28) == 28);
static_assert(offsetof(T_kj_nekoh, pldouble) == 36);
static_assert(offsetof(T_kj_nekoh, rsv_38) == 38);
static_assert(offsetof(T_kj_nekoh, czahyo) == 40);
static_assert(offsetof(T_kj_nekoh, zahyo) == 64);
static_assert(offsetof(T_kj_nekoh, buzaiz) == 88);
static_assert(offsetof(T_kj_nekoh, len) == 160);
static_assert(offsetof(T_kj_nekoh, rsv_168) == 168);
static_assert(offsetof(T_kj_nekoh, pairval) == 178);
static_assert(offsetof(T_kj_nekoh, rsv_180) == 180);
static_assert(offsetof(T_kj_nekoh, psL2flg) == 390);
static_assert(offsetof(T_kj_nekoh, rsv_392) == 392);
static_assert(offsetof(T_kj_nekoh, nkfil) == 394);
static_assert(offsetof(T_kj_nekoh, rsv_396) == 396);
static_assert(offsetof(T_kj_nekoh, nUti) == 452);
static_assert(offsetof(T_kj_nekoh, rsv_454) == 454);
static_assert(offsetof(T_kj_nekoh, nobiflg) == 460);
static_assert(offsetof(T_kj_nekoh, nLipps) == 462);
static_assert(offsetof(T_kj_nekoh, inpidx) == 464);
static_assert(offsetof(T_kj_nekoh, rsv_468) == 468);
static_assert(offsetof(T_kj_nekoh, moyap) == 476);
static_assert(offsetof(T_kj_nekoh, syuzaip) == 480);
static_assert(offsetof(T_kj_nekoh, rsv_492) == 492);
static_assert(offsetof(T_kj_nekoh, partnerp) == 496);
static_assert(offsetof(T_kj_nekoh, rsv_500) == 500);
static_assert(offsetof(T_kj_nekoh, own_size) == 502);
static_assert(offsetof(T_kj_nekoh, own_boltsw) == 508);
static_assert(offsetof(T_kj_nekoh, own_pitch) == 510);
static_assert(offsetof(T_kj_nekoh, own_hasi) == 512);
static_assert(offsetof(T_kj_nekoh, own_heri) == 514);
static_assert(offsetof(T_kj_nekoh, own_pllen) == 516);
static_assert(offsetof(T_kj_nekoh, own_boltkind) == 518);
static_assert(offsetof(T_kj_nekoh, own_pos) == 520);
static_assert(offsetof(T_kj_nekoh, rsv_522) == 522);
