// T_DXF_ENV: the 76-byte CAD conversion settings handed, by pointer, to the
// drawing-file dialog library when it reads a DXF or DWG file. The layout is
// the library's; the fixed values are its own, the rest come from the
// environment INI's [Setting] keys "<P>..." (P = "DXF" or "DWG").
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_DXF_ENV {
    double dFix00;               // 0: 0.2, always
    double dFix08;               // 8: 15.0, always
    std::int32_t nInHWidth;      // 16: <P>InHWidth
    std::int32_t nInFWidth;      // 20: <P>InFWidth
    std::int32_t nInBaseX;       // 24: <P>InBaseX
    std::int32_t nInBaseY;       // 28: <P>InBaseY
    std::int32_t nOutFitting;    // 32: <P>OutFitting
    std::int32_t nCharConvert;   // 36: 1 when <P>CharConvertUnit is "OUTSTRING" (any case)
    std::int32_t nOutHWidth;     // 40: <P>OutHWidth
    std::int32_t nOutFWidth;     // 44: <P>OutFWidth
    std::int32_t nOutBaseX;      // 48: <P>OutBaseX
    std::int32_t nOutBaseY;      // 52: <P>OutBaseY
    std::int16_t sFix56;         // 56: 24, always
    std::uint8_t rsv_58[2];      // 58: 0
    std::int32_t nFix60;         // 60: 0, always
    std::int32_t nDrawPoint;     // 64: <P>DrawPoint
    std::int32_t nSunpoBlock;    // 68: DXFSunpoBlock in the DXF record, 0 in the DWG record
    std::int32_t nFix72;         // 72: 1, always
};
#pragma pack(pop)
static_assert(sizeof(T_DXF_ENV) == 76);
static_assert(offsetof(T_DXF_ENV, dFix00) == 0);
static_assert(offsetof(T_DXF_ENV, dFix08) == 8);
static_assert(offsetof(T_DXF_ENV, nInHWidth) == 16);
static_assert(offsetof(T_DXF_ENV, nInFWidth) == 20);
static_assert(offsetof(T_DXF_ENV, nInBaseX) == 24);
static_assert(offsetof(T_DXF_ENV, nInBaseY) == 28);
static_assert(offsetof(T_DXF_ENV, nOutFitting) == 32);
static_assert(offsetof(T_DXF_ENV, nCharConvert) == 36);
static_assert(offsetof(T_DXF_ENV, nOutHWidth) == 40);
static_assert(offsetof(T_DXF_ENV, nOutFWidth) == 44);
static_assert(offsetof(T_DXF_ENV, nOutBaseX) == 48);
static_assert(offsetof(T_DXF_ENV, nOutBaseY) == 52);
static_assert(offsetof(T_DXF_ENV, sFix56) == 56);
static_assert(offsetof(T_DXF_ENV, rsv_58) == 58);
static_assert(offsetof(T_DXF_ENV, nFix60) == 60);
static_assert(offsetof(T_DXF_ENV, nDrawPoint) == 64);
static_assert(offsetof(T_DXF_ENV, nSunpoBlock) == 68);
static_assert(offsetof(T_DXF_ENV, nFix72) == 72);
