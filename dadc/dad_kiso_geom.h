// Small vector arithmetic on ZxPoint3d for the foundation pre-generation,
// and the record lookups it shares.
#pragma once

#include "dadc/dad_pregen.h"

#include "geometry/zx_types.h"
#include "inc/qor_inp.h"
#include "libc/ntb/qor_ntb_column.h"
#include "libc/ntb/qor_ntb_kiso.h"

#include <cmath>
#include <functional>

// A point of three doubles read from or written to a record field by
// element: the records are packed, and a double* to their fields may be
// misaligned.
#define KGET(a) (ZxPoint3d{(a)[0], (a)[1], (a)[2]})
#define KPUT(d, ...)                \
    do {                            \
        const ZxPoint3d kput_ = (__VA_ARGS__); \
        (d)[0] = kput_.x;           \
        (d)[1] = kput_.y;           \
        (d)[2] = kput_.z;           \
    } while (0)

namespace kiso {

constexpr double kTol = 0.10000000149011612;  // positions and levels agree within this

inline ZxPoint3d operator+(ZxPoint3d a, ZxPoint3d b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline ZxPoint3d operator-(ZxPoint3d a, ZxPoint3d b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline ZxPoint3d operator*(ZxPoint3d a, double s) { return {a.x * s, a.y * s, a.z * s}; }
inline ZxPoint3d operator-(ZxPoint3d a) { return {-a.x, -a.y, -a.z}; }
inline double dot(ZxPoint3d a, ZxPoint3d b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline ZxPoint3d cross(ZxPoint3d a, ZxPoint3d b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double norm(ZxPoint3d a) { return std::sqrt(dot(a, a)); }
inline ZxPoint3d unit(ZxPoint3d a)
{
    const double l = norm(a);
    return l > 0 ? a * (1.0 / l) : a;
}
inline double plan_dist(ZxPoint3d a, ZxPoint3d b) { return std::hypot(a.x - b.x, a.y - b.y); }
inline ZxPoint3d flat(ZxPoint3d a) { return {a.x, a.y, 0.0}; }


// The axes of a horizontal-ish direction u: v = Z x u (left), w = u x v.
inline void perp_axes(ZxPoint3d u, ZxVector3d uvw[3])
{
    uvw[0] = unit(u);
    ZxPoint3d v = unit(cross({0, 0, 1}, uvw[0]));
    if (norm(v) == 0) v = {0, 1, 0};
    uvw[1] = v;
    uvw[2] = unit(cross(uvw[0], v));
}

// 1 when the plan direction (dx, dy) runs nearer the Y axis than the X axis:
// the pre-generation's direction rule (geo_direction_along_y_2d).
inline int along_y(double dx, double dy)
{
    int flag = 0;
    geo_direction_along_y_2d(dx, dy, &flag);
    return flag;
}

// The point where the line through p along d meets the plane through q with
// normal n; false (out = p) when they are parallel.
inline bool line_plane(ZxPoint3d p, ZxVector3d d, ZxPoint3d q, ZxVector3d n, ZxPoint3d* out)
{
    const double den = dot(d, n);
    *out = p;
    if (std::fabs(den) < 1e-6) return false;
    *out = p + d * (dot(q - p, n) / den);
    return true;
}

// Where p lies on segment a-b (within tol): 1 at an end, 2 inside, 0 off it.
inline int on_seg(ZxPoint3d p, ZxPoint3d a, ZxPoint3d b, double tol)
{
    if (norm(p - a) <= tol || norm(p - b) <= tol) return 1;
    const ZxPoint3d d = b - a;
    const double l = norm(d);
    if (l <= 0) return 0;
    const double t = dot(p - a, d) / l;
    if (t < 0 || t > l) return 0;
    return norm(p - (a + d * (t / l))) <= tol ? 2 : 0;
}

inline int kiso_count() { return ntb_kiso_count(kj_Kisoh, KJ_KISOH_MEMNO); }
inline const T_kj_KisoSpec* spec() { return ntb_KisoSpec(0); }
// A field or accessor of the foundation spec; 0 without a spec record.
template <class F>
int spec_int(F f)
{
    const T_kj_KisoSpec* s = spec();
    return s ? static_cast<int>(std::invoke(f, *s)) : 0;
}

}  // namespace kiso
