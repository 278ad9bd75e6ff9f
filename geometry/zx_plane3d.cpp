#include "geometry/zx_plane3d.h"

#include "geometry/zx_line3d.h"
#include "geometry/zx_transform.h"
#include "geometry/zx_vector.h"

#include <cmath>

namespace {

// The size of a cross product of two unit edge directions below which a
// corner counts as not turning (the sine of its turn).
constexpr double kTurnTol = 1e-6;
// Horizontal run of the pitch (the pitch is given per 10) squared times 100:
// h = sqrt(pitch^2 + kPitchBase).
constexpr double kPitchBase = 10000.0;
constexpr double kPitchRun = 10.0;

// out = unit(q - p); false (out (0, 0, 0)) when the points coincide exactly.
bool unit_between(const ZxPoint3d& p, const ZxPoint3d& q, ZxVector3d* out)
{
    zx_sub3d(p, q, out);
    if (out->x == 0.0 && out->y == 0.0 && out->z == 0.0) return false;
    zx_normalize3d(out);
    return true;
}

// The cross product of the unit edge directions at q (from p to q, q to r);
// false when an edge has no length.
bool corner_cross(const ZxPoint3d& p, const ZxPoint3d& q, const ZxPoint3d& r, ZxVector3d* out)
{
    ZxVector3d a{}, b{};
    *out = {0.0, 0.0, 0.0};
    if (!unit_between(p, q, &a) || !unit_between(q, r, &b)) return false;
    zx_cross3d(a, b, out);
    return true;
}

double length3(const ZxVector3d& v)
{
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

}  // namespace

int geo_polygon_normal_3d(int n, const ZxPoint3d* pts, ZxVector3d* normal)
{
    if (n < 4) return 1;
    ZxVector3d nv{};
    bool found = false;
    for (int j = 1; j + 1 < n && !found; ++j) {
        if (corner_cross(pts[j - 1], pts[j], pts[j + 1], &nv) && length3(nv) > kTurnTol) found = true;
    }
    if (!found) return 1;
    zx_normalize3d(&nv);

    // The corners of the ring (the closing point is the first corner again).
    const int corners = n - 1;
    if (corners >= 4) {
        double sum = 0.0;
        for (int j = 0; j < corners; ++j) {
            const ZxPoint3d& p = pts[(j + corners - 1) % corners];
            const ZxPoint3d& q = pts[j];
            const ZxPoint3d& r = pts[(j + 1) % corners];
            ZxVector3d e1{}, e2{}, c{};
            zx_sub3d(p, q, &e1);
            zx_sub3d(q, r, &e2);
            zx_cross3d(e1, e2, &c);
            const double area = length3(c) / 2.0;
            double d = 0.0;
            zx_dot3d_xyz(c.x, c.y, c.z, nv.x, nv.y, nv.z, &d);
            sum += d < 0.0 ? -area : area;
        }
        if (sum < 0.0) {
            nv.x = -nv.x;
            nv.y = -nv.y;
            nv.z = -nv.z;
        }
    }
    *normal = nv;
    return 0;
}

double zx_pitch_plane_normal3d(const ZxPoint3d& a, const ZxPoint3d& b, const ZxPoint3d& r,
                               double pitch, ZxVector3d* out)
{
    ZxVector3d u{};
    if (!unit_between(a, b, &u)) {
        *out = {0.0, 0.0, 0.0};
        return 0.0;
    }
    ZxPoint3d foot{};
    double dist = 0.0;
    zx_perp_foot3d(r, a, u, &foot, &dist);
    ZxVector3d w{}, c{};
    unit_between(foot, r, &w);  // R on the line leaves w = 0: no side
    zx_cross3d(w, u, &c);

    const double h = std::sqrt(pitch * pitch + kPitchBase);
    double s = pitch / h;
    if (c.z < 0.0) s = -s;
    const double k = kPitchRun / h;
    zx_rotate_axis3d(ZxVector3d{0.0, 0.0, 1.0}, u, s, k, out);
    return zx_normalize3d(out);
}

int geo_intersect_three_planes_3d(const ZxPoint3d* o, const ZxVector3d* n, double tol, ZxPoint3d* out)
{
    auto dot = [](const ZxVector3d& a, const ZxVector3d& b) { return a.x * b.x + a.y * b.y + a.z * b.z; };
    auto cross = [](const ZxVector3d& a, const ZxVector3d& b) {
        return ZxVector3d{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    };
    const ZxVector3d c12 = cross(n[1], n[2]);
    const ZxVector3d c20 = cross(n[2], n[0]);
    const ZxVector3d c01 = cross(n[0], n[1]);
    const double det = dot(n[0], c12);
    if (!(std::fabs(det) > tol)) return 1;
    const double d0 = dot(n[0], o[0]), d1 = dot(n[1], o[1]), d2 = dot(n[2], o[2]);
    out->x = (d0 * c12.x + d1 * c20.x + d2 * c01.x) / det;
    out->y = (d0 * c12.y + d1 * c20.y + d2 * c01.y) / det;
    out->z = (d0 * c12.z + d1 * c20.z + d2 * c01.z) / det;
    return 0;
}
