// Measures and tests of closed polygons: signed area and orientation,
// reversal to a wanted orientation, convex/concave marks, self-intersection,
// re-starting, rectangles, point-in-polygon in 2D and for planar 3D polygons,
// orientation and centroid of planar 3D polygons, and the relation of a
// circle to a polygon.
// Conventions: geometry/zx_types.h. A closed polygon repeats its first point
// as its last (k corners, n = k + 1). Orientation flag kZxClockwise (0) or
// kZxCounterClockwise (1): a clockwise outline bounds a region, a
// counter-clockwise one is a hole.
#pragma once

#include "geometry/zx_types.h"

// Point-in-polygon results. In 2D the two sides are named by the boundary's
// direction: right (the inside of a clockwise polygon) and left.
inline constexpr int kZxPipLeft = 1;
inline constexpr int kZxPipRight = 2;
inline constexpr int kZxPipOnEdge = 3;
inline constexpr int kZxPipAtVertex = 4;
// For the 3D tests, which always answer outside or inside.
inline constexpr int kZxPipOutside = 1;
inline constexpr int kZxPipInside = 2;

// Vertex marks of zxc212a.
inline constexpr int kZxTurnRight = 1;   // convex corner of a clockwise polygon (or straight)
inline constexpr int kZxTurnLeft = 2;    // concave corner of a clockwise polygon

// Relations of zx_circle_polygon_relation2d.
inline constexpr int kZxCircleInPolygon = 1;
inline constexpr int kZxPolygonInCircle = 2;
inline constexpr int kZxCircleApart = 3;
inline constexpr int kZxCircleCrossesEdge = 4;

// Most points zx_orient_polygon3d_cw, zx_polygon_centroid3d and
// zx_offset_polygon3d take (their work arrays).
inline constexpr int kZxPolygon3dMax = 64;

// The area of the closed polygon (the closing edge is not added, so the last
// point must repeat the first), returned and stored in area; orient = 0 when
// the polygon runs clockwise, else 1 (also for zero area; n < 2 gives area 0).
double zx_polygon_area2d(int n, const ZxPoint2d* pts, double* area, int* orient);

// Copies the n points to out and, when the polygon's orientation differs from
// wanted (0 clockwise, any other value counter-clockwise), reverses the copy
// keeping the first and the last point in place; returns 1 when reversed,
// else 0. out may be pts.
int zxc219(int n, const ZxPoint2d* pts, int wanted, ZxPoint2d* out);

// out[0..4] = the closed rectangle (a.x, a.y), (b.x, a.y), (b.x, b.y),
// (a.x, b.y), (a.x, a.y) put into clockwise order by zxc219; returns 1 when
// it was reversed.
int zx_rect_polygon2d(const ZxPoint2d& a, const ZxPoint2d& b, ZxPoint2d* out);

// open = 1 (marks untouched) when the first and last point are farther apart
// than tol (zx_dist2d_tol) or n < 2; else open = 0 and marks[0..n) get 1
// (turn to the right or none within tol) or 2 (turn to the left) per vertex,
// the last equal to the first. For a clockwise polygon 1 marks a convex and 2
// a concave corner.
void zxc212a(int n, const ZxPoint2d* pts, double tol, int* marks, int* open);

// flag = 1 when two edges of the closed polygon that are not neighbours meet
// (within tol; a triangle whose neighbouring edges do not meet also counts),
// and for fewer than 4 points; else 0.
void zx_polygon_self_intersects2d(int n, const ZxPoint2d* pts, double tol, int* flag);

// 0 and out = the closed polygon re-started at point k (points k .. n-1, then
// 1 .. k); 1 when k < 0 or k >= n. out must be distinct from pts.
int zx_polygon_start_at2d(int n, const ZxPoint2d* pts, int k, ZxPoint2d* out);

// Classifies (px, py) against the closed polygon: 1 left of the boundary,
// 2 right of it, 3 on an edge, 4 at a vertex (within tol). mode 1 says the
// polygon runs clockwise, any other value counter-clockwise; the mode decides
// the answer for points beyond the polygon's box (1 for mode 1, else 2) and
// for the angle-sum test of polygons with oblique edges. So for mode 1 on a
// clockwise polygon 2 is inside, and for mode 0 on a counter-clockwise one 2
// is outside (the region around a hole).
void zx_point_in_polygon2d(int mode, int n, const ZxPoint2d* pts, double px, double py, double tol,
                           int* result);

// Classifies p against the planar 3D polygon: 1 outside, 2 inside, 3 on an
// edge, 4 at a vertex; a point off the plane is judged by its projection
// along the normal. The normal comes from the first three points; fewer than
// three give 1. tol_axes is the parallel tolerance of the local axes; the
// fifth argument is not read; result 0 when the work arrays cannot be had.
void zx_point_in_polygon3d(int n, const ZxPoint3d* pts, const ZxPoint3d& p, double tol_axes,
                           const void* unused, int* result, double tol);

// The same with the polygon's normal given.
void zx_point_in_polygon3d_n(int n, const ZxPoint3d* pts, const ZxVector3d& normal,
                             const ZxPoint3d& p, double tol_axes, int* result, double tol);

// Copies the 3D polygon to out so that it runs clockwise seen from the tip of
// normal (zx_polygon_turn3d): 0 copied in order, 1 copied in reverse order
// (point n-1 first). out must be distinct from src.
int zx_orient_polygon3d(int n, const ZxVector3d& normal, const ZxPoint3d* src, ZxPoint3d* out);

// Puts the n points into clockwise order about normal in place; returns 1
// when reversed, 0 when left as they were, -1 (points untouched) when n is
// negative or above kZxPolygon3dMax.
int zx_orient_polygon3d_cw(int n, const ZxVector3d& normal, ZxPoint3d* pts);

// The area centroid of a planar 3D polygon of n points (3 .. kZxPolygon3dMax)
// in out; the points are first put into clockwise order about normal in
// place. tol is the parallel tolerance of the local axes. Returns 0, or 1
// (nothing changed) for a count outside that range.
int zx_polygon_centroid3d(int n, const ZxVector3d& normal, ZxPoint3d* pts, double tol,
                          ZxPoint3d* out);

// The relation of the circle (centre, r) to the closed polygon, taken as
// clockwise: 3 apart (extents apart within tol, or the centre outside and no
// edge crossed), 2 every corner within r + tol of the centre, 4 the circle
// crosses an edge, 1 the circle inside. touch (may be null) is set to 0, and
// to 1 when the circle touches an edge.
int zx_circle_polygon_relation2d(int n, const ZxPoint2d* pts, double r, const ZxPoint2d& centre,
                                 double tol, int* touch);
