// Parallel offsets of polygon edges: closed polygons in the plane moved per
// edge (to the left, or to the right with steps between parallel edges), a
// planar 3D polygon moved in its plane, the offset corner of two edges and a
// closed polygon moved by one distance.
// Conventions: geometry/zx_types.h. For a clockwise polygon left is outwards
// and right inwards.
#pragma once

#include "geometry/zx_types.h"

// Statuses of zx_offset_corner2d.
inline constexpr int kZxCornerMet = 0;            // the moved edges' lines meet
inline constexpr int kZxCornerOneDegenerate = 1;  // one edge degenerate
inline constexpr int kZxCornerBothDegenerate = 2;
inline constexpr int kZxCornerParallel = 3;

// Every edge i of the closed polygon (n points) moved to its left by
// dists[i] (n - 1 values); out[i] = the crossing of the moved edges before
// and after point i (the moved start of edge i where they are parallel within
// tol); out[n-1] = out[0]. Nothing is written for n < 2. out must be distinct
// from pts.
void zx_offset_polygon2d(int n, const ZxPoint2d* pts, const double* dists, double tol,
                         ZxPoint2d* out);

// Every edge i of the closed polygon moved to its right by dists[i] (as
// zx_offset_seg2d), neighbours joined at the crossing of their lines, or,
// where they are parallel and apart, by a step of two points: the end of the
// earlier moved edge (flag 1) and the start of the later (flag 0); the first
// point repeats at the end. count: the capacity of out and flags on entry,
// the number of points on return. status 0; 1 at least one step; -1 a
// degenerate edge or parallel edges that overlap; -2 the capacity ran out;
// -3 no memory for the work list. The points written before a failure stay.
void zx_offset_polygon2d_steps(int n, const ZxPoint2d* pts, const double* dists, int* count,
                               ZxPoint2d* out, int* flags, double tol, int* status);

// The closed planar 3D polygon (n points, 3 .. kZxPolygon3dMax) with every
// edge moved in its plane to its left by dists[i], left taken in the local
// axes of zx_perp_axes3d_tol (normal, tol): seen from the tip of normal,
// except that a normal along -z gets the axes of +z (seen from above); dists holds n values (dists[n-1] belongs to the edge from point
// n-1 to point 1). Corners of parallel neighbours take the moved point. out
// holds n points, the last repeating the first; count = n. tol is the
// parallel tolerance of the axes and of the corners. Returns 0, or 1 with
// count 0 and nothing written for a count outside that range.
int zx_offset_polygon3d(int n, const ZxVector3d& normal, const ZxPoint3d* pts, const double* dists,
                        double tol, int* count, ZxPoint3d* out);

// The corner at P2 of the edge P1P2 moved by d1 and the edge P2P3 moved by d2
// (to the right for positive distances, as zx_offset_seg2d): status 0 the
// crossing of the moved edges' lines; 1 one edge degenerate (the other moved
// edge's end at P2); 2 both degenerate (P2); 3 parallel (the end of the first
// moved edge).
void zx_offset_corner2d(double x1, double y1, double x2, double y2, double x3, double y3,
                        double d1, double d2, double tol, double* x, double* y, int* status);

// out = the closed polygon (n points) with every edge moved by d to its right
// (negative d: left); a clockwise polygon shrinks for positive d. status =
// that of corner 0 (at pts[0]); every corner is computed whatever its status.
// n < 3 writes nothing and gives status 2. out must be distinct from pts.
void zx_offset_closed_polygon2d(double d, int n, const ZxPoint2d* pts, double tol, ZxPoint2d* out,
                                int* status);
