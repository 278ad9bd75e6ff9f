// Point-record forms of small plane and space helpers that the geometry value
// classes call: dot products and negation on records, the on-segment test on
// point records, and the mirror image of a point in a line.
// Conventions: geometry/zx_types.h.
#pragma once

#include "geometry/zx_types.h"

// out = u.x v.x + u.y v.y.
void zx_dot2d(const ZxVector2d& u, const ZxVector2d& v, double* out);

// u . v, returned and stored in out.
double zx_dot3d(const ZxVector3d& u, const ZxVector3d& v, double* out);

// v = -v in place.
void zx_negate3d(ZxVector3d* v);

// The on-segment code of zx_point_on_seg2d for p against the segment a-b:
// -1 a-b shorter than tol, 0 off, 1 at an end, 2 strictly inside.
void zx_point_on_seg2d_pt(const ZxPoint2d& p, const ZxPoint2d& a, const ZxPoint2d& b, double tol,
                          int* result);

// Distance within which geo_mirror_point_2d takes a point as lying on the line.
inline constexpr double kZxMirrorOnLineTol = 0.1;

// The mirror image of (x, y) in the line through (lx, ly) with unit direction
// (ux, uy): the foot of the perpendicular, then the same distance beyond it.
// A point within kZxMirrorOnLineTol of the line gives its foot.
void geo_mirror_point_2d(double x, double y, double lx, double ly, double ux, double uy, double* xo,
                         double* yo);
