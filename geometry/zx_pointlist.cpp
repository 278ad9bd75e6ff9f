// Routines over whole point lists.

#include "geometry/zx_pointlist.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "geometry/zx_transform.h"
#include "geometry/zx_vector.h"
#include "platform/numeric.h"

namespace {

// Keys closer than this count as equal when sorting along a direction.
constexpr double kSortTol = qor::kTolBatch;
// Angles within this of a quarter turn rotate point lists exactly.
constexpr double kQuarterTurnTol = 1e-4;
// Degrees to radians as the rotation routines write it.
constexpr double kRadPerDeg = 0.017453292519943295;

}  // namespace

void zx_points_extent2d(int n, const ZxPoint2d* pts, double* xmax, double* xmin, double* ymax,
                        double* ymin, int* i_xmax, int* i_xmin, int* i_ymax, int* i_ymin)
{
    if (n <= 0) return;
    double hx = pts[0].x, lx = pts[0].x, hy = pts[0].y, ly = pts[0].y;
    int ihx = 0, ilx = 0, ihy = 0, ily = 0;
    for (int i = 1; i < n; ++i) {
        if (pts[i].x > hx) {
            hx = pts[i].x;
            ihx = i;
        } else if (pts[i].x < lx) {
            lx = pts[i].x;
            ilx = i;
        }
        if (pts[i].y > hy) {
            hy = pts[i].y;
            ihy = i;
        } else if (pts[i].y < ly) {
            ly = pts[i].y;
            ily = i;
        }
    }
    *xmax = hx;
    *xmin = lx;
    *ymax = hy;
    *ymin = ly;
    *i_xmax = ihx;
    *i_xmin = ilx;
    *i_ymax = ihy;
    *i_ymin = ily;
}

void zx_sort_points_along_dir2d(int n, ZxPoint2d* pts, double cos_a, double sin_a, int* idx)
{
    for (int i = 0; i < n; ++i) {
        double u = 0.0, v = 0.0;
        zx_to_frame2d(0.0, 0.0, cos_a, sin_a, pts[i].x, pts[i].y, &u, &v);
        pts[i] = {u, v};
    }
    for (int i = 0; i < n; ++i) idx[i] = i;
    for (int pass = 0; pass < n - 1; ++pass) {
        for (int k = 0; k < n - 1 - pass; ++k) {
            const ZxPoint2d& a = pts[idx[k]];
            const ZxPoint2d& b = pts[idx[k + 1]];
            const bool along_after = a.x > b.x + kSortTol;
            const bool along_tie = a.x >= b.x - kSortTol && a.x <= b.x + kSortTol;
            if (along_after || (along_tie && a.y > b.y + kSortTol)) std::swap(idx[k], idx[k + 1]);
        }
    }
}

void zx_rotate_points2d_deg(int n, double cx, double cy, double angle, const ZxPoint2d* src,
                            ZxPoint2d* dst)
{
    auto near = [angle](double value) { return std::fabs(angle - value) <= kQuarterTurnTol; };
    const double a = angle * kRadPerDeg;
    const double c = std::cos(a);
    const double s = std::sin(a);
    for (int i = 0; i < n; ++i) {
        const double px = src[i].x;
        const double py = src[i].y;
        ZxPoint2d r{px, py};
        if (near(0.0)) {
            // a copy
        } else if (near(90.0)) {
            r = {cx + cy - py, cy - cx + px};
        } else if (near(180.0)) {
            r = {2.0 * cx - px, 2.0 * cy - py};
        } else if (near(-90.0)) {
            r = {cx - cy + py, cx + cy - px};
        } else {
            r = {(px - cx) * c - (py - cy) * s + cx, (px - cx) * s + (py - cy) * c + cy};
        }
        dst[i] = r;
    }
}

void zx_scale_points2d(int n, double x0, double y0, double x1, double y1, const ZxPoint2d* src,
                       double sx, double sy, ZxPoint2d* dst)
{
    for (int i = 0; i < n; ++i) {
        const ZxPoint2d r{(src[i].x - x0) * sx + x1, (src[i].y - y0) * sy + y1};
        dst[i] = r;
    }
}

