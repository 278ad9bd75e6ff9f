// Parallel offsets of polygon edges.

#include "geometry/zx_offset.h"

#include <new>
#include <vector>

#include "geometry/zx_line2d.h"
#include "geometry/zx_pointlist.h"
#include "geometry/zx_polygon.h"
#include "geometry/zx_segrel2d.h"
#include "geometry/zx_transform.h"
#include "geometry/zx_vector.h"

namespace {

struct MovedEdge {
    ZxPoint2d start;
    ZxVector2d dir;
};

// The edge a -> b moved to its left by dist, as a point and its unit
// direction.
MovedEdge left_moved(const ZxPoint2d& a, const ZxPoint2d& b, double dist)
{
    MovedEdge e{};
    zxa104(a.x, a.y, b.x, b.y, &e.dir.x, &e.dir.y);
    zx_offset_point2d(a.x, a.y, e.dir.x, e.dir.y, 1, 0.0, dist, &e.start.x, &e.start.y);
    return e;
}

// The crossing of the two moved edges' lines, or the later edge's point when
// they are parallel.
ZxPoint2d join(const MovedEdge& before, const MovedEdge& after, double tol)
{
    ZxPoint2d out{};
    int parallel = 0;
    zx_line_intersect_pd2d(before.start, before.dir, after.start, after.dir, tol, &out, &parallel);
    return parallel == 1 ? after.start : out;
}

}  // namespace

void zx_offset_polygon2d(int n, const ZxPoint2d* pts, const double* dists, double tol,
                         ZxPoint2d* out)
{
    if (n < 2) return;
    for (int i = 0; i <= n - 2; ++i) {
        const int p = i == 0 ? n - 2 : i - 1;
        const MovedEdge a = left_moved(pts[p], pts[p + 1], dists[p]);
        const MovedEdge b = left_moved(pts[i], pts[i + 1], dists[i]);
        out[i] = join(a, b, tol);
    }
    out[n - 1] = out[0];
}

void zx_offset_polygon2d_steps(int n, const ZxPoint2d* pts, const double* dists, int* count,
                               ZxPoint2d* out, int* flags, double tol, int* status)
{
    const int cap = *count;
    *count = 0;
    *status = 0;
    if (n < 2) return;
    std::vector<ZxSeg2d> moved;
    try {
        moved.resize(static_cast<size_t>(n - 1));
    } catch (const std::bad_alloc&) {
        *status = -3;
        return;
    }
    for (int i = 0; i <= n - 2; ++i) {
        ZxSeg2d& s = moved[static_cast<size_t>(i)];
        int st = 0;
        zx_offset_seg2d(pts[i].x, pts[i].y, pts[i + 1].x, pts[i + 1].y, dists[i], tol, &s.p1.x,
                        &s.p1.y, &s.p2.x, &s.p2.y, &st);
        if (st == 1) {
            *status = -1;
            return;
        }
    }

    int k = 0;
    auto append = [&](const ZxPoint2d& p, int flag) {
        out[k] = p;
        flags[k] = flag;
        ++k;
    };
    const int edges = n - 1;
    for (int j = 0; j < edges; ++j) {
        const ZxSeg2d& e = moved[static_cast<size_t>(j)];
        const ZxSeg2d& p = moved[static_cast<size_t>(j == 0 ? edges - 1 : j - 1)];
        double x = 0.0, y = 0.0;
        int st = 0;
        zx_seg_intersect2d(kZxLines, p.p1.x, p.p1.y, p.p2.x, p.p2.y, e.p1.x, e.p1.y, e.p2.x, e.p2.y,
                           tol, &x, &y, &st);
        if (st == 0) {
            if (k + 1 > cap) {
                *status = -2;
                break;
            }
            append({x, y}, 0);
            continue;
        }
        int icr = 0, ier = 0;
        zxa510(p.p1.x, p.p1.y, p.p2.x, p.p2.y, e.p1.x, e.p1.y, e.p2.x, e.p2.y, tol, &x, &y, &icr,
               &ier);
        if (icr == kZxOverlapTouch) {
            if (k + 1 > cap) {
                *status = -2;
                break;
            }
            append(e.p1, 0);
        } else if (icr == kZxOverlapApart) {
            if (k + 2 > cap) {
                *status = -2;
                break;
            }
            *status = 1;
            append(p.p2, 1);
            append(e.p1, 0);
        } else {
            *status = -1;
            break;
        }
    }
    if (*status >= 0) {
        if (k + 1 > cap) {
            *status = -2;
        } else {
            append(out[0], 0);
        }
    }
    *count = k;
}

