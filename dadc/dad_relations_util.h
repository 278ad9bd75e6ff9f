// Small helpers shared by the member-relation passes: points of the record
// arrays as geometry values, and the tolerances of the adjustment.
#pragma once

#include "geometry/zx_types.h"

namespace dadrel {

// The single-precision tolerances of the adjustment, widened to double.
inline constexpr double kTol01 = static_cast<double>(0.1f);
inline constexpr double kTol0001 = static_cast<double>(0.001f);
inline constexpr double kTol1e6 = static_cast<double>(0.000001f);

inline ZxPoint3d p3(const double* v) { return {v[0], v[1], v[2]}; }
inline ZxPoint2d p2(const double* v) { return {v[0], v[1]}; }
inline void put3(double* v, const ZxPoint3d& p)
{
    v[0] = p.x;
    v[1] = p.y;
    v[2] = p.z;
}

}  // namespace dadrel
