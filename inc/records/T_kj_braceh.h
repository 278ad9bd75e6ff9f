// T_kj_braceh: the 1280-byte record of input files 115 (`kj_braceYh`), 116 (`kj_braceKh`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#pragma pack(push, 4)
struct T_kj_braceh {
    std::int16_t listp;           // 0: brace-list index
    std::uint8_t rsv_2[22];  // 2
    std::int16_t poskey[2];  // 24: position key
    std::uint8_t rsv_28[108];  // 28
    double z0;                    // 136: level of the first end
    std::uint8_t rsv_144[16];  // 144
    double z1;                    // 160: level of the second end
    double basept[2][3];          // 168: end points used for base connections, start and end
    std::uint8_t rsv_216[64];  // 216
    double men[2][3];             // 280: face normals
    double menp[3];               // 328: face point
    std::uint8_t rsv_352[82];  // 352
    std::int16_t mensel;          // 434: face selector
    std::uint8_t rsv_436[8];  // 436
    std::int16_t jrap[2];  // 444: lap per end
    std::int16_t bs[2];           // 448: fitting codes of the start and end
    std::uint8_t rsv_452[13];  // 452
    char aiban[8];  // 465: match number
    char kind;  // 473: kind letter; 'H' a knee brace
    std::uint8_t rsv_474[238];  // 474
    std::int16_t dadkokup;       // 712: work zone; -1 none
    std::uint8_t rsv_714[2];  // 714
    char bsmoji[2][4];            // 716: fitting texts of the start and end, no terminator
    std::uint8_t rsv_724[18];  // 724
    std::int16_t setsuno;  // 742: tier number
    std::uint8_t rsv_744[300];  // 744
    std::int32_t inpidx;         // 1044: the brace's input record
    std::uint8_t rsv_1048[8];  // 1048
    std::int32_t storif[2][5];  // 1056: start connections: kind (3 or 4 a beam), member, member end (10 start, 11 end), two further values, the last a selector
    std::int32_t etorif[2][5];  // 1096: end connections, as storif
    std::uint8_t rsv_1136[16];  // 1136
    std::int32_t hozueidx;       // 1152: the knee brace's member number
    std::uint8_t rsv_1156[124];  // 1156

    // The end points `zahyo` (three doubles each at 120 and 144); their z
    // are z0 and z1. Nothing is written for an end other than 0 and 1.
    void zahyo(int end, double out[3]) const noexcept
    {
        if (end != 0 && end != 1) return;
        std::memcpy(out, reinterpret_cast<const unsigned char*>(this) + offsetof(T_kj_braceh, z0) - 16 + 24 * end,
                    3 * sizeof(double));
    }
};
#pragma pack(pop)

static_assert(sizeof(T_kj_braceh) == 1280);
static_assert(offsetof(T_kj_braceh, listp) == 0);
static_assert(offsetof(T_kj_braceh, rsv_2) == 2);
static_assert(offsetof(T_kj_braceh, poskey) == 24);
static_assert(offsetof(T_kj_braceh, rsv_28) == 28);
static_assert(offsetof(T_kj_braceh, z0) == 136);
static_assert(offsetof(T_kj_braceh, rsv_144) == 144);
static_assert(offsetof(T_kj_braceh, z1) == 160);
static_assert(offsetof(T_kj_braceh, basept) == 168);
static_assert(offsetof(T_kj_braceh, rsv_216) == 216);
static_assert(offsetof(T_kj_braceh, men) == 280);
static_assert(offsetof(T_kj_braceh, menp) == 328);
static_assert(offsetof(T_kj_braceh, rsv_352) == 352);
static_assert(offsetof(T_kj_braceh, mensel) == 434);
static_assert(offsetof(T_kj_braceh, rsv_436) == 436);
static_assert(offsetof(T_kj_braceh, jrap) == 444);
static_assert(offsetof(T_kj_braceh, bs) == 448);
static_assert(offsetof(T_kj_braceh, rsv_452) == 452);
static_assert(offsetof(T_kj_braceh, aiban) == 465);
static_assert(offsetof(T_kj_braceh, kind) == 473);
static_assert(offsetof(T_kj_braceh, rsv_474) == 474);
static_assert(offsetof(T_kj_braceh, dadkokup) == 712);
static_assert(offsetof(T_kj_braceh, rsv_714) == 714);
static_assert(offsetof(T_kj_braceh, bsmoji) == 716);
static_assert(offsetof(T_kj_braceh, rsv_724) == 724);
static_assert(offsetof(T_kj_braceh, setsuno) == 742);
static_assert(offsetof(T_kj_braceh, rsv_744) == 744);
static_assert(offsetof(T_kj_braceh, inpidx) == 1044);
static_assert(offsetof(T_kj_braceh, rsv_1048) == 1048);
static_assert(offsetof(T_kj_braceh, storif) == 1056);
static_assert(offsetof(T_kj_braceh, etorif) == 1096);
static_assert(offsetof(T_kj_braceh, rsv_1136) == 1136);
static_assert(offsetof(T_kj_braceh, hozueidx) == 1152);
static_assert(offsetof(T_kj_braceh, rsv_1156) == 1156);
