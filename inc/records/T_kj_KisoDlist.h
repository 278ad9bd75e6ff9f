// T_kj_KisoDlist: the 512-byte record of input file 207 (`kj_KisoDlist`), one
// isolated-footing list entry: name, sizes, bar groups and the pile layout.
// Lengths are stored in tenths of a millimetre unless stated. Fields are named
// as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#pragma pack(push, 4)
struct T_kj_KisoDlist {
    char         name[16];        // 0: name; the lookup key
    std::int32_t size[3];         // 16: three footing sizes (tenths): [0] width along x, [1] along y
    double       dsize[3];        // 28: the three sizes in mm (adjustment); not 8-byte aligned
    std::uint8_t rsv_52[4];       // 52
    char         text[40];        // 56: text the list dialog shows
    std::uint8_t bars[4][16];     // 96: bar groups: short at +0, ints at +8 and +12; also the corner
                                  //     entries top-left, top-right, bottom-left, bottom-right
    std::int16_t layer[4][4];     // 160: bar layers: count at +0, diameter at +2, at 160, 168, 176, 184
    std::uint8_t rsv_192[4];      // 192
    std::int16_t nKisoPHon;       // 196: pile count
    std::int16_t nKisoPVar;       // 198: pile arrangement variant
    std::int16_t nKisoPPata;      // 200: pile pattern flag
    std::int16_t dKisoPHeri;      // 202: pile edge distance
    std::int16_t dKisoPSpan;      // 204: pile pitch
    std::int16_t dKisoPNomi;      // 206: pile embedment
    std::uint8_t rsv_208[16];     // 208
    char         sKisoPName[16];  // 224: pile type name; the key of the pile list
    std::uint8_t rsv_240[272];    // 240

    // Bar group g (0 to 3): its short at +0, and its int k (0, 1) at +8 + 4k.
    std::int16_t bar_short(int g) const noexcept
    {
        std::int16_t v;
        std::memcpy(&v, bars[g], sizeof v);
        return v;
    }
    std::int32_t bar_int(int g, int k) const noexcept
    {
        std::int32_t v;
        std::memcpy(&v, bars[g] + 8 + 4 * k, sizeof v);
        return v;
    }
    // Corner entry g (0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right):
    // its type (0 or less square, 1 chamfer, 2 notch) and its cut along x
    // (k 0) or y (k 1) in tenths.
    std::int16_t corner_type(int g) const noexcept { return bar_short(g); }
    std::int32_t corner_cut(int g, int k) const noexcept { return bar_int(g, k); }
};
#pragma pack(pop)

static_assert(sizeof(T_kj_KisoDlist) == 512);
static_assert(offsetof(T_kj_KisoDlist, name) == 0);
static_assert(offsetof(T_kj_KisoDlist, size) == 16);
static_assert(offsetof(T_kj_KisoDlist, dsize) == 28);
static_assert(offsetof(T_kj_KisoDlist, rsv_52) == 52);
static_assert(offsetof(T_kj_KisoDlist, text) == 56);
static_assert(offsetof(T_kj_KisoDlist, bars) == 96);
static_assert(offsetof(T_kj_KisoDlist, layer) == 160);
static_assert(offsetof(T_kj_KisoDlist, rsv_192) == 192);
static_assert(offsetof(T_kj_KisoDlist, nKisoPHon) == 196);
static_assert(offsetof(T_kj_KisoDlist, nKisoPVar) == 198);
static_assert(offsetof(T_kj_KisoDlist, nKisoPPata) == 200);
static_assert(offsetof(T_kj_KisoDlist, dKisoPHeri) == 202);
static_assert(offsetof(T_kj_KisoDlist, dKisoPSpan) == 204);
static_assert(offsetof(T_kj_KisoDlist, dKisoPNomi) == 206);
static_assert(offsetof(T_kj_KisoDlist, rsv_208) == 208);
static_assert(offsetof(T_kj_KisoDlist, sKisoPName) == 224);
static_assert(offsetof(T_kj_KisoDlist, rsv_240) == 240);
