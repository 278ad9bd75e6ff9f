// Fixtures of the foundation, wall and slab helper tests: foundation records,
// list entries, extra-thickness inputs, walls and floors set field by field.
#pragma once

#include "libc/ntb/qor_ntb_kiso.h"
#include "tests/libc/ntb_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace kisotest {

using Pts = std::vector<ZxPoint2d>;

inline Pts pts(const ZxPoint2d* p, int n)
{
    return n > 0 ? Pts(p, p + n) : Pts{};
}

// Points equal within 1e-6 in order.
inline ::testing::AssertionResult same_points(const Pts& got, const Pts& want, double tol = 1e-6)
{
    if (got.size() != want.size()) {
        return ::testing::AssertionFailure() << "count " << got.size() << " != " << want.size();
    }
    for (std::size_t i = 0; i < got.size(); ++i) {
        if (std::fabs(got[i].x - want[i].x) > tol || std::fabs(got[i].y - want[i].y) > tol) {
            return ::testing::AssertionFailure() << "point " << i << " (" << got[i].x << ", " << got[i].y
                                                 << ") != (" << want[i].x << ", " << want[i].y << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

// Area of a closed point list (positive when clockwise).
inline double cw_area(const Pts& p)
{
    double s = 0;
    for (std::size_t i = 0; i + 1 < p.size(); ++i) s += p[i].x * p[i + 1].y - p[i + 1].x * p[i].y;
    return -s / 2;
}

// Sets a point of three doubles in a packed record element by element (no
// reference to a packed field is taken).
#define KISO_SET3(dst, X, Y, Z) \
    do {                        \
        (dst)[0] = (X);         \
        (dst)[1] = (Y);         \
        (dst)[2] = (Z);         \
    } while (0)

// A column foundation (kind 0) or independent footing (kind 2) centred at
// (x, y) from bottom z0 to top z1.
inline T_kj_Kisoh pad(int type, int list, double x, double y, double z0, double z1, int inpp = -1, double ang = 0)
{
    T_kj_Kisoh k{};
    k.nType = static_cast<std::int16_t>(type);
    k.nListp = static_cast<std::int16_t>(list);
    KISO_SET3(k.fZahyo[0], x, y, z0);
    KISO_SET3(k.fZahyo[1], x, y, z1);
    KISO_SET3(k.fCntz[0][0], x, y, z0);
    KISO_SET3(k.fCntz[0][1], x, y, z1);
    k.dKaiten = ang;
    k.nInpp = inpp;
    k.nYukap = -1;
    k.nYukaPart = -1;
    return k;
}

// A foundation beam (kind 1) or strip footing (kind 3) from a to b at centre
// level z, with vertical end planes along its line.
inline T_kj_Kisoh beam(int type, int list, ZxPoint2d a, ZxPoint2d b, double z, int inpp = -1)
{
    T_kj_Kisoh k{};
    k.nType = static_cast<std::int16_t>(type);
    k.nListp = static_cast<std::int16_t>(list);
    KISO_SET3(k.fZahyo[0], a.x, a.y, z);
    KISO_SET3(k.fZahyo[1], b.x, b.y, z);
    const ZxPoint2d m{(a.x + b.x) / 2, (a.y + b.y) / 2};
    KISO_SET3(k.fCntz[0][0], a.x, a.y, z);
    KISO_SET3(k.fCntz[0][1], m.x, m.y, z);
    KISO_SET3(k.fCntz[1][0], m.x, m.y, z);
    KISO_SET3(k.fCntz[1][1], m.x, m.y, z);
    KISO_SET3(k.fCntz[2][0], m.x, m.y, z);
    KISO_SET3(k.fCntz[2][1], b.x, b.y, z);
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    const double ux = (b.x - a.x) / len, uy = (b.y - a.y) / len;
    KISO_SET3(k.fEndVec[0], ux, uy, 0);
    KISO_SET3(k.fEndVec[1], ux, uy, 0);
    KISO_SET3(k.fBaseCntz[0], a.x, a.y, z);
    KISO_SET3(k.fBaseCntz[1], b.x, b.y, z);
    KISO_SET3(k.fBaseVec[0], ux, uy, 0);
    KISO_SET3(k.fBaseVec[1], ux, uy, 0);
    k.nInpp = inpp;
    k.nYukap = -1;
    k.nYukaPart = -1;
    return k;
}

inline T_kj_KisoClist clist(int sx_tenths, int sy_tenths)
{
    T_kj_KisoClist c{};
    c.size[0] = sy_tenths;
    c.size[1] = sx_tenths;
    return c;
}

// A footing list entry; corners[g] = {type, cut x, cut y} (tenths).
inline T_kj_KisoDlist dlist(int wx, int wy, std::vector<std::array<int, 3>> corners = {})
{
    T_kj_KisoDlist d{};
    d.size[0] = wx;
    d.size[1] = wy;
    for (std::size_t g = 0; g < corners.size() && g < 4; ++g) {
        const std::int16_t t = static_cast<std::int16_t>(corners[g][0]);
        const std::int32_t cx = corners[g][1], cy = corners[g][2];
        std::memcpy(d.bars[g], &t, sizeof t);
        std::memcpy(d.bars[g] + 8, &cx, sizeof cx);
        std::memcpy(d.bars[g] + 12, &cy, sizeof cy);
    }
    return d;
}

// A foundation-beam or strip-footing list entry (tenths).
inline T_kj_KisoGlist glist(int depth, int width, int base_w = 0, int base_h = 0)
{
    T_kj_KisoGlist g{};
    g.sec[0][0] = static_cast<std::int16_t>(depth);
    g.sec[0][1] = static_cast<std::int16_t>(width);
    g.sizeA = static_cast<std::int16_t>(base_w);
    g.sizeB = static_cast<std::int16_t>(base_h);
    return g;
}

inline T_kj_inpKisoMasi masi(int buz, int sel, std::array<double, 5> atu, int inptype = 0, double start = 0,
                             double len = 0)
{
    T_kj_inpKisoMasi m{};
    m.nInpType = static_cast<std::int16_t>(inptype);
    m.nBuzType = static_cast<std::int16_t>(buz);
    m.nTXSelIdx = sel;
    for (int i = 0; i < 5; ++i) m.dKisoMasiAtu[i] = atu[static_cast<std::size_t>(i)];
    m.dStart = start;
    m.dLength = len;
    return m;
}

inline T_kj_inphashira column(int sel)
{
    T_kj_inphashira c{};
    c.toriaiid = sel;
    return c;
}

inline T_kj_inphari beam_input(ZxPoint2d a, ZxPoint2d b, int sel)
{
    T_kj_inphari h{};
    h.jzahyo[0][0] = a.x;
    h.jzahyo[0][1] = a.y;
    h.jzahyo[1][0] = b.x;
    h.jzahyo[1][1] = b.y;
    h.toriaiid = sel;
    return h;
}

template <class T>
void fill(QorRecords<T>& array, int memno, const std::vector<T>& recs)
{
    ntbtest::fill(array, inp_kanri, memno, recs);
}

class Kiso : public ::testing::Test {
protected:
    void SetUp() override { ntbtest::empty_tables(); }
};

}  // namespace kisotest

namespace kisotest {

// A low wall from a to b at level z (definition, centre and node lines
// alike), bottom z, square ends, list entry `list`.
inline T_kj_inpwall wall(ZxPoint2d a, ZxPoint2d b, double z, int list = 0)
{
    T_kj_inpwall w{};
    KISO_SET3(w.jzahyo[0], a.x, a.y, z);
    KISO_SET3(w.jzahyo[1], b.x, b.y, z);
    KISO_SET3(w.xzahyo[0], a.x, a.y, z);
    KISO_SET3(w.xzahyo[1], b.x, b.y, z);
    KISO_SET3(w.dCntz[0], a.x, a.y, z);
    KISO_SET3(w.dCntz[1], b.x, b.y, z);
    KISO_SET3(w.dCutp[0], a.x, a.y, z);
    KISO_SET3(w.dCutp[1], b.x, b.y, z);
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    KISO_SET3(w.dCutv[0], (b.x - a.x) / len, (b.y - a.y) / len, 0);
    KISO_SET3(w.dCutv[1], (b.x - a.x) / len, (b.y - a.y) / len, 0);
    w.nListp = list;
    w.dBottom = z;
    return w;
}

// A wall-list entry: height and thickness in tenths.
inline T_kj_slablist walllist(int height, int thick)
{
    T_kj_slablist l{};
    l.wsize[0] = static_cast<std::int16_t>(height);
    l.wsize[1] = static_cast<std::int16_t>(thick);
    return l;
}

}  // namespace kisotest
