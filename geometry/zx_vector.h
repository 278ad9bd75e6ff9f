// Vectors, points, distances and angles in the plane and in space.
// Conventions: geometry/zx_types.h.
#pragma once

#include "geometry/zx_types.h"

// ---------------------------------------------------------------- 2D ------

// out = q - p. out may be p or q.
void zx_sub2d(const ZxPoint2d& p, const ZxPoint2d& q, ZxPoint2d* out);

// out = (p + q) / 2. out may be p or q.
void zx_midpoint2d(const ZxPoint2d& p, const ZxPoint2d& q, ZxPoint2d* out);

// The midpoint of (x1, y1) and (x2, y2).
void zx_midpoint2d_xy(double x1, double y1, double x2, double y2, double* xm, double* ym);

// out = -v.
void zx_negated2d(const ZxVector2d& v, ZxVector2d* out);

// Scales v to length 1 in place; a vector of length exactly 0 stays (0, 0).
void zx_normalize2d(ZxVector2d* v);

// The same on two variables.
void zx_normalize2d_xy(double* x, double* y);

// Unit vector from P1 to P2. Assumes distinct points.
void zxa104(double x1, double y1, double x2, double y2, double* ux, double* uy);

// out = unit vector from p to q; returns |q - p|. Assumes distinct points.
double zx_direction2d(const ZxPoint2d& p, const ZxPoint2d& q, ZxVector2d* out);

// |q - p|, returned and stored in out.
double zx_dist2d(const ZxPoint2d& p, const ZxPoint2d& q, double* out);

// Unit vector from P1 to P2 and its eight-way code, counter-clockwise from
// +x: 1 east, 2 north-east, 3 north, 4 north-west, 5 west, 6 south-west,
// 7 south, 8 south-east; a coordinate difference below tol counts as 0.
// A length below tol gives code 0 and (0, 0).
void zx_direction_code2d(double x1, double y1, double x2, double y2, double tol,
                         double* ux, double* uy, int* code);

// Unit axis vector of a four-way code: 2 north, 3 or -1 west, 4 or -2 south,
// any other code east.
void zx_axis_direction2d(int code, ZxVector2d* out);

// For unit vectors: 1 same direction, 2 opposite, 0 otherwise (also when the
// lengths differ by more than tol); components compare within tol.
int zx_same_vector2d(const ZxVector2d& u, const ZxVector2d& v, double tol);
int zx_same_vector2d_xy(double ux, double uy, double vx, double vy, double tol);

// For unit vectors: 1 when |1 - |u.v|| < tol (strictly), else 0; opposite
// vectors count as parallel.
int zx_is_parallel2d(const ZxVector2d& u, const ZxVector2d& v, double tol);
int zx_is_parallel2d_xy(double ux, double uy, double vx, double vy, double tol);

// out = (P2 - P1) . (P4 - P3).
void zx_dot_seg2d(double x1, double y1, double x2, double y2,
                  double x3, double y3, double x4, double y4, double* out);

// out = (x2 - x1)(y4 - y3) - (y2 - y1)(x4 - x3).
void zx_cross_seg2d(double x1, double y1, double x2, double y2,
                    double x3, double y3, double x4, double y4, double* out);

// Distance with the axis shortcut: when the x difference is within tol the
// distance is the y difference, else when the y difference is within tol it
// is the x difference, else Euclidean. flag = 1 when dist <= tol, else 0.
void zx_dist2d_tol(double x1, double y1, double x2, double y2, double tol,
                   double* dist, int* flag);

// |q - p|, negated when the direction p->q points against dir; p = q gives 0.
// Returned and stored in out.
double zx_signed_dist2d(const ZxPoint2d& p, const ZxPoint2d& q, const ZxVector2d& dir, double* out);
double zx_signed_dist2d_xy(double x1, double y1, double x2, double y2, const ZxVector2d& dir,
                           double* out);

// The angle from u to v in radians, -pi .. pi, negative when the raw cross
// product u x v is below -1e-5. A zero vector gives +pi/2. Returned and stored.
double zx_signed_angle2d(const ZxVector2d& u, const ZxVector2d& v, double* out);

// The same with the cross-product threshold -1e-6; zero vectors not guarded.
void zx_signed_angle2d_xy(double ux, double uy, double vx, double vy, double* out);

// The angle at P2 of the path P1->P2->P3 in degrees. deg_360 is the angle on
// the right-hand side of the path (the inner angle of a clockwise polygon);
// deg_signed is the same for a right turn and -A (deg_360 = 360 - A) for a
// left turn. Collinear: 180 straight on, 0 turning back. status 1 and both 0
// when two of the points agree within tol (strictly) in both coordinates.
void zxa206(double x1, double y1, double x2, double y2, double x3, double y3, double tol,
            double* deg_signed, double* deg_360, int* status);

// out = u.x * v.y - u.y * v.x.
void zx_cross2d(const ZxVector2d& u, const ZxVector2d& v, double* out);

// out = ux * vx + uy * vy.
void zx_dot2d_xy(double ux, double uy, double vx, double vy, double* out);

// out = unit(P1->P2) . unit(P3->P4). Assumes distinct points.
void zx_cos_angle2d(double x1, double y1, double x2, double y2,
                    double x3, double y3, double x4, double y4, double* out);

