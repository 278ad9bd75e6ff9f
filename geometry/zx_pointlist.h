// Routines over whole point lists: extents, sorting along a direction,
// rotating, scaling, cleaning, reversing and chaining lists, local
// coordinates and the turning sense of a planar 3D polygon.
// Conventions: geometry/zx_types.h. The routines work in place or on the
// caller's arrays (room for the counts stated) and allocate nothing.
#pragma once

#include "geometry/zx_types.h"

// The extremes of the n points and the index of the first point holding each.
// A point that raises a maximum is not tested against the minimum of the same
// coordinate. n <= 0 leaves the outputs untouched.
void zx_points_extent2d(int n, const ZxPoint2d* pts, double* xmax, double* xmin, double* ymax,
                        double* ymin, int* i_xmax, int* i_xmin, int* i_ymax, int* i_ymin);

// Turns every point of pts in place into its frame coordinates (along,
// across) for the direction (cos, sin) about the origin, then fills idx[0..n)
// with the point indices sorted along the direction, ties within 0.1f broken
// by the across coordinate; entries equal within 0.1f in both keep their order.
void zx_sort_points_along_dir2d(int n, ZxPoint2d* pts, double cos_a, double sin_a, int* idx);

// The n points of src turned about (cx, cy) by angle in degrees into dst;
// angles within 1e-4 of 0, 90, 180 and -90 are exact. dst may be src.
void zx_rotate_points2d_deg(int n, double cx, double cy, double angle, const ZxPoint2d* src,
                            ZxPoint2d* dst);

// dst[i] = ((src[i].x - x0) sx + x1, (src[i].y - y0) sy + y1). dst may be src.
void zx_scale_points2d(int n, double x0, double y0, double x1, double y1, const ZxPoint2d* src,
                       double sx, double sy, ZxPoint2d* dst);

// Copies the n points to dst (room for n) and drops every point that agrees
// within tol in both coordinates with the last point kept; the last point is
// not compared with the first. m = the count kept. dst may be src.
void zx_remove_repeated_points2d(int n, const ZxPoint2d* src, double tol, int* m, ZxPoint2d* dst);

// Reverses the order of the n points in place.
void zx_reverse_points2d(int n, ZxPoint2d* pts);

// mode != 0: segments to points, pts[0] = start of segs[0] and pts[k + 1] =
// end of segs[k], *npts = *nseg + 1 (room for nseg + 1 points). mode 0:
// points to segments, segs[k] = (pts[k], pts[k + 1]), *nseg = *npts - 1.
// Returns the count written (0 for an empty input).
int zx_chain_points2d(int* nseg, ZxSeg2d* segs, int* npts, ZxPoint2d* pts, int mode);

// 1 when the axis-parallel extents of the two lists overlap within tol;
// 0 when they are apart by more than tol in x or in y, or a list is empty.
int zx_extents_overlap2d(int na, const ZxPoint2d* pts_a, int nb, const ZxPoint2d* pts_b, double tol);

// out[i] = the x and y of zxd010(pts[i], o, m): 3D points into 2D local
// coordinates, heights dropped.
void zx_points_to_local2d(int n, const ZxPoint3d* pts, const ZxPoint3d& o, const ZxMatrix3& m,
                          ZxPoint2d* out);

// sense = -1 when the closed planar polygon (n points, last = first) runs
// clockwise seen from the tip of normal, else 1. The midpoint of pts[0] and
// pts[2] serves as the inner point: right for convex polygons and for those
// this point sees whole. Fewer than 3 points give 1.
void zx_polygon_turn3d(int n, const ZxVector3d& normal, const ZxPoint3d* pts, int* sense);
