// Small plane helpers that the circle, polygon and outline routines share:
// unit vectors, distances, turned and moved points, polar points, the plan
// copy of 3D points, sorting of point lists and the area centroid.
// Conventions: geometry/zx_types.h.
#pragma once

#include "geometry/zx_types.h"

// out = (q - p) / |q - p|; returns 0. Coincident points are not guarded.
int zx_unit_vector2d(const ZxPoint2d& p, const ZxPoint2d& q, ZxVector2d* out);

// The Euclidean distance of p and q, returned and stored in out.
double zx_point_dist2d(const ZxPoint2d& p, const ZxPoint2d& q, double* out);

// out = v turned counter-clockwise by angle (radians). out may be v.
void zx_turn_vector2d(const ZxVector2d& v, double angle, ZxVector2d* out);

// out = p + along u + left (-u.y, u.x), where u is dir, normalised first
// unless is_unit != 0 (a zero direction is then not guarded): the point moved
// along the direction and to its left. out may be p. Returns out.
ZxPoint2d* zx_move_point2d(const ZxPoint2d& p, const ZxVector2d& dir, int is_unit, double along,
                           double left, ZxPoint2d* out);

// out = base + dist (cos angle, sin angle), angle in radians; returns out->y.
double geo_polar_point_2d(double dist, const ZxPoint2d& base, double angle, ZxPoint2d* out);

// Copies the x and y of n 3D points into n 2D points (z dropped). n <= 0
// copies nothing.
void geo_points_3d_to_2d(int n, const ZxPoint3d* pts3d, ZxPoint2d* pts2d);

// Copies n points to dst and sorts them by exchanges: by x where the x values
// differ by tol or more, else by y where those differ by tol or more (points
// equal in both stay as they are); ascending when descending = 0, else
// descending. src may be dst.
void zx_sort_points2d(int n, int descending, const ZxPoint2d* src, ZxPoint2d* dst, double tol);

// The area centroid of a polygon (closed or open, either orientation),
// computed as a fan of triangles about the last point. (0, 0) for zero area
// or fewer than three points.
void zx_polygon_centroid2d(int n, const ZxPoint2d* pts, double* cx, double* cy);
