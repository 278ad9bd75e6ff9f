// Rotations, local frames and 3x3 matrix transforms.
// Matrix layout (local axes in the columns): geometry/zx_types.h.
#pragma once

#include "geometry/zx_types.h"

// ------------------------------------------------------- plane rotations --

// p turned about c by angle (radians, counter-clockwise positive).
void zx_rotate_point2d(const ZxPoint2d& p, const ZxPoint2d& c, double angle, ZxPoint2d* out);

// (x, y) turned about (cx, cy) by the angle with that cosine and sine.
void zx_rotate_point2d_cs(double cx, double cy, double x, double y, double cos_a, double sin_a,
                          double* xo, double* yo);

// (x, y) turned about the origin by angle (radians, counter-clockwise).
void zx_rotate_vector2d(double x, double y, double angle, double* xo, double* yo);

// (px, py) turned about (cx, cy) by angle in degrees. flag = 1 and the point
// unchanged when it lies on the centre within tol (zx_dist2d_tol). Angles
// within tol of 0, 90, 180, -180 and -90 give exact results without
// trigonometry; others (270 and -270 too) take the general formula.
void zx_rotate_point2d_deg(double cx, double cy, double px, double py, double angle, double tol,
                           double* xo, double* yo, int* flag);

// Frame coordinates of (x, y) for the origin (x0, y0) and the x direction
// (cos, sin): u = (x - x0) cos + (y - y0) sin, v = (y - y0) cos - (x - x0) sin.
// The out variables may be the caller's x and y.
void zx_to_frame2d(double x0, double y0, double cos_a, double sin_a, double x, double y,
                   double* u, double* v);

// out = o + p.x * a + p.y * (-a.y, a.x): p given in the frame with origin o
// and unit x axis a.
void zx_local_to_global2d(const ZxPoint2d& o, const ZxPoint2d& p, const ZxVector2d& a,
                          ZxPoint2d* out);

// ------------------------------------------------------- space rotations --

// v turned about the unit axis through the origin by the angle with that
// sine and cosine, right-hand rule (Rodrigues).
void zx_rotate_axis3d(const ZxVector3d& v, const ZxVector3d& axis, double sin_a, double cos_a,
                      ZxVector3d* out);

// ---------------------------------------------------------------- matrices -

// m = the three axes as columns.
void zx_matrix_from_axes3d(const ZxVector3d& ax, const ZxVector3d& ay, const ZxVector3d& az,
                           ZxMatrix3* m);

// out = m^T. out may be m.
void zx_transpose3x3(const ZxMatrix3& m, ZxMatrix3* out);

// Global to local: out = m^T (p - o), the components of p - o along the
// three columns.
void zxd010(const ZxPoint3d& p, const ZxPoint3d& o, const ZxMatrix3& m, ZxPoint3d* out);

// A direction into local axes: zxd010 with the origin (0, 0, 0).
void zx_vector_to_local3d(const ZxVector3d& v, const ZxMatrix3& m, ZxVector3d* out);

// Local to global: out = m l + o.
void zx_local_to_global3d(const ZxPoint3d& l, const ZxPoint3d& o, const ZxMatrix3& m,
                          ZxPoint3d* out);

// A local direction into global axes: zx_local_to_global3d with o = 0.
void zx_vector_to_global3d(const ZxVector3d& v, const ZxMatrix3& m, ZxVector3d* out);

// out = (v.ax, v.ay, v.az): v in the axes ax, ay, az.
void zx_vector_to_axes3d(const ZxVector3d& ax, const ZxVector3d& ay, const ZxVector3d& az,
                         const ZxVector3d& v, ZxVector3d* out);
