// Geometry values of the record-table queries and the few guards they put
// around the geometry kernel: points and vectors are the kernel's plain
// ZxPoint2d/ZxPoint3d, axis frames three vectors (rows), outlines and point
// lists std::vectors of points. The vector arithmetic itself is the kernel's
// (geometry/zx_*.h); what stays here adapts the value types and guards the
// degenerate cases (zero vectors, parallel planes) instead of producing NaN.
#pragma once

#include "geometry/zx_line3d.h"
#include "geometry/zx_transform.h"
#include "geometry/zx_types.h"
#include "geometry/zx_vector.h"
#include "inc/records/record_access.h"

#include <array>
#include <cmath>
#include <vector>

namespace qor::ge {

using Pt2 = ZxPoint2d;
using Pt3 = ZxPoint3d;
using Vec3 = ZxVector3d;
using Axes3 = std::array<Vec3, 3>;     // three axis vectors (rows)
using Loop2d = std::vector<Pt2>;       // an outline; closed when its last point repeats the first
using PointArray3d = std::vector<Pt3>;
using Loop3d = std::vector<Pt3>;

inline constexpr double kPi = 3.141592653589793;

// The kernel's matrix of three vectors: vector i is row i (m[3i..3i+2]).
inline ZxMatrix3 matrix_of(const Axes3& a)
{
    return ZxMatrix3{{a[0].x, a[0].y, a[0].z, a[1].x, a[1].y, a[1].z, a[2].x, a[2].y, a[2].z}};
}
inline Axes3 axes_of(const ZxMatrix3& m)
{
    return {Vec3{m.m[0], m.m[1], m.m[2]}, Vec3{m.m[3], m.m[4], m.m[5]}, Vec3{m.m[6], m.m[7], m.m[8]}};
}

inline Vec3 neg(const Vec3& a) { return {-a.x, -a.y, -a.z}; }

// The unit vector of v; false (out untouched) for a zero or non-finite vector.
inline bool unit(const Vec3& v, Vec3& out)
{
    double len = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    if (!(len > 0.0) || !std::isfinite(len)) return false;
    out = {v.x / len, v.y / len, v.z / len};
    return true;
}

// The unit cross product a x b; false when a and b are parallel or zero.
inline bool unit_cross(const Vec3& a, const Vec3& b, Vec3& out)
{
    Vec3 c{};
    zx_cross3d(a, b, &c);
    return unit(c, out);
}

// A vector stored as the class library's vectors store one given three
// components: unchanged (false) when all three lie within tol of zero.
inline bool set_vector(Vec3& out, const Vec3& v, double tol = 1e-6)
{
    if (std::fabs(v.x) <= tol && std::fabs(v.y) <= tol && std::fabs(v.z) <= tol) return false;
    out = v;
    return true;
}

// Where the line p + t d meets the plane through o with normal n (zxe030a);
// false when the line is parallel to the plane (|d . n| below tol) or the
// result is not finite (values read from a damaged record).
inline bool line_plane(const Pt3& o, const Vec3& n, const Pt3& p, const Vec3& d, double tol, Pt3& out)
{
    Pt3 x{};
    if (zxe030a(o, n, p, d, tol, &x) != 0) return false;
    if (!std::isfinite(x.x) || !std::isfinite(x.y) || !std::isfinite(x.z)) return false;
    out = x;
    return true;
}

// The crossing of the line through p with unit direction dir and the edges of
// an outline (taken as a polyline), with the smallest (last = false) or the
// largest (last = true) position along the line. Edges parallel to the line
// within tol_par are skipped; a crossing must lie on its edge within tol.
inline bool line_polyline_extreme(const Loop2d& pts, const Pt2& p, const Pt2& dir, bool last, double tol_par,
                                  double tol, Pt2& out)
{
    bool found = false;
    double best = last ? -999999.875 : 999999.875;
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        double ex = pts[i + 1].x - pts[i].x, ey = pts[i + 1].y - pts[i].y;
        double elen = std::sqrt(ex * ex + ey * ey);
        if (!(elen > tol)) continue;
        double ux = ex / elen, uy = ey / elen;
        double den = dir.x * uy - dir.y * ux;
        if (std::fabs(den) <= tol_par) continue;
        // p + s dir = a + r u
        double wx = pts[i].x - p.x, wy = pts[i].y - p.y;
        double s = (wx * uy - wy * ux) / den;
        double r = (wx * dir.y - wy * dir.x) / den;
        if (r < -tol || r > elen + tol) continue;
        Pt2 x{p.x + s * dir.x, p.y + s * dir.y};
        double h = (x.x - p.x) * dir.x + (x.y - p.y) * dir.y;
        if (last ? h > best : h < best) {
            best = h;
            out = x;
            found = true;
        }
    }
    return found;
}

// Triple i of N triples of doubles at Off of a record (a point or a vector);
// (0, 0, 0) for an index outside the array.
template <std::size_t Off, std::size_t N, class R>
inline Pt3 triple(const R& r, int i)
{
    static_assert(Off + N * 24 <= sizeof(R), "field lies outside the record");
    if (i < 0 || static_cast<std::size_t>(i) >= N) return Pt3{0, 0, 0};
    std::size_t o = Off + static_cast<std::size_t>(i) * 24;
    return Pt3{qor::rec::get_at<double>(r, o), qor::rec::get_at<double>(r, o + 8), qor::rec::get_at<double>(r, o + 16)};
}

}  // namespace qor::ge
