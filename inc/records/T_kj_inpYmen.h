// T_kj_inpYmen: the 2108-byte record of input file 121 (`kj_inpYmen`), one
// roof face. The layout is the face record's writer's (the editor's roof-face
// input). Fields are named as the code that reads them needs them; the rest
// is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_inpYmen {
    std::int16_t tensu;          // 0: outline points, 0 to 31, the closing point (a repeat of the first) included
    std::int16_t syubetu;        // 2: face kind 0, 1 or 2
    double yzahyo[31][3];        // 4: the outline on the face plane (x, y, z); point 0 is the plane's reference point
    double kaizahyo[31][3];      // 748: the same outline at the storey level; z (764 for point 0) the face's level
    double menvec[3];            // 1492: unit normal of the face plane (while menflg is '1')
    std::uint8_t rsv_1516[8];  // 1516
    char menflg;                 // 1524: '1' when the face plane is defined (sloped)
    std::uint8_t rsv_1525[403];  // 1525
    double menvec2[3];           // 1928: unit normal of the offset plane, the normal the beam helpers tilt to
    double hvec2ten[3];          // 1952: a point of the offset plane
    std::uint8_t rsv_1976[132];  // 1976

    // The storey level of the face: the z of its first storey-level point (byte 764).
    double level() const noexcept { return kaizahyo[0][2]; }
};
#pragma pack(pop)
static_assert(sizeof(T_kj_inpYmen) == 2108);
static_assert(offsetof(T_kj_inpYmen, tensu) == 0);
static_assert(offsetof(T_kj_inpYmen, syubetu) == 2);
static_assert(offsetof(T_kj_inpYmen, yzahyo) == 4);
static_assert(offsetof(T_kj_inpYmen, kaizahyo) == 748);
static_assert(offsetof(T_kj_inpYmen, menvec) == 1492);
static_assert(offsetof(T_kj_inpYmen, rsv_1516) == 1516);
static_assert(offsetof(T_kj_inpYmen, menflg) == 1524);
static_assert(offsetof(T_kj_inpYmen, rsv_1525) == 1525);
static_assert(offsetof(T_kj_inpYmen, menvec2) == 1928);
static_assert(offsetof(T_kj_inpYmen, hvec2ten) == 1952);
static_assert(offsetof(T_kj_inpYmen, rsv_1976) == 1976);
