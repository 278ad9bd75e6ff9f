// Planes of 3D outlines: the normal of a closed 3D polygon and the normal of
// a roof-like plane of given pitch through a line.
// Conventions: geometry/zx_types.h.
#pragma once

#include "geometry/zx_types.h"

// 0 and the unit normal of the closed 3D polygon of n points (last = first):
// the normalised cross product of the unit edge directions at the first
// corner that turns (coincident neighbours and straight corners, whose cross
// product is within 1e-6 of zero, are passed over). With four corners or
// more the normal is turned round when the sum of the corner triangles taken
// all along the ring (each triangle's area signed by the direction of its
// cross product against the normal) is negative, so that a reflex first
// corner does not reverse it. Returns 1, normal untouched, for n < 4 or when
// no corner turns.
int geo_polygon_normal_3d(int n, const ZxPoint3d* pts, ZxVector3d* normal);

// The unit normal of the plane through the line A-B that rises `pitch` per 10
// of horizontal run (the line horizontal), turned towards the side of R:
// u = unit(B - A), F = the foot of R on the line, w = unit(R - F), c = w x u,
// h = sqrt(pitch^2 + 10000), sine s = pitch / h (negated when c.z < 0),
// cosine k = 10 / h; out = (0, 0, 1) turned about u by (s, k), normalised.
// Returns the length before normalising. Callers pass the negated pitch of a
// roof face. A and B coinciding give out (0, 0, 0) and 0; R on the line
// counts as no side (s keeps the sign of pitch).
double zx_pitch_plane_normal3d(const ZxPoint3d& a, const ZxPoint3d& b, const ZxPoint3d& r,
                               double pitch, ZxVector3d* out);

// The point common to three planes, each given by a point o[i] and a normal
// n[i]: 0 and out; 1 (out untouched) when the planes have no single common
// point, |n0 . (n1 x n2)| not above tol (two of them parallel, or all three
// through one line).
int geo_intersect_three_planes_3d(const ZxPoint3d* o, const ZxVector3d* n, double tol, ZxPoint3d* out);
