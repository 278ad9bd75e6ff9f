// Measures and tests of closed polygons.

#include "geometry/zx_polygon.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

#include "geometry/zx_circle.h"
#include "geometry/zx_line2d.h"
#include "geometry/zx_point2d.h"
#include "geometry/zx_pointlist.h"
#include "geometry/zx_transform.h"
#include "geometry/zx_vector.h"

namespace {

// Start value of the nearest facing edge in the axis-parallel pass.
constexpr double kFarAway = 2000000.0;
// An edge seen from the point at 180 degrees within this lies through it.
constexpr double kStraightDegTol = 0.01;
// Edges seen at this angle or more are tested for the point on them.
constexpr double kWideAngleDeg = 170.0;

}  // namespace

double zx_polygon_area2d(int n, const ZxPoint2d* pts, double* area, int* orient)
{
    double s = 0.0;
    for (int i = 0; i <= n - 2; ++i) {
        s += (pts[i + 1].x - pts[i].x) * (pts[i].y + pts[i + 1].y) / 2.0;
    }
    *area = std::fabs(s);
    *orient = s > 0.0 ? kZxClockwise : kZxCounterClockwise;
    return *area;
}

int zxc219(int n, const ZxPoint2d* pts, int wanted, ZxPoint2d* out)
{
    if (n <= 0) return 0;
    if (out != pts) std::memmove(out, pts, static_cast<size_t>(n) * sizeof(ZxPoint2d));
    double area = 0.0;
    int orient = 0;
    zx_polygon_area2d(n, out, &area, &orient);
    const int want = wanted == 0 ? kZxClockwise : kZxCounterClockwise;
    if (orient == want) return 0;
    for (int k = 1; k <= n / 2 - 1; ++k) std::swap(out[k], out[n - 1 - k]);
    return 1;
}

int zx_rect_polygon2d(const ZxPoint2d& a, const ZxPoint2d& b, ZxPoint2d* out)
{
    out[0] = {a.x, a.y};
    out[1] = {b.x, a.y};
    out[2] = {b.x, b.y};
    out[3] = {a.x, b.y};
    out[4] = {a.x, a.y};
    return zxc219(5, out, kZxClockwise, out);
}

void zxc212a(int n, const ZxPoint2d* pts, double tol, int* marks, int* open)
{
    *open = 1;
    if (n < 2) return;
    double d = 0.0;
    int flag = 0;
    zx_dist2d_tol(pts[0].x, pts[0].y, pts[n - 1].x, pts[n - 1].y, tol, &d, &flag);
    if (flag == 0) return;
    *open = 0;
    for (int i = 2; i <= n; ++i) {
        const ZxPoint2d& a = pts[i - 2];
        const ZxPoint2d& v = pts[i - 1];
        const ZxPoint2d& b = i == n ? pts[1] : pts[i];
        ZxVector2d u{};
        zxa104(a.x, a.y, v.x, v.y, &u.x, &u.y);
        int side = 0;
        zx_line_side2d(b, a, u, tol, &side);
        marks[i - 1] = side == 1 ? kZxTurnLeft : kZxTurnRight;
    }
    marks[0] = marks[n - 1];
}

namespace {

bool edges_meet(const ZxPoint2d* pts, int e, int f, double tol)
{
    double x = 0.0, y = 0.0;
    int st = 0;
    zx_seg_intersect2d(kZxSegments, pts[e].x, pts[e].y, pts[e + 1].x, pts[e + 1].y, pts[f].x,
                       pts[f].y, pts[f + 1].x, pts[f + 1].y, tol, &x, &y, &st);
    return st == 0;
}

}  // namespace

void zx_polygon_self_intersects2d(int n, const ZxPoint2d* pts, double tol, int* flag)
{
    if (n < 4) {
        *flag = 1;
        return;
    }
    *flag = 0;
    if (n == 4) {
        if (!edges_meet(pts, 0, 1, tol) || !edges_meet(pts, 0, 2, tol)) *flag = 1;
        return;
    }
    for (int i = 1; i <= n - 3; ++i) {
        const int m = i == 1 ? n - 2 : n - 1;
        for (int j = i + 2; j <= m; ++j) {
            if (edges_meet(pts, i - 1, j - 1, tol)) {
                *flag = 1;
                return;
            }
        }
    }
}

int zx_polygon_start_at2d(int n, const ZxPoint2d* pts, int k, ZxPoint2d* out)
{
    if (k < 0 || k >= n) return 1;
    int o = 0;
    for (int i = k; i <= n - 1; ++i) out[o++] = pts[i];
    for (int i = 1; i <= k; ++i) out[o++] = pts[i];
    return 0;
}

