// T_kj_inpYmen: the 2108-byte record of input file 121 (`kj_inpYmen`).
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_inpYmen {
    std::int16_t tensu;          // 0: outline point count, closing point included (0 to 31)
    std::int16_t syubetu;        // 2: face kind
    double yzahyo[31][3];        // 4: the outline on the roof plane (x, y and the height on the face)
    double kaizahyo[31][3];      // 748: the outline at the storey level; z (764 for point 0) is the face's level
    double menvec[3];            // 1492: unit normal of the face plane (while menflg is '1')
    std::uint8_t rsv_1516[412];  // 1516
    double menvec2[3];           // 1928: unit normal of the offset plane, the normal the beam helpers tilt to
    double hvec2ten[3];          // 1952: a point of the offset plane
    std::uint8_t rsv_1976[132];  // 1976
};
#pragma pack(pop)
static_assert(sizeof(T_kj_inpYmen) == 2108);
static_assert(offsetof(T_kj_inpYmen, tensu) == 0);
static_assert(offsetof(T_kj_inpYmen, syubetu) == 2);
static_assert(offsetof(T_kj_inpYmen, yzahyo) == 4);
static_assert(offsetof(T_kj_inpYmen, kaizahyo) == 748);
static_assert(offsetof(T_kj_inpYmen, menvec) == 1492);
static_assert(offsetof(T_kj_inpYmen, rsv_1516) == 1516);
static_assert(offsetof(T_kj_inpYmen, menvec2) == 1928);
static_assert(offsetof(T_kj_inpYmen, hvec2ten) == 1952);
static_assert(offsetof(T_kj_inpYmen, rsv_1976) == 1976);
