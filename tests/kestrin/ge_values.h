// Builders of the class library's geometry values for the record-table tests
// (points come from tests/support/ge_builders.h: P2, P3).
#pragma once

#include "kestrin/records/QorGeom.h"
#include "mox/MoxGeLoop2d.h"
#include "mox/MoxGePoint.h"
#include "tests/support/ge_builders.h"

#include <cstring>
#include <initializer_list>

namespace qortest {

// Any components, (0, 0, 0) included.
inline CMoxGeVector3d vec3(double x, double y, double z) { return qor::ge::vector_of(ZxVector3d{x, y, z}); }

inline qor::ge::Axes3 axes3(const CMoxGeVector3d& a, const CMoxGeVector3d& b, const CMoxGeVector3d& c)
{
    return qor::ge::Axes3{a, b, c};
}

// Stores a point or vector in a record field of three doubles. The field is
// passed by address (&r.cntz): a packed field binds to no reference.
template <class Field>
inline void put3(Field* field, double x, double y, double z)
{
    static_assert(sizeof(Field) == 3 * sizeof(double), "a field of three doubles");
    const double v[3] = {x, y, z};
    std::memcpy(static_cast<void*>(field), v, sizeof v);
}

// A loop of the points as given (the closing point included when given).
inline CMoxGeLoop2d loop2(std::initializer_list<ZxPoint2d> pts)
{
    CMoxGeLoop2d l;
    for (const ZxPoint2d& p : pts) l.AddXY(p.x, p.y, 0.0);
    return l;
}

}  // namespace qortest
