// T_kj_Kisoh: the 384-byte record of input file 202 (`kj_Kisoh`), one derived
// foundation: a column foundation (pedestal), a foundation beam, an
// independent footing or a strip footing.
// Lengths in millimetres, angles in radians. Fields are named as the code that
// reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_Kisoh {
    std::int16_t nType;          // 0: 0 column foundation, 1 foundation beam, 2 independent footing, 3 strip footing
    std::int16_t nListp;         // 2: entry in the list of the kind (-1 none)
    double       fZahyo[2][3];   // 4: end points (x, y, z)
    double       fCntz[3][2][3]; // 52: three centre lines of two points each. Kinds 0 and 2: [0][0] the centre
                                 //     at the bottom, the z of [0][1] the top. Kinds 1 and 3: [0][0] to [2][1]
                                 //     span the member; the z of [1][0] is the centre level
    double       dKaiten;        // 196: rotation angle
    std::int32_t nInpp;          // 204: input record: the column for kind 0, the beam for kinds 1 and 3 (< 0 none)
    std::int16_t nToriKind[2];   // 208: attachment kind of a foundation beam at its start and end
                                 //      (2 no increase there; 1 none in mode 1)
    double       fEndVec[2][3];  // 212: end-plane normals at the start and the end
    double       dTopHosei;      // 260: top adjustment
    std::uint8_t rsv_268[8];     // 268
    double       fBaseCntz[2][3];  // 276: centre line of a strip footing's base (its start z the base centre level)
    double       fBaseVec[2][3];   // 324: end-plane normals of the base
    std::int16_t nTopHoseiKind;  // 372: the kind of the top adjustment dTopHosei belongs to
    std::int16_t nYukaPart;      // 374: slab part (0, 1) of the linked floor
    std::int32_t nYukap;         // 376: linked floor (-1 none)
    std::uint8_t rsv_380[4];     // 380

    // 208 as the foundation-beam step writes it: the input beam's quantity-counting modes.
    void set_kisomasi(int i, std::int16_t v) noexcept { if (i == 0 || i == 1) nToriKind[i] = v; }
};
#pragma pack(pop)

static_assert(sizeof(T_kj_Kisoh) == 384);
static_assert(offsetof(T_kj_Kisoh, nType) == 0);
static_assert(offsetof(T_kj_Kisoh, nListp) == 2);
static_assert(offsetof(T_kj_Kisoh, fZahyo) == 4);
static_assert(offsetof(T_kj_Kisoh, fCntz) == 52);
static_assert(offsetof(T_kj_Kisoh, dKaiten) == 196);
static_assert(offsetof(T_kj_Kisoh, nInpp) == 204);
static_assert(offsetof(T_kj_Kisoh, nToriKind) == 208);
static_assert(offsetof(T_kj_Kisoh, fEndVec) == 212);
static_assert(offsetof(T_kj_Kisoh, dTopHosei) == 260);
static_assert(offsetof(T_kj_Kisoh, rsv_268) == 268);
static_assert(offsetof(T_kj_Kisoh, fBaseCntz) == 276);
static_assert(offsetof(T_kj_Kisoh, fBaseVec) == 324);
static_assert(offsetof(T_kj_Kisoh, nTopHoseiKind) == 372);
static_assert(offsetof(T_kj_Kisoh, nYukaPart) == 374);
static_assert(offsetof(T_kj_Kisoh, nYukap) == 376);
static_assert(offsetof(T_kj_Kisoh, rsv_380) == 380);
