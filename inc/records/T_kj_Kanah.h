// T_kj_Kanah: the 512-byte record of input file 178 (`kj_Kanah`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_Kanah {
    std::uint8_t rsv_0[16];     // 0
    char kname[32];             // 16: fitting name
    char sname[32];             // 48: series name
    char hinban[32];            // 80: part number
    std::uint8_t rsv_112[128];  // 112
    std::int32_t nInpIdx;       // 240: the input record
    std::int32_t toritype;      // 244: 1, 2 on a column; 3, 4 on a beam; 9 on a base
    std::int32_t torip;         // 248: the member
    std::uint8_t rsv_252[8];    // 252
    std::int32_t piecep[2];     // 260: the beam pieces it belongs to
    std::uint8_t rsv_268[244];  // 268
};
#pragma pack(pop)

static_assert(sizeof(T_kj_Kanah) == 512);
static_assert(offsetof(T_kj_Kanah, rsv_0) == 0);
static_assert(offsetof(T_kj_Kanah, kname) == 16);
static_assert(offsetof(T_kj_Kanah, sname) == 48);
static_assert(offsetof(T_kj_Kanah, hinban) == 80);
static_assert(offsetof(T_kj_Kanah, rsv_112) == 112);
static_assert(offsetof(T_kj_Kanah, nInpIdx) == 240);
static_assert(offsetof(T_kj_Kanah, toritype) == 244);
static_assert(offsetof(T_kj_Kanah, torip) == 248);
static_assert(offsetof(T_kj_Kanah, rsv_252) == 252);
static_assert(offsetof(T_kj_Kanah, piecep) == 260);
static_assert(offsetof(T_kj_Kanah, rsv_268) == 268);
