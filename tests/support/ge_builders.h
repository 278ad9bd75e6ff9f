// Builders for the tests of the class library's geometry classes: points from
// coordinates, point arrays and loops from lists of point records, the points
// of an array back as records, and one comparison of such lists.
// Header-only: it needs the mox library, and test_support links platform
// alone; only test executables that link mox include it.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "geometry/zx_types.h"
#include "mox/MoxGeLoop2d.h"
#include "mox/MoxGeLoop3d.h"
#include "mox/MoxGePoint.h"
#include "mox/MoxGePointArray.h"
#include "platform/numeric.h"
#include "tests/geometry/zx_expect.h"

namespace qortest {

inline CMoxGePoint2d P2(double x, double y)
{
    CMoxGePoint2d p;
    p.SetXY(x, y);
    return p;
}

inline CMoxGePoint3d P3(double x, double y, double z)
{
    CMoxGePoint3d p;
    p.SetXYZ(x, y, z);
    return p;
}

// Adds the points in order with AddXY at the point tolerance (so a point equal
// to one already held is refused, as AddXY refuses it). A loop is an array.
inline void fill(CMoxGePoint2dArray& a, const std::vector<ZxPoint2d>& pts)
{
    for (const auto& p : pts) a.AddXY(p.x, p.y, qor::kTolPoint);
}

// A 2D loop of the points, added as fill adds them.
inline CMoxGeLoop2d loop2d_of(const std::vector<ZxPoint2d>& pts)
{
    CMoxGeLoop2d l;
    fill(l, pts);
    return l;
}

// A 3D loop that keeps repeated points, added at the point tolerance.
inline CMoxGeLoop3d loop3d_of(const std::vector<ZxPoint3d>& pts)
{
    CMoxGeLoop3d l(true);
    for (const auto& p : pts) l.AddXYZ(p.x, p.y, p.z, qor::kTolPoint, true);
    return l;
}

inline std::vector<ZxPoint2d> points_of(const CMoxGePoint2dArray& a)
{
    std::vector<ZxPoint2d> out;
    for (int i = 0; i < a.GetCount(); ++i) {
        double p[2];
        a.GetAtArr(i, p);
        out.push_back({p[0], p[1]});
    }
    return out;
}

inline std::vector<ZxPoint3d> points_of(const CMoxGePoint3dArray& a)
{
    std::vector<ZxPoint3d> out;
    for (int i = 0; i < a.GetCount(); ++i) {
        double p[3];
        a.GetAtArr(i, p);
        out.push_back({p[0], p[1], p[2]});
    }
    return out;
}

namespace detail {

inline ::testing::AssertionResult NearPoint(const ZxPoint2d& a, const ZxPoint2d& b, double eps)
{
    return Near2(a, b, eps);
}

inline ::testing::AssertionResult NearPoint(const ZxPoint3d& a, const ZxPoint3d& b, double eps)
{
    return Near3(a, b, eps);
}

template <class P>
::testing::AssertionResult SamePointList(const std::vector<P>& got, const std::vector<P>& want, double eps)
{
    if (got.size() != want.size()) {
        auto r = ::testing::AssertionFailure() << got.size() << " points, want " << want.size() << ":";
        for (const auto& p : got) r << " " << p;
        return r;
    }
    for (std::size_t i = 0; i < got.size(); ++i) {
        auto r = NearPoint(got[i], want[i], eps);
        if (!r) return r << " at " << i;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace detail

// The same points in the same order, each coordinate within eps.
inline ::testing::AssertionResult SamePoints(const std::vector<ZxPoint2d>& got,
                                             const std::vector<ZxPoint2d>& want, double eps = 1e-9)
{
    return detail::SamePointList(got, want, eps);
}

inline ::testing::AssertionResult SamePoints(const std::vector<ZxPoint3d>& got,
                                             const std::vector<ZxPoint3d>& want, double eps = 1e-9)
{
    return detail::SamePointList(got, want, eps);
}

}  // namespace qortest