int zx_offset_polygon3d(int n, const ZxVector3d& normal, const ZxPoint3d* pts, const double* dists,
                        double tol, int* count, ZxPoint3d* out)
{
    if (n < 3 || n > kZxPolygon3dMax) {
        *count = 0;
        return 1;
    }
    ZxVector3d ax{}, ay{};
    zx_perp_axes3d_tol(normal, tol, &ax, &ay);
    ZxMatrix3 m{};
    zx_matrix_from_axes3d(ax, ay, normal, &m);
    ZxPoint2d local[kZxPolygon3dMax];
    zx_points_to_local2d(n, pts, pts[0], m, local);

    ZxPoint2d corner[kZxPolygon3dMax];
    for (int i = 0; i <= n - 2; ++i) {
        const MovedEdge a = left_moved(local[i], local[i + 1], dists[i]);
        // After the last edge comes the first, from point n-1 to point 1.
        const ZxPoint2d& next_end = i + 2 <= n - 1 ? local[i + 2] : local[1];
        const MovedEdge b = left_moved(local[i + 1], next_end, dists[i + 1]);
        corner[i + 1] = join(a, b, tol);
    }
    corner[0] = corner[n - 1];
    for (int i = 0; i < n - 1; ++i) {
        zx_local_to_global3d({corner[i].x, corner[i].y, 0.0}, pts[0], m, &out[i]);
    }
    out[n - 1] = out[0];
    *count = n;
    return 0;
}

void zx_offset_corner2d(double x1, double y1, double x2, double y2, double x3, double y3,
                        double d1, double d2, double tol, double* x, double* y, int* status)
{
    ZxSeg2d e1{}, e2{};
    int s1 = 0, s2 = 0;
    zx_offset_seg2d(x1, y1, x2, y2, d1, tol, &e1.p1.x, &e1.p1.y, &e1.p2.x, &e1.p2.y, &s1);
    zx_offset_seg2d(x2, y2, x3, y3, d2, tol, &e2.p1.x, &e2.p1.y, &e2.p2.x, &e2.p2.y, &s2);
    *status = kZxCornerMet;
    if (s1 == 1 && s2 == 1) {
        *x = x2;
        *y = y2;
        *status = kZxCornerBothDegenerate;
        return;
    }
    if (s1 == 1) {
        *x = e2.p1.x;
        *y = e2.p1.y;
        *status = kZxCornerOneDegenerate;
        return;
    }
    if (s2 == 1) {
        *x = e1.p2.x;
        *y = e1.p2.y;
        *status = kZxCornerOneDegenerate;
        return;
    }
    double px = 0.0, py = 0.0;
    int st = 0;
    zx_seg_intersect2d(kZxLines, e1.p1.x, e1.p1.y, e1.p2.x, e1.p2.y, e2.p1.x, e2.p1.y, e2.p2.x,
                       e2.p2.y, tol, &px, &py, &st);
    if (st == 1) {
        *x = e1.p2.x;
        *y = e1.p2.y;
        *status = kZxCornerParallel;
        return;
    }
    *x = px;
    *y = py;
}

void zx_offset_closed_polygon2d(double d, int n, const ZxPoint2d* pts, double tol, ZxPoint2d* out,
                                int* status)
{
    if (n < 3) {
        *status = kZxCornerBothDegenerate;
        return;
    }
    for (int i = 0; i <= n - 3; ++i) {
        zx_offset_corner2d(pts[i].x, pts[i].y, pts[i + 1].x, pts[i + 1].y, pts[i + 2].x,
                           pts[i + 2].y, d, d, tol, &out[i + 1].x, &out[i + 1].y, status);
    }
    zx_offset_corner2d(pts[n - 2].x, pts[n - 2].y, pts[0].x, pts[0].y, pts[1].x, pts[1].y, d, d,
                       tol, &out[0].x, &out[0].y, status);
    out[n - 1] = out[0];
}
