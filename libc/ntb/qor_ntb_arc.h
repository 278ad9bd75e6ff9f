// The circle through a curved beam's three points, shared by the curved-beam
// helpers. Internal to libc/ntb.
#pragma once

#include "geometry/zx_circle.h"
#include "libc/ntb/qor_ntb_vec3.h"

namespace ntbarc {

// Points closer than this coincide, a middle point this close to the chord is on it.
inline constexpr double kArcTol = 0.1;
// Two radial directions this nearly parallel (0.999 in single precision) do not span the arc's plane.
inline constexpr double kParallelCos = static_cast<double>(0.999f);

// The circle through ss, mm and ee (in arc order): centre (0 on failure), radius and status.
inline int circle(const double* ss, const double* ee, const double* mm, ZxPoint3d* centre, double* radius = nullptr)
{
    double r = 0.0;
    int status = 0;
    zxe005(ntbvec::pt(ss), ntbvec::pt(mm), ntbvec::pt(ee), kArcTol, centre, &r, &status);
    if (radius) *radius = r;
    return status;
}

// The unit normal of the plane spanned by the directions from c to a and to
// b, with the direction to m standing in for b when the two are nearly parallel.
inline ZxVector3d normal(const ZxPoint3d& c, const ZxPoint3d& a, const ZxPoint3d& b, const ZxPoint3d& m)
{
    using namespace ntbvec;
    const ZxVector3d v1 = dir(c, a);
    ZxVector3d v2 = dir(c, b);
    if (std::fabs(dot(v1, v2)) > kParallelCos) v2 = dir(c, m);
    return unit(cross(v1, v2));
}

}  // namespace ntbarc
