// Small 3D vector helpers of the beam helpers, over three-double arrays and
// zx points. Internal to libc/ntb; no state.
#pragma once

#include "geometry/zx_types.h"

#include <cmath>
#include <cstring>

namespace ntbvec {

// Points of packed records may sit on 4-byte boundaries: read and write them
// by bytes.
inline ZxPoint3d pt(const double* p)
{
    double v[3];
    std::memcpy(v, p, sizeof v);
    return {v[0], v[1], v[2]};
}
inline void put(const ZxPoint3d& v, double* out)
{
    const double w[3] = {v.x, v.y, v.z};
    std::memcpy(out, w, sizeof w);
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