void zx_remove_repeated_points2d(int n, const ZxPoint2d* src, double tol, int* m, ZxPoint2d* dst)
{
    if (n <= 0) {
        *m = 0;
        return;
    }
    if (src != dst) std::memmove(dst, src, static_cast<std::size_t>(n) * sizeof(ZxPoint2d));
    int count = n;
    int i = 1;
    while (i < count) {
        if (std::fabs(dst[i].x - dst[i - 1].x) <= tol && std::fabs(dst[i].y - dst[i - 1].y) <= tol) {
            std::memmove(&dst[i], &dst[i + 1],
                         static_cast<std::size_t>(count - i - 1) * sizeof(ZxPoint2d));
            --count;
        } else {
            ++i;
        }
    }
    *m = count;
}

void zx_reverse_points2d(int n, ZxPoint2d* pts)
{
    if (n > 1) std::reverse(pts, pts + n);
}

int zx_chain_points2d(int* nseg, ZxSeg2d* segs, int* npts, ZxPoint2d* pts, int mode)
{
    if (mode != 0) {
        const int ns = *nseg;
        if (ns <= 0) {
            *npts = 0;
            return 0;
        }
        pts[0] = segs[0].p1;
        for (int k = 0; k < ns; ++k) pts[k + 1] = segs[k].p2;
        *npts = ns + 1;
        return *npts;
    }
    const int np = *npts;
    const int ns = np > 1 ? np - 1 : 0;
    for (int k = 0; k < ns; ++k) segs[k] = {pts[k], pts[k + 1]};
    *nseg = ns;
    return ns;
}

int zx_extents_overlap2d(int na, const ZxPoint2d* pts_a, int nb, const ZxPoint2d* pts_b, double tol)
{
    if (na <= 0 || nb <= 0) return 0;
    double ax_max = 0, ax_min = 0, ay_max = 0, ay_min = 0;
    double bx_max = 0, bx_min = 0, by_max = 0, by_min = 0;
    int i0 = 0, i1 = 0, i2 = 0, i3 = 0;
    zx_points_extent2d(na, pts_a, &ax_max, &ax_min, &ay_max, &ay_min, &i0, &i1, &i2, &i3);
    zx_points_extent2d(nb, pts_b, &bx_max, &bx_min, &by_max, &by_min, &i0, &i1, &i2, &i3);
    if (ax_min > bx_max + tol || bx_min > ax_max + tol) return 0;
    if (ay_min > by_max + tol || by_min > ay_max + tol) return 0;
    return 1;
}

void zx_points_to_local2d(int n, const ZxPoint3d* pts, const ZxPoint3d& o, const ZxMatrix3& m,
                          ZxPoint2d* out)
{
    for (int i = 0; i < n; ++i) {
        ZxPoint3d l{};
        zxd010(pts[i], o, m, &l);
        out[i] = {l.x, l.y};
    }
}

void zx_polygon_turn3d(int n, const ZxVector3d& normal, const ZxPoint3d* pts, int* sense)
{
    // The inner point needs pts[2]; shorter lists have no turning sense.
    if (n < 3) {
        *sense = 1;
        return;
    }
    ZxPoint3d mid{};
    zx_midpoint3d(pts[0], pts[2], &mid);
    auto unit_from_mid = [&mid](const ZxPoint3d& p) {
        ZxVector3d v{p.x - mid.x, p.y - mid.y, p.z - mid.z};
        zx_normalize3d_xyz(&v.x, &v.y, &v.z);
        return v;
    };
    double s = 0.0;
    for (int i = 0; i <= n - 2; ++i) {
        ZxVector3d c{};
        zx_cross3d(unit_from_mid(pts[i + 1]), unit_from_mid(pts[i]), &c);
        s += c.x * normal.x + c.y * normal.y + c.z * normal.z;
    }
    *sense = s > 0.0 ? -1 : 1;
}
