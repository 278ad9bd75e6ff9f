// T_buh_plmark (512 bytes): Plate tally line of part file 510 (buh_plmark), written by the part pass.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are named where the code reads them.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_buh_plmark {
    std::uint8_t rsv_0[12];     // 0
    std::uint16_t maisu;        // 12: piece count
    std::int16_t buhin;         // 14: part code
    std::int16_t kikaku;        // 16: material standard (1-based into mas_kikaku)
    std::uint8_t rsv_18[26];    // 18
    std::int16_t keijyo;        // 44: shape: 2 shaped, 3 round
    std::uint8_t rsv_46[2];     // 46
    std::int16_t kataflg;       // 48: 1 = cut to a template
    std::int16_t idx50;  // 50: an index, -1 in a fresh record
    std::uint8_t rsv_52[34];  // 52
    std::int16_t bolkub;        // 86: hole kind; 4 = the plate carries holes
    std::uint8_t rsv_88[8];  // 88
    std::int16_t boltkei;    // 96: bolt diameter (mm)
    std::uint8_t rsv_98[46]; // 98
    std::int16_t plsleevep;     // 144: hole record (buh_sleevezah), -1 none
    std::int16_t idx146[3];  // 146: indexes, -1 in a fresh record
    std::int16_t boltkik;     // 152: bolt grade number
    std::uint8_t rsv_154[6];  // 154
    std::int16_t boltlen;     // 160: bolt length under head (mm)
    std::uint8_t rsv_162[6];  // 162
    std::int16_t hock;        // 168: anchor hook shape
    std::uint8_t rsv_170[12]; // 170
    std::int16_t bkzcode;       // 182: steel code of the part
    std::uint8_t rsv_184[8];    // 184
    std::int16_t plkzcode;      // 192: steel code of the plate
    std::int16_t plsize[3];     // 194: thickness (tenths), width or diameter, length
    std::int16_t plsize4;       // 200: further size (taiko plates)
    std::uint8_t rsv_202[10];   // 202
    double weight;              // 212: total weight
    std::uint8_t rsv_220[4];  // 220
    std::int32_t idx224;  // 224: an index, -1 in a fresh record
    std::uint8_t rsv_228[114];  // 228
    std::int16_t acita[4];     // 342: anchor plate: shape, hole, size (tenths), thickness (tenths)
    std::int16_t plzahn2;       // 350: number of plate points from plzahp2
    std::int32_t plzahp2;       // 352: first plate point in plate_zah; -1 when cleared
    std::uint8_t rsv_356[2];    // 356
    char mark[16];              // 358: part mark
    std::uint8_t rsv_374[10];  // 374
    std::int32_t idx384[3];  // 384: indexes, -1 in a fresh record
    std::uint8_t rsv_396[4];  // 396
    std::int32_t kmarkfp;  // 400: `kmarkfp`, -1 in a fresh record
    std::uint8_t rsv_404[4];  // 404
    std::int32_t kakup[4];      // 408: corner-hole records (buh_sleevezah)
    std::int16_t kakuc;         // 424: corner-hole count
    std::uint8_t rsv_426[42];  // 426
    std::int16_t idx468;  // 468: an index, -1 in a fresh record
    std::uint8_t rsv_470[42];  // 470
};
#pragma pack(pop)

static_assert(sizeof(T_buh_plmark) == 512);
static_assert(offsetof(T_buh_plmark, rsv_0) == 0);
static_assert(offsetof(T_buh_plmark, plzahn2) == 350);
static_assert(offsetof(T_buh_plmark, plzahp2) == 352);
static_assert(offsetof(T_buh_plmark, rsv_356) == 356);
static_assert(offsetof(T_buh_plmark, maisu) == 12);
static_assert(offsetof(T_buh_plmark, buhin) == 14);
static_assert(offsetof(T_buh_plmark, kikaku) == 16);
static_assert(offsetof(T_buh_plmark, rsv_18) == 18);
static_assert(offsetof(T_buh_plmark, keijyo) == 44);
static_assert(offsetof(T_buh_plmark, rsv_46) == 46);
static_assert(offsetof(T_buh_plmark, kataflg) == 48);
static_assert(offsetof(T_buh_plmark, idx50) == 50);
static_assert(offsetof(T_buh_plmark, rsv_52) == 52);
static_assert(offsetof(T_buh_plmark, bolkub) == 86);
static_assert(offsetof(T_buh_plmark, rsv_88) == 88);
static_assert(offsetof(T_buh_plmark, boltkei) == 96);
static_assert(offsetof(T_buh_plmark, rsv_98) == 98);
static_assert(offsetof(T_buh_plmark, plsleevep) == 144);
static_assert(offsetof(T_buh_plmark, idx146) == 146);
static_assert(offsetof(T_buh_plmark, boltkik) == 152);
static_assert(offsetof(T_buh_plmark, rsv_154) == 154);
static_assert(offsetof(T_buh_plmark, boltlen) == 160);
static_assert(offsetof(T_buh_plmark, rsv_162) == 162);
static_assert(offsetof(T_buh_plmark, hock) == 168);
static_assert(offsetof(T_buh_plmark, rsv_170) == 170);
static_assert(offsetof(T_buh_plmark, bkzcode) == 182);
static_assert(offsetof(T_buh_plmark, rsv_184) == 184);
static_assert(offsetof(T_buh_plmark, plkzcode) == 192);
static_assert(offsetof(T_buh_plmark, plsize) == 194);
static_assert(offsetof(T_buh_plmark, plsize4) == 200);
static_assert(offsetof(T_buh_plmark, rsv_202) == 202);
static_assert(offsetof(T_buh_plmark, weight) == 212);
static_assert(offsetof(T_buh_plmark, rsv_220) == 220);
static_assert(offsetof(T_buh_plmark, idx224) == 224);
static_assert(offsetof(T_buh_plmark, rsv_228) == 228);
static_assert(offsetof(T_buh_plmark, acita) == 342);
static_assert(offsetof(T_buh_plmark, mark) == 358);
static_assert(offsetof(T_buh_plmark, rsv_374) == 374);
static_assert(offsetof(T_buh_plmark, idx384) == 384);
static_assert(offsetof(T_buh_plmark, rsv_396) == 396);
static_assert(offsetof(T_buh_plmark, kmarkfp) == 400);
static_assert(offsetof(T_buh_plmark, rsv_404) == 404);
static_assert(offsetof(T_buh_plmark, kakup) == 408);
static_assert(offsetof(T_buh_plmark, kakuc) == 424);
static_assert(offsetof(T_buh_plmark, rsv_426) == 426);
static_assert(offsetof(T_buh_plmark, idx468) == 468);
static_assert(offsetof(T_buh_plmark, rsv_470) == 470);
