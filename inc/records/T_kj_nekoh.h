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
    std::uint8_t rsv_12[378];   // 12
    std::int16_t psL2flg;       // 390: second set of the piece
    std::uint8_t rsv_392[2];    // 392
    std::int16_t nkfil;         // 394: last digit 4, 5 or 7 tested
    std::uint8_t rsv_396[56];   // 396
    std::int16_t nUti;          // 452: 1: inner cleat
    std::uint8_t rsv_454[8];    // 454
    std::int16_t nLipps;        // 462: 6: lip cleat
    std::int32_t inpidx;        // 464: the input cleat
    std::uint8_t rsv_468[8];    // 468
    std::int32_t moyap;         // 476: purlin or girt header
    std::uint8_t rsv_480[22];   // 480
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
static_assert(offsetof(T_kj_nekoh, psL2flg) == 390);
static_assert(offsetof(T_kj_nekoh, rsv_392) == 392);
static_assert(offsetof(T_kj_nekoh, nkfil) == 394);
static_assert(offsetof(T_kj_nekoh, rsv_396) == 396);
static_assert(offsetof(T_kj_nekoh, nUti) == 452);
static_assert(offsetof(T_kj_nekoh, rsv_454) == 454);
static_assert(offsetof(T_kj_nekoh, nLipps) == 462);
static_assert(offsetof(T_kj_nekoh, inpidx) == 464);
static_assert(offsetof(T_kj_nekoh, rsv_468) == 468);
static_assert(offsetof(T_kj_nekoh, moyap) == 476);
static_assert(offsetof(T_kj_nekoh, rsv_480) == 480);
static_assert(offsetof(T_kj_nekoh, own_size) == 502);
static_assert(offsetof(T_kj_nekoh, own_boltsw) == 508);
static_assert(offsetof(T_kj_nekoh, own_pitch) == 510);
static_assert(offsetof(T_kj_nekoh, own_hasi) == 512);
static_assert(offsetof(T_kj_nekoh, own_heri) == 514);
static_assert(offsetof(T_kj_nekoh, own_pllen) == 516);
static_assert(offsetof(T_kj_nekoh, own_boltkind) == 518);
static_assert(offsetof(T_kj_nekoh, own_pos) == 520);
static_assert(offsetof(T_kj_nekoh, rsv_522) == 522);