void zx_point_in_polygon2d(int mode, int n, const ZxPoint2d* pts, double px, double py, double tol,
                           int* result)
{
    *result = kZxPipLeft;
    if (n <= 0) return;
    double xmax = 0, xmin = 0, ymax = 0, ymin = 0;
    int i0 = 0, i1 = 0, i2 = 0, i3 = 0;
    zx_points_extent2d(n, pts, &xmax, &xmin, &ymax, &ymin, &i0, &i1, &i2, &i3);
    if (px > xmax + tol || py > ymax + tol || px < xmin - tol || py < ymin - tol) {
        *result = mode == 1 ? kZxPipLeft : kZxPipRight;
        return;
    }
    if (n < 2) return;

    // Polygons of horizontal and vertical edges: the side of the nearest edge
    // that faces the point decides.
    bool oblique = false;
    double best = kFarAway;
    int best_edge = -1;
    bool best_vertical = false;
    double best_u = 0.0;
    for (int i = 0; i <= n - 2 && !oblique; ++i) {
        const ZxPoint2d& a = pts[i];
        const ZxPoint2d& b = pts[i + 1];
        const double adx = std::fabs(b.x - a.x);
        const double ady = std::fabs(b.y - a.y);
        if (adx > tol && ady > tol) {
            oblique = true;
        } else if (adx >= tol) {
            if (px >= std::min(a.x, b.x) - tol && px <= std::max(a.x, b.x) + tol) {
                const double dist = std::fabs(py - a.y);
                if (dist <= tol) {
                    const bool at_end = std::fabs(px - a.x) <= tol || std::fabs(px - b.x) <= tol;
                    *result = at_end ? kZxPipAtVertex : kZxPipOnEdge;
                    return;
                }
                if (dist < best) {
                    best = dist;
                    best_edge = i;
                    best_vertical = false;
                    best_u = py - a.y;
                }
            }
        } else if (ady >= tol) {
            if (py >= std::min(a.y, b.y) - tol && py <= std::max(a.y, b.y) + tol) {
                const double dist = std::fabs(px - a.x);
                if (dist <= tol) {
                    const bool at_end = std::fabs(py - a.y) <= tol || std::fabs(py - b.y) <= tol;
                    *result = at_end ? kZxPipAtVertex : kZxPipOnEdge;
                    return;
                }
                if (dist < best) {
                    best = dist;
                    best_edge = i;
                    best_vertical = true;
                    best_u = a.x - px;
                }
            }
        }
    }
    if (!oblique) {
        if (best_edge < 0) {
            *result = kZxPipLeft;
            return;
        }
        const ZxPoint2d& a = pts[best_edge];
        const ZxPoint2d& b = pts[best_edge + 1];
        const double s = best_vertical ? (a.y - b.y) * best_u : (a.x - b.x) * best_u;
        *result = s > 0.0 ? kZxPipRight : kZxPipLeft;
        return;
    }

    // Any polygon: the sum of the angles under which the edges are seen.
    double sum = 0.0;
    for (int i = 0; i <= n - 2; ++i) {
        const ZxPoint2d& a = pts[i];
        const ZxPoint2d& b = pts[i + 1];
        if (std::fabs(b.x - a.x) < tol && std::fabs(b.y - a.y) < tol) continue;
        double deg = 0.0, deg360 = 0.0;
        int st = 0;
        zxa206(a.x, a.y, px, py, b.x, b.y, tol, &deg, &deg360, &st);
        if (st == 1) {
            *result = kZxPipAtVertex;
            return;
        }
        const double mag = std::fabs(deg);
        if (std::fabs(180.0 - mag) < kStraightDegTol) {
            int code = 0;
            zx_point_on_seg2d(px, py, a.x, a.y, b.x, b.y, tol, &code);
            if (code == 2) {
                *result = kZxPipOnEdge;
                return;
            }
        }
        if (mag >= kWideAngleDeg) {
            double dist = 0.0, fx = 0.0, fy = 0.0;
            int dg = 0, pos = 0;
            zx_project_on_seg2d(a.x, a.y, b.x, b.y, px, py, tol, &dist, &fx, &fy, &dg, &pos);
            if (pos != 0 && dist < tol) {
                *result = kZxPipOnEdge;
                return;
            }
        }
        sum += deg;
    }
    const bool enclosed = std::fabs(sum) > 180.0;
    if (mode == 1) {
        *result = enclosed ? kZxPipRight : kZxPipLeft;
    } else {
        *result = enclosed ? kZxPipLeft : kZxPipRight;
    }
}

void zx_point_in_polygon3d(int n, const ZxPoint3d* pts, const ZxPoint3d& p, double tol_axes,
                           const void* /*unused*/, int* result, double tol)
{
    if (n < 3) {
        *result = kZxPipOutside;
        return;
    }
    const ZxVector3d a{pts[1].x - pts[0].x, pts[1].y - pts[0].y, pts[1].z - pts[0].z};
    const ZxVector3d b{pts[2].x - pts[0].x, pts[2].y - pts[0].y, pts[2].z - pts[0].z};
    ZxVector3d normal{};
    zx_cross3d(a, b, &normal);
    zx_normalize3d(&normal);
    zx_point_in_polygon3d_n(n, pts, normal, p, tol_axes, result, tol);
}

