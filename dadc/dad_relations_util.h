// Small helpers shared by the member-relation passes: points of the record
// arrays as geometry values, and the tolerances of the adjustment.
#pragma once

#include "geometry/zx_types.h"

#include <cstring>

namespace dadrel {

// The single-precision tolerances of the adjustment, widened to double.
inline constexpr double kTol01 = static_cast<double>(0.1f);
inline constexpr double kTol0001 = static_cast<double>(0.001f);
inline constexpr double kTol1e6 = static_cast<double>(0.000001f);

// Points of the packed records may lie on 4-byte boundaries: they are copied, never loaded as doubles.
inline ZxPoint3d p3(const double* v)
{
    double a[3];
    std::memcpy(a, v, sizeof a);
    return {a[0], a[1], a[2]};
}

}  // namespace dadrel
