// T_kj_panelz: the 96-byte record of input file 117 (`kj_panelz`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_panelz {
    std::uint8_t rsv_0[2];  // 0
    std::int16_t diamai;      // 2: number of the zone's diaphragm-detail records
    std::uint8_t rsv_4[2];  // 4
    std::int16_t colmtype;    // 6: zone column type
    std::int16_t kikaku;      // 8: standard code of the zone
    std::int16_t pzflg;  // 10: zone flag
    std::uint8_t rsv_12[4];  // 12
    std::int16_t kumiplatu;   // 16: plate offset (tenths)
    std::int16_t tkc;         // 18: count of the zone's taiko-plate vertex records
    std::int16_t comset[2];   // 20: paired settings copied from the common settings
    std::int32_t tkplzah;     // 24: first record in buh_tkplzah
    std::int16_t gaikikaku;  // 28: outer standard
    std::int16_t dadkokup;    // 30: work zone; -1 none
    std::int16_t pzset;  // 32: a setting
    std::int16_t kzcode;      // 34: steel code of the panel plate
    std::int16_t kzsize[4];   // 36: its four sizes (tenths)
    std::uint8_t rsv_44[2];  // 44
    std::int16_t colmkikaku;  // 46: column standard
    std::int32_t settenp;     // 48: node of the zone
    std::int16_t bbflg;       // 52
    std::int16_t atuflg;  // 54: thick-plate flag
    std::uint8_t rsv_56[8];  // 56
    std::int32_t diafp;       // 64: first diaphragm-detail record (kj_diadetail)
    std::int16_t kikakuW;     // 68: list value: the web standard of a built-up zone
    std::int16_t shibori;         // 70: taper flag
    std::uint8_t rsv_72[24];  // 72
};
#pragma pack(pop)

static_assert(sizeof(T_kj_panelz) == 96);
static_assert(offsetof(T_kj_panelz, rsv_0) == 0);
static_assert(offsetof(T_kj_panelz, diamai) == 2);
static_assert(offsetof(T_kj_panelz, rsv_4) == 4);
static_assert(offsetof(T_kj_panelz, colmtype) == 6);
static_assert(offsetof(T_kj_panelz, kikaku) == 8);
static_assert(offsetof(T_kj_panelz, pzflg) == 10);
static_assert(offsetof(T_kj_panelz, rsv_12) == 12);
static_assert(offsetof(T_kj_panelz, kumiplatu) == 16);
static_assert(offsetof(T_kj_panelz, tkc) == 18);
static_assert(offsetof(T_kj_panelz, comset) == 20);
static_assert(offsetof(T_kj_panelz, tkplzah) == 24);
static_assert(offsetof(T_kj_panelz, gaikikaku) == 28);
static_assert(offsetof(T_kj_panelz, dadkokup) == 30);
static_assert(offsetof(T_kj_panelz, pzset) == 32);
static_assert(offsetof(T_kj_panelz, kzcode) == 34);
static_assert(offsetof(T_kj_panelz, kzsize) == 36);
static_assert(offsetof(T_kj_panelz, rsv_44) == 44);
static_assert(offsetof(T_kj_panelz, colmkikaku) == 46);
static_assert(offsetof(T_kj_panelz, settenp) == 48);
static_assert(offsetof(T_kj_panelz, bbflg) == 52);
static_assert(offsetof(T_kj_panelz, atuflg) == 54);
static_assert(offsetof(T_kj_panelz, rsv_56) == 56);
static_assert(offsetof(T_kj_panelz, diafp) == 64);
static_assert(offsetof(T_kj_panelz, kikakuW) == 68);
static_assert(offsetof(T_kj_panelz, shibori) == 70);
static_assert(offsetof(T_kj_panelz, rsv_72) == 72);