void zx_point_in_polygon3d_n(int n, const ZxPoint3d* pts, const ZxVector3d& normal,
                             const ZxPoint3d& p, double tol_axes, int* result, double tol)
{
    if (n < 1) {
        *result = kZxPipOutside;
        return;
    }
    std::vector<ZxPoint3d> local3;
    std::vector<ZxPoint2d> local2;
    try {
        local3.resize(static_cast<size_t>(n));
        local2.resize(static_cast<size_t>(n));
    } catch (const std::bad_alloc&) {
        *result = 0;
        return;
    }
    ZxVector3d ax{}, ay{};
    zx_perp_axes3d_tol(normal, tol_axes, &ax, &ay);
    ZxMatrix3 m{};
    zx_matrix_from_axes3d(ax, ay, normal, &m);
    for (int i = 0; i < n; ++i) zxd010(pts[i], pts[0], m, &local3[static_cast<size_t>(i)]);
    ZxPoint3d pl{};
    zxd010(p, pts[0], m, &pl);
    geo_points_3d_to_2d(n, local3.data(), local2.data());

    double area = 0.0;
    int orient = 0;
    zx_polygon_area2d(n, local2.data(), &area, &orient);
    int r = 0;
    zx_point_in_polygon2d(orient == kZxClockwise ? 1 : 0, n, local2.data(), pl.x, pl.y, tol, &r);
    if (orient == kZxCounterClockwise) {
        if (r == kZxPipLeft) {
            r = kZxPipRight;
        } else if (r == kZxPipRight) {
            r = kZxPipLeft;
        }
    }
    *result = r;
}

int zx_orient_polygon3d(int n, const ZxVector3d& normal, const ZxPoint3d* src, ZxPoint3d* out)
{
    int sense = 1;
    zx_polygon_turn3d(n, normal, src, &sense);
    if (sense == -1) {
        for (int i = 0; i < n; ++i) out[i] = src[i];
        return 0;
    }
    for (int i = 0; i < n; ++i) out[i] = src[n - 1 - i];
    return 1;
}

int zx_orient_polygon3d_cw(int n, const ZxVector3d& normal, ZxPoint3d* pts)
{
    if (n < 0 || n > kZxPolygon3dMax) return -1;
    ZxPoint3d work[kZxPolygon3dMax];
    for (int i = 0; i < n; ++i) work[i] = pts[i];
    return zx_orient_polygon3d(n, normal, work, pts);
}

int zx_polygon_centroid3d(int n, const ZxVector3d& normal, ZxPoint3d* pts, double tol,
                          ZxPoint3d* out)
{
    if (n < 3 || n > kZxPolygon3dMax) return 1;
    zx_orient_polygon3d_cw(n, normal, pts);
    ZxVector3d ax{}, ay{};
    zx_perp_axes3d_tol(normal, tol, &ax, &ay);
    ZxMatrix3 m{};
    zx_matrix_from_axes3d(ax, ay, normal, &m);
    ZxPoint2d local[kZxPolygon3dMax];
    zx_points_to_local2d(n, pts, pts[0], m, local);
    double cx = 0.0, cy = 0.0;
    zx_polygon_centroid2d(n, local, &cx, &cy);
    zx_local_to_global3d({cx, cy, 0.0}, pts[0], m, out);
    return 0;
}

int zx_circle_polygon_relation2d(int n, const ZxPoint2d* pts, double r, const ZxPoint2d& centre,
                                 double tol, int* touch)
{
    if (touch != nullptr) *touch = 0;
    ZxPoint2d square[5];
    zx_rect_polygon2d({centre.x - r, centre.y - r}, {centre.x + r, centre.y + r}, square);
    if (zx_extents_overlap2d(n, pts, 5, square, tol) == 0) return kZxCircleApart;

    bool all_within = true;
    for (int i = 0; i <= n - 2; ++i) {
        double d = 0.0;
        int flag = 0;
        zx_dist2d_tol(centre.x, centre.y, pts[i].x, pts[i].y, tol, &d, &flag);
        if (d > r + tol) {
            all_within = false;
            break;
        }
    }
    if (all_within) return kZxPolygonInCircle;

    for (int i = 0; i <= n - 2; ++i) {
        ZxPoint2d hit[2]{};
        const int k = zxa602(pts[i], pts[i + 1], r, centre, tol, hit);
        if (k == 2) {
            for (int j = 0; j < 2; ++j) {
                if (zxa311(pts[i], pts[i + 1], hit[j], tol) == 2) return kZxCircleCrossesEdge;
            }
        } else if (k == 1 && touch != nullptr) {
            const int code = zxa311(pts[i], pts[i + 1], hit[0], tol);
            if (code == 2 || code == 3 || code == 4) *touch = 1;
        }
    }
    int pip = 0;
    zx_point_in_polygon2d(1, n, pts, centre.x, centre.y, tol, &pip);
    return pip == kZxPipRight ? kZxCircleInPolygon : kZxCircleApart;
}