// (x, y) + along * d + across * (-d.y, d.x), with d = (dx, dy) normalised
// first unless is_unit != 0. A zero direction is not guarded.
void zx_offset_point2d(double x, double y, double dx, double dy, int is_unit,
                       double along, double across, double* xo, double* yo);
// Identical to zx_offset_point2d.
void zx_offset_point2d_b(double x, double y, double dx, double dy, int is_unit,
                         double along, double across, double* xo, double* yo);

// ---------------------------------------------------------------- 3D ------

// out = q - p. out may be p or q.
void zx_sub3d(const ZxPoint3d& p, const ZxPoint3d& q, ZxVector3d* out);

// Second point minus first.
void zx_sub3d_xyz(double x1, double y1, double z1, double x2, double y2, double z2,
                  double* dx, double* dy, double* dz);

// out = (p + q) / 2. out may be p or q.
void zx_midpoint3d(const ZxPoint3d& p, const ZxPoint3d& q, ZxPoint3d* out);

// u . v, returned and stored in out.
double zx_dot3d_xyz(double ux, double uy, double uz, double vx, double vy, double vz, double* out);

// out = u x v.
void zx_cross3d(const ZxVector3d& u, const ZxVector3d& v, ZxVector3d* out);
void zx_cross3d_xyz(double ux, double uy, double uz, double vx, double vy, double vz,
                    double* x, double* y, double* z);

// Scales v to length 1 in place and returns its former length. A zero
// vector is not guarded.
double zx_normalize3d(ZxVector3d* v);

// Scales (x, y, z) to length 1; a vector of length exactly 0 stays 0.
void zx_normalize3d_xyz(double* x, double* y, double* z);

// out = base + dist * u, u = dir normalised first unless is_unit != 0 (a zero
// direction is then not guarded). Returns out.
ZxPoint3d* zx_move_point3d(const ZxPoint3d& base, const ZxVector3d& dir, int is_unit,
                           double dist, ZxPoint3d* out);

// |q - p|, returned and stored in out.
double zx_dist3d(const ZxPoint3d& p, const ZxPoint3d& q, double* out);
double zx_dist3d_xyz(double x1, double y1, double z1, double x2, double y2, double z2,
                     double* out);

// dist = |P2 - P1|; flag = 1 when dist <= tol, else 0. Returns 0.
int zx_dist3d_tol(double x1, double y1, double z1, double x2, double y2, double z2,
                  double tol, double* dist, int* flag);

// out = |q - p|, negated when unit(q - p) . dir < 0; p = q gives 0. Returns 0.
int zx_signed_dist3d(const ZxPoint3d& p, const ZxPoint3d& q, const ZxVector3d& dir, double* out);
int zx_signed_dist3d_xyz(double x1, double y1, double z1, double x2, double y2, double z2,
                         const ZxVector3d& dir, double* out);

// (P2 - P1) / |P2 - P1|. Assumes distinct points.
void zx_direction_cosines3d(double x1, double y1, double z1, double x2, double y2, double z2,
                            double* l, double* m, double* n);

// n . (p - o): the signed distance of p from the plane through o with unit
// normal n. Returned and stored in out.
double zx_plane_distance3d(const ZxPoint3d& p, const ZxPoint3d& o, const ZxVector3d& n, double* out);

// The angle between u and v in radians, 0 .. pi (cosine clamped to [-1, 1]).
// Zero vectors are not guarded.
void zx_angle3d(const ZxVector3d& u, const ZxVector3d& v, double* out);
void zx_angle3d_xyz(double ux, double uy, double uz, double vx, double vy, double vz, double* out);

// For unit vectors: 1 when |1 - |u.v|| < tol (strictly), else 0; opposite
// vectors count as parallel.
int zx_is_parallel3d(const ZxVector3d& u, const ZxVector3d& v, double tol);

// Two unit axes perpendicular to the direction d. A vertical d (within
// 0.001) gives a1 = (+-1, 0, 0) with the sign of d.z and a2 = (0, 1, 0);
// otherwise a1 = unit(Z x d), a2 = unit(d x a1).
void zx_perp_axes3d(const ZxVector3d& d, ZxVector3d* a1, ZxVector3d* a2);

// The same for a unit d with a tolerance: d parallel to Z (tested with tol
// when tol < 1e-5, else 1e-5f) gives x = (1, 0, 0), y = (0, 1, 0) whatever
// its sense; otherwise x = unit(Z x d), y = unit(d x x).
void zx_perp_axes3d_tol(const ZxVector3d& d, double tol, ZxVector3d* x, ZxVector3d* y);

// 0 and out = the unit vector perpendicular to u in the plane of u and v, on
// the side of v; 1 and out = (0, 0, 0) when u and v are parallel within tol.
int zx_perp_in_plane3d(const ZxVector3d& u, const ZxVector3d& v, double tol, ZxVector3d* out);

// 1 when v is not a unit vector (| |v|^2 - 1 | > 0.001), out untouched; else 0
// and out = 10 * tan(angle between +Z and v).
int zx_slope_per10_3d(const ZxVector3d& v, double* out);

// False when value is not a number, or when bound > 0 and |value| > bound.
// bound <= 0 means no bound.
bool zx_value_valid(double value, double bound);

// True when zx_value_valid holds for all three components.
bool zx_vector_valid3d(const ZxVector3d& v, double bound);
