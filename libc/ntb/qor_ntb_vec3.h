// Small 3D vector helpers of the beam helpers, over three-double arrays and
// zx points. Internal to libc/ntb; no state.
#pragma once

#include "geometry/zx_types.h"

#include <cmath>

namespace ntbvec {

inline ZxPoint3d pt(const double* p) { return {p[0], p[1], p[2]}; }
inline void put(const ZxPoint3d& v, double* out)
{
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}
inline ZxVector3d sub(const ZxPoint3d& a, const ZxPoint3d& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline ZxPoint3d add(const ZxPoint3d& a, const ZxVector3d& v, double s) { return {a.x + v.x * s, a.y + v.y * s, a.z + v.z * s}; }
inline double dot(const ZxVector3d& a, const ZxVector3d& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline ZxVector3d cross(const ZxVector3d& a, const ZxVector3d& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double len(const ZxVector3d& v) { return std::sqrt(dot(v, v)); }
inline double dist(const ZxPoint3d& a, const ZxPoint3d& b) { return len(sub(a, b)); }
// The unit vector of v; a zero vector stays zero.
inline ZxVector3d unit(const ZxVector3d& v)
{
    const double l = len(v);
    if (l == 0.0) return {0.0, 0.0, 0.0};
    return {v.x / l, v.y / l, v.z / l};
}
// The unit direction from a to b (zero when they coincide).
inline ZxVector3d dir(const ZxPoint3d& a, const ZxPoint3d& b) { return unit(sub(b, a)); }
inline ZxVector3d neg(const ZxVector3d& v) { return {-v.x, -v.y, -v.z}; }

}  // namespace ntbvec
