// Circles and arcs in the plane and in space: the circle through three
// points, crossings of lines with circles and arcs, the angular test of an
// arc, tangents, centres, fillets, crossings with a circle's cylinder and with
// its plane, the ellipse an oblique plane cuts from a cylinder, and the
// division of an arc.
// Conventions: geometry/zx_types.h.
//
// A 2D arc is a centre, a radius and a start and end angle (radians from +x);
// it runs counter-clockwise from start to end. A 3D circle is a centre, a
// radius and the unit normal of its plane; the 3D line routines cut a line
// with the circle's cylinder (axis through the centre along the normal).
// Out arrays of points hold two records. On an early return the outputs the
// comments do not name keep what they held.
#pragma once

#include "geometry/zx_types.h"

// Codes of zx_point_in_arc2d (and of zx_arc_line_intersect2d for a tangent).
inline constexpr int kZxArcOutside = 0;
inline constexpr int kZxArcInside = 1;
inline constexpr int kZxArcAtStart = 2;
inline constexpr int kZxArcAtEnd = 3;

// The circle through three 3D points. centre and radius start as 0; status 0
// ok, 1 two points lie within tol of each other, 2 the points are collinear
// (p2 within tol of the line p1p3).
void zxe005(const ZxPoint3d& p1, const ZxPoint3d& p2, const ZxPoint3d& p3, double tol,
            ZxPoint3d* centre, double* radius, int* status);

// Crossings of the line q + t u (u a unit vector) with the circle (c, r):
// 0 none (the line is farther than r + tol); 1 tangent, out[0] = the foot of
// the perpendicular from c (also when the line passes within tol of the
// circle or the two crossings lie closer than tol); 2 two crossings, out[0]
// ahead along u and out[1] behind.
int zx_circle_line_intersect2d(const ZxPoint2d& q, const ZxVector2d& u, double r,
                               const ZxPoint2d& c, double tol, ZxPoint2d out[2]);

// The same for the line through p1 and p2 (direction p1 -> p2); -1 when they
// coincide within tol (zx_dist2d_tol).
int zxa602(const ZxPoint2d& p1, const ZxPoint2d& p2, double r, const ZxPoint2d& c, double tol,
           ZxPoint2d out[2]);

// Crossings of the line p1p2 with the arc (c, r, start, end). Where the line
// cuts the circle twice, the crossings on the arc are moved to the front of
// out (in their order) and the result is 0 for none, 2 for one, 3 for two;
// where it touches the circle, the result is the zx_point_in_arc2d code of the
// tangent point (so 3 can also mean one point at the arc's end). -1 for a
// degenerate line or an arc of radius below 0.001; 0 when the line misses.
int zx_arc_line_intersect2d(const ZxPoint2d& p1, const ZxPoint2d& p2, double r, double start,
                            double end, const ZxPoint2d& c, double tol, ZxPoint2d out[2]);

// Where p lies in the angular range of the arc (c, r, start, end): 2 at the
// start point, 3 at the end point (within tol), 1 inside the range, 0
// outside; -1 when r < 0.001. The distance from the centre is not tested.
int zx_point_in_arc2d(double r, double start, double end, const ZxPoint2d& c, const ZxPoint2d& p,
                      double tol);

// Tangents from p to the circle (c, r). -1 p lies inside (|p - c| <= r - tol);
// 1 p lies on the circle: pts[0] = p, dirs[0] = the tangent direction there
// (the radial direction turned left); 0 two tangents: pts = the tangent
// points, dirs = the unit directions from p to them.
int zx_circle_tangent_points2d(const ZxPoint2d& p, double r, const ZxPoint2d& c, double tol,
                               ZxPoint2d pts[2], ZxVector2d dirs[2]);

// The centre of the circle of radius r through p1 and p2, on the side +1
// (left of p1 -> p2) or -1 (right). 0 ok; 1 p1 and p2 coincide; 2 |r| < tol;
// 3 r shorter than half the chord by more than tol. A radius within tol below
// half the chord gives the chord's midpoint.
int zx_circle_centre_2pts2d(const ZxPoint2d& p1, const ZxPoint2d& p2, double r, int side,
                            double tol, ZxPoint2d* out);

// The fillet of radius r between the lines q1 + t u1 and q2 + s u2 (unit
// directions). 1 when they are parallel within tol (nothing written); else 0
// with t1 on line 1, t2 on line 2 and the centre c.
int zx_fillet2d(const ZxPoint2d& q1, const ZxVector2d& u1, const ZxPoint2d& q2,
                const ZxVector2d& u2, double r, double tol, ZxPoint2d* t1, ZxPoint2d* t2,
                ZxPoint2d* c);

// Where the line q + t d (d a unit vector) meets the cylinder of the circle
// (c, r, n): returns 0, 1 or 2 with the points in pts and the unit radial
// direction at each in dirs. A line along the axis (|1 - |d.n|| < tol_par)
// gives 0; tol is the tolerance of the plane crossing (see
// zx_circle_line_intersect2d).
int zx_line_circle_intersect3d(const ZxPoint3d& q, const ZxVector3d& d, double r,
                               const ZxPoint3d& c, const ZxVector3d& n, double tol, double tol_par,
                               ZxPoint3d pts[2], ZxVector3d dirs[2]);

// The count of zx_line_circle_intersect3d, with pt and dir = the crossing
// furthest along d and its radial direction (the first on a tie), or q and d
// when there is none.
int zx_line_circle_far_point3d(const ZxPoint3d& q, const ZxVector3d& d, double r,
                               const ZxPoint3d& c, const ZxVector3d& n, double tol, double tol_par,
                               ZxPoint3d* pt, ZxVector3d* dir);

// 0 when the plane (o, n) cuts the circle with centre c and radius r, whose
// plane holds a and b, in exactly two points (written to out); else 1, also
// when the two planes are parallel within tol. The second argument is not
// read.
int zx_plane_circle_intersect3d(const ZxPoint3d& a, const void* unused, const ZxPoint3d& b,
                                const ZxPoint3d& c, double r, const ZxPoint3d& o,
                                const ZxVector3d& n, double tol, ZxPoint3d out[2]);

// The ellipse that the plane through p with unit normal a cuts from the
// cylinder of radius r about the axis q + t b (b a unit vector). 1 when a and
// b are parallel within tol (the cut is a circle; nothing written); else 0
// with the centre, axes[0] the major axis, axes[1] the minor axis, axes[2] = a,
// and the semi-axes semi[0] = r / cos(a, b) and semi[1] = r.
int zx_cylinder_plane_ellipse3d(const ZxPoint3d& p, const ZxVector3d& a, double r,
                                const ZxPoint3d& q, const ZxVector3d& b, double tol,
                                ZxPoint3d* centre, ZxVector3d axes[3], double semi[2]);

// Divides the arc about c from p0 through pm to p1 into n equal angular steps:
// pts[0 .. n] (room for n + 1 points), pts[0] = p0 and pts[n] = p1 exactly,
// the inner points at radius r. The arc is the one that passes through pm,
// also when it spans more than half a turn. status 0 ok, 1 p0 and p1 within
// tol of each other, 2 n <= 0 (nothing written).
void zx_divide_arc3d(const ZxPoint3d& p0, const ZxPoint3d& pm, const ZxPoint3d& p1, int n,
                     const ZxPoint3d& c, double r, double tol, ZxPoint3d* pts, int* status);
