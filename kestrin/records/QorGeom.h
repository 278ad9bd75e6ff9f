// Geometry values and the few vector routines that the record-table queries
// use: points and vectors are the kernel's plain ZxPoint2d/ZxPoint3d, axis
// frames three vectors, outlines and point lists std::vectors of points.
// Every routine here is pure and guards its degenerate cases (zero vectors,
// parallel planes) instead of producing NaN.
#pragma once

#include "geometry/zx_types.h"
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

inline double dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 cross(const Vec3& a, const Vec3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline Vec3 neg(const Vec3& a) { return {-a.x, -a.y, -a.z}; }
inline Vec3 sub(const Pt3& a, const Pt3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Pt3 add_scaled(const Pt3& p, const Vec3& v, double s) { return {p.x + v.x * s, p.y + v.y * s, p.z + v.z * s}; }

// The unit vector of v; false (out untouched) for a zero or non-finite vector.
inline bool unit(const Vec3& v, Vec3& out)
{
    double len = std::sqrt(dot(v, v));
    if (!(len > 0.0) || !std::isfinite(len)) return false;
    out = {v.x / len, v.y / len, v.z / len};
    return true;
}

// The unit cross product a x b; false when a and b are parallel or zero.
inline bool unit_cross(const Vec3& a, const Vec3& b, Vec3& out) { return unit(cross(a, b), out); }

// A vector stored as the class library's vectors store one given three
// components: unchanged (false) when all three lie within tol of zero.
inline bool set_vector(Vec3& out, const Vec3& v, double tol = 1e-6)
{
    if (std::fabs(v.x) <= tol && std::fabs(v.y) <= tol && std::fabs(v.z) <= tol) return false;
    out = v;
    return true;
}

// p relative to origin o, expressed in the frame f: component j is
// (p - o).x * f[0][j] + (p - o).y * f[1][j] + (p - o).z * f[2][j].
inline Pt3 to_local(const Pt3& p, const Pt3& o, const Axes3& f)
{
    Vec3 d = sub(p, o);
    return {d.x * f[0].x + d.y * f[1].x + d.z * f[2].x,
            d.x * f[0].y + d.y * f[1].y + d.z * f[2].y,
            d.x * f[0].z + d.y * f[1].z + d.z * f[2].z};
}
inline Vec3 vector_to_local(const Vec3& v, const Axes3& f) { return to_local(v, Pt3{0, 0, 0}, f); }

// The transposed matrix of three row vectors.
inline Axes3 transpose(const Axes3& m)
{
    return {Vec3{m[0].x, m[1].x, m[2].x}, Vec3{m[0].y, m[1].y, m[2].y}, Vec3{m[0].z, m[1].z, m[2].z}};
}

// The signed angle from u to v in radians, -pi to pi; a zero vector gives
// pi/2; negative when the raw cross product is below -1e-5.
inline double signed_angle2d(double ux, double uy, double vx, double vy)
{
    double a = std::sqrt(ux * ux + uy * uy), d = std::sqrt(vx * vx + vy * vy);
    double ang;
    if (a != 0.0 && d != 0.0) {
        double c = (ux * vx + uy * vy) / a / d;
        ang = c > 1.0 ? 0.0 : (c < -1.0 ? kPi : std::acos(c));
    } else {
        ang = std::acos(0.0);
    }
    if (ux * vy - vx * uy < -1e-5) ang = -ang;
    return ang;
}

// The plan distance with the axis shortcut: points that agree in one
// coordinate within tol are measured along the other axis; 0 when the points
// coincide within tol.
inline double plan_distance(double x1, double y1, double x2, double y2, double tol)
{
    double dx = std::fabs(x1 - x2), dy = std::fabs(y1 - y2);
    double dist = dx <= tol ? dy : (dy <= tol ? dx : std::sqrt(dx * dx + dy * dy));
    return dist <= tol ? 0.0 : dist;
}

// Where the line p + t d meets the plane through o with normal n; false when
// the line is parallel to the plane (|d . n| below tol) or the result is not finite.
inline bool line_plane(const Pt3& o, const Vec3& n, const Pt3& p, const Vec3& d, double tol, Pt3& out)
{
    double den = dot(d, n);
    if (std::fabs(den) < tol || den == 0.0) return false;
    double t = -dot(n, sub(p, o)) / den;
    Pt3 x = add_scaled(p, d, t);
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
