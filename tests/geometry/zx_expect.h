// Comparisons of point records for the geometry tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "geometry/zx_types.h"

inline std::ostream& operator<<(std::ostream& os, const ZxPoint2d& p)
{
    return os << "(" << p.x << ", " << p.y << ")";
}

inline std::ostream& operator<<(std::ostream& os, const ZxPoint3d& p)
{
    return os << "(" << p.x << ", " << p.y << ", " << p.z << ")";
}

// The neighbours of a value, for table rows one ulp either side of a tolerance.
inline double UlpAbove(double v) { return std::nextafter(v, std::numeric_limits<double>::infinity()); }
inline double UlpBelow(double v) { return std::nextafter(v, -std::numeric_limits<double>::infinity()); }

inline ::testing::AssertionResult Near2(const ZxPoint2d& got, const ZxPoint2d& want, double eps = 1e-9)
{
    if (std::fabs(got.x - want.x) <= eps && std::fabs(got.y - want.y) <= eps) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got " << got << ", want " << want;
}

inline ::testing::AssertionResult Near3(const ZxPoint3d& got, const ZxPoint3d& want, double eps = 1e-9)
{
    if (std::fabs(got.x - want.x) <= eps && std::fabs(got.y - want.y) <= eps &&
        std::fabs(got.z - want.z) <= eps) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got " << got << ", want " << want;
}
