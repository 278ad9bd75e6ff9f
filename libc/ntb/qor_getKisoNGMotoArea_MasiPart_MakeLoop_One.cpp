// qor_getKisoNGMotoArea_MasiPart_MakeLoop_One: the side polygons of one
// extra-thickness record of a foundation beam or strip footing.
#include "libc/ntb/qor_ntb_kiso.h"

#include "geometry/zx_line2d.h"
#include "geometry/zx_point2d.h"
#include "geometry/zx_vector.h"

#include <cmath>

namespace {
constexpr double kFlagTol = 0.1;     // a side thinner than this has no polygon
constexpr double kLineTol = 0.0001;  // parallel tolerance of the corner intersections
constexpr double kDirTol = 0.000001; // direction test of a foot against its face

ZxPoint2d add(ZxPoint2d p, ZxVector2d v, double t) { return ZxPoint2d{p.x + v.x * t, p.y + v.y * t}; }

// The foot of p on the line through q with unit direction u.
ZxPoint2d foot(ZxPoint2d p, ZxPoint2d q, ZxVector2d u)
{
    ZxPoint2d f{};
    double d = 0;
    zx_perp_foot2d(p, q, u, &f, &d);
    return f;
}

// The crossing of the lines p1p2 and q1q2 (p1 when parallel).
ZxPoint2d cross(ZxPoint2d p1, ZxPoint2d p2, ZxPoint2d q1, ZxPoint2d q2)
{
    ZxPoint2d out = p1;
    if (zx_line_intersect2d(p1, p2, q1, q2, kLineTol, &out) != 0) out = p1;
    return out;
}
}  // namespace

int qor_getKisoNGMotoArea_MasiPart_MakeLoop_One(int nInpType, const ZxPoint2d ref[2], double dStart, double dLength,
                                                const double atu[4], int cnt, const ZxPoint2d* pts, int polyCnt[4],
                                                ZxPoint2d poly[4][5], ZxPoint2d facePt[2], ZxPoint2d range[2])
{
    for (int s = 0; s < 4; ++s) {
        polyCnt[s] = 0;
        for (int i = 0; i < 5; ++i) poly[s][i] = ZxPoint2d{0, 0};
    }
    facePt[0] = facePt[1] = ZxPoint2d{0, 0};
    range[0] = range[1] = ZxPoint2d{0, 0};
    if (cnt < 5) return 0;
    bool flag[4];
    for (int s = 0; s < 4; ++s) flag[s] = atu[s] > kFlagTol;

    // The beam outline: A0, A1 the left face from start to end, B1, B0 the right face back.
    const ZxPoint2d A0 = pts[0], A1 = pts[1], B1 = pts[2], B0 = pts[3];
    ZxVector2d ul{}, ur{};
    zx_unit_vector2d(A0, A1, &ul);
    zx_unit_vector2d(B0, B1, &ur);
    const ZxVector2d nl{-ul.y, ul.x};  // outward from the left face
    const ZxVector2d nr{ur.y, -ur.x};  // outward from the right face

    ZxPoint2d a0 = A0, a1 = A1, b1 = B1, b0 = B0;
    if (nInpType == 0) {
        range[0] = ref[0];
        range[1] = ref[1];
    } else {
        ZxVector2d u{};
        zx_unit_vector2d(ref[0], ref[1], &u);
        const ZxPoint2d rs = add(ref[0], u, dStart);
        const ZxPoint2d re = add(rs, u, dLength);
        ZxPoint2d fs0 = foot(rs, A0, ul), fs1 = foot(rs, B0, ur);
        ZxPoint2d fe0 = foot(re, A0, ul), fe1 = foot(re, B0, ur);
        auto before = [](ZxPoint2d f, ZxPoint2d start, ZxVector2d dir) {
            return (f.x - start.x) * dir.x + (f.y - start.y) * dir.y < -kDirTol;
        };
        auto beyond = [](ZxPoint2d f, ZxPoint2d end, ZxVector2d dir) {
            return (f.x - end.x) * dir.x + (f.y - end.y) * dir.y > kDirTol;
        };
        auto at = [](ZxPoint2d p, ZxPoint2d q) {
            return std::fabs(p.x - q.x) <= kLineTol && std::fabs(p.y - q.y) <= kLineTol;
        };
        if (at(rs, ref[0]) || before(fs0, A0, ul) || before(fs1, B0, ur)) {
            fs0 = A0;
            fs1 = B0;
        }
        if (at(re, ref[1]) || beyond(fe0, A1, ul) || beyond(fe1, B1, ur)) {
            fe0 = A1;
            fe1 = B1;
        }
        a0 = fs0;
        a1 = fe0;
        b1 = fe1;
        b0 = fs1;
        range[0] = ZxPoint2d{(a0.x + b0.x) / 2, (a0.y + b0.y) / 2};
        range[1] = ZxPoint2d{(a1.x + b1.x) / 2, (a1.y + b1.y) / 2};
    }

    // L0 the left face (moved), L1 the end line a1-b1, L2 the right face
    // (moved), L3 the start line b0-a0. At an end clamped to the outline's
    // corners L1 and L3 are the beam's own (possibly skewed) end lines.
    const double t0 = flag[0] ? atu[0] : 0;
    const double t1 = flag[1] ? atu[1] : 0;
    const ZxPoint2d l0a = add(a0, nl, t0), l0b = add(a1, nl, t0);
    const ZxPoint2d l2a = add(b0, nr, t1), l2b = add(b1, nr, t1);
    const ZxPoint2d P0 = cross(l0a, l0b, b0, a0);
    const ZxPoint2d P1 = cross(l0a, l0b, a1, b1);
    const ZxPoint2d P2 = cross(a1, b1, l2a, l2b);
    const ZxPoint2d P3 = cross(l2a, l2b, b0, a0);

    if (flag[0]) {
        const ZxPoint2d p[5] = {P0, P1, a1, a0, P0};
        for (int i = 0; i < 5; ++i) poly[0][i] = p[i];
        polyCnt[0] = 5;
    }
    if (flag[1]) {
        const ZxPoint2d p[5] = {b0, b1, P2, P3, b0};
        for (int i = 0; i < 5; ++i) poly[1][i] = p[i];
        polyCnt[1] = 5;
    }
    for (int s = 2; s < 4; ++s) {
        if (!flag[s]) continue;
        const ZxPoint2d p[5] = {P0, P1, P2, P3, P0};
        for (int i = 0; i < 5; ++i) poly[s][i] = p[i];
        polyCnt[s] = 5;
    }
    facePt[0] = ZxPoint2d{(P0.x + P1.x) / 2, (P0.y + P1.y) / 2};
    facePt[1] = ZxPoint2d{(P2.x + P3.x) / 2, (P2.y + P3.y) / 2};
    return 0;
}
