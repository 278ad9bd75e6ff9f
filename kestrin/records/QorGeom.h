// Helpers of the record-table queries around the class library's geometry
// value classes: the three axis vectors of a frame and the kernel matrix they
// form, points and vectors stored as three doubles in a record, and the
// guards the queries put around the value classes and the kernel where a
// damaged record would otherwise give NaN (zero or non-finite vectors, lines
// parallel to a plane).
#pragma once

#include "geometry/zx_line3d.h"
#include "geometry/zx_transform.h"
#include "geometry/zx_types.h"
#include "mox/MoxGePoint.h"
#include "mox/MoxGePointArray.h"
#include "platform/numeric.h"

#include <array>
#include <cmath>
#include <cstring>
#include <type_traits>

namespace qor::ge {

// Three axis vectors; vector i is row i of the kernel's matrix.
using Axes3 = std::array<CMoxGeVector3d, 3>;

// A closed 3D outline, its last point repeating the first: a 3D point list.
// Stands in for the class library's 3D loop until that class is available
// here; the queries use only what the point list gives.
class Loop3d : public CMoxGePoint3dArray {
public:
    explicit Loop3d(bool allowDuplicates) : CMoxGePoint3dArray(allowDuplicates) {}
};

inline constexpr double kPi = 3.141592653589793;

// A point or a vector with its three components stored as they are (a
// vector is not refused for being zero).
inline CMoxGePoint3d point_of(const ZxPoint3d& p)
{
    CMoxGePoint3d out;
    out.SetXYZ(p.x, p.y, p.z);
    return out;
}
inline void set_point(CMoxGePoint3d& out, const ZxPoint3d& p) { out.SetXYZ(p.x, p.y, p.z); }
inline CMoxGeVector3d vector_of(const ZxVector3d& v)
{
    CMoxGeVector3d out;
    double* c = out.GetCoords();
    c[0] = v.x;
    c[1] = v.y;
    c[2] = v.z;
    return out;
}

// Stores v as the class library stores a vector given three components:
// unchanged (false) when all three lie within 1e-6 of zero.
inline bool set_vector(CMoxGeVector3d& out, const ZxVector3d& v)
{
    return out.SetXYZ(v.x, v.y, v.z, qor::kTolDirection);
}

inline bool finite(const CMoxGeVector3d& v)
{
    return std::isfinite(v.GetX()) && std::isfinite(v.GetY()) && std::isfinite(v.GetZ());
}

// The kernel's matrix of three vectors: vector i is row i (m[3i..3i+2]).
inline ZxMatrix3 matrix_of(const Axes3& a)
{
    ZxMatrix3 m{};
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = 0; j < 3; ++j) m.m[3 * i + j] = a[i].GetCoords()[j];
    }
    return m;
}

// The rows of the transposed axis matrix, each stored with set_vector.
inline void set_transpose(Axes3& out, const Axes3& axes)
{
    ZxMatrix3 t{};
    zx_transpose3x3(matrix_of(axes), &t);
    for (std::size_t i = 0; i < 3; ++i) set_vector(out[i], ZxVector3d{t.m[3 * i], t.m[3 * i + 1], t.m[3 * i + 2]});
}

// The unit vector of v; false (out untouched) for a zero or non-finite vector.
inline bool unit(const CMoxGeVector3d& v, CMoxGeVector3d& out)
{
    CMoxGeVector3d u = v;
    const double len = u.Normalize();
    if (!(len > 0.0) || !std::isfinite(len)) return false;
    out = u;
    return true;
}

// The unit cross product a x b (CMoxGeVector3d::CrossVec); false (out
// untouched) when a and b are parallel or zero, or the product is not finite.
inline bool unit_cross(const CMoxGeVector3d& a, const CMoxGeVector3d& b, CMoxGeVector3d& out)
{
    CMoxGeVector3d c;
    if (!a.CrossVec(b, c) || !finite(c)) return false;
    out = c;
    return true;
}

// Where the line p + t d meets the plane through o with normal n (zxe030a);
// false (out untouched) when the line is parallel to the plane (|d . n| below
// tol) or the result is not finite (values read from a damaged record).
inline bool line_plane(const CMoxGePoint3d& o, const CMoxGeVector3d& n, const CMoxGePoint3d& p,
                       const CMoxGeVector3d& d, double tol, CMoxGePoint3d& out)
{
    ZxPoint3d x{};
    if (zxe030a(o.Rec(), n.Rec(), p.Rec(), d.Rec(), tol, &x) != 0) return false;
    if (!std::isfinite(x.x) || !std::isfinite(x.y) || !std::isfinite(x.z)) return false;
    out.SetXYZ(x.x, x.y, x.z);
    return true;
}

// The point or vector held in a record field of three doubles (pass its
// address: xyz(&r.cntz[i])), copied out with memcpy. A field of a packed
// record may lie off an 8-byte boundary, so it is never read through a
// pointer to double nor bound to a reference.
template <class Field>
inline ZxPoint3d xyz(const Field* field) noexcept
{
    static_assert(std::is_same_v<std::remove_cv_t<Field>, double[3]>, "a field of three doubles");
    ZxPoint3d p{};
    std::memcpy(&p, static_cast<const void*>(field), sizeof p);
    return p;
}

}  // namespace qor::ge
