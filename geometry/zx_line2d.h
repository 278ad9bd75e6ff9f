// Lines and segments in the plan: line equations, intersections, feet of
// perpendiculars, side and position tests, overlap of collinear segments,
// offsets, trims, extensions and clipping to a rectangle.
// Conventions: geometry/zx_types.h. Segments P1->P2 are directed; left and
// right are taken relative to that direction.
//
// Position codes:
// - on-segment (zx_point_on_seg2d): -1 degenerate segment, 0 off, 1 at an
//   end point, 2 strictly inside;
// - projection (zx_project_on_seg2d, zx_point_seg_foot2d): 0 beyond an end,
//   1 within tol of an end, 2 strictly between the ends;
// - zxa311: -1 degenerate, 0 before the start, 1 beyond the end, 2 between,
//   3 at the start, 4 at the end.
#pragma once

#include "geometry/zx_types.h"

// Modes of zx_seg_intersect2d.
inline constexpr int kZxSegments = 0;   // the point must lie on both segments
inline constexpr int kZxLines = 1;      // the two infinite lines

// ------------------------------------------------------------ lines -------

// Normal form a x + b y = c of the line P1P2, (a, b) the normal and c >= 0,
// with the length of zx_dist2d_tol (an axis-near line uses its axis length).
// status 1 (a, b, c untouched) when the points coincide within tol, else 0.
void zx_line_equation2d(double x1, double y1, double x2, double y2, double tol,
                        double* a, double* b, double* c, int* status);

// The same with the exact length; a line shorter than 0.1 leaves a, b, c
// untouched. tol is not read.
void zx_line_equation2d_b(double x1, double y1, double x2, double y2, double tol,
                          double* a, double* b, double* c);

// Intersection of the segments P1P2 and P3P4 (mode kZxSegments) or of the two
// infinite lines (kZxLines). status 0 found, 1 none or parallel. (x, y) start
// as P3. When both segments are axis-parallel within tol (one horizontal, one
// vertical) the point is taken from their coordinates with no further check.
void zx_seg_intersect2d(int mode, double x1, double y1, double x2, double y2,
                        double x3, double y3, double x4, double y4, double tol,
                        double* x, double* y, int* status);

// The same with zx_line_equation2d_b and zx_point_seg_foot2d.
void zx_seg_intersect2d_b(int mode, double x1, double y1, double x2, double y2,
                          double x3, double y3, double x4, double y4, double tol,
                          double* x, double* y, int* status);

// Intersection of the lines p1 + t u1 and p2 + s u2 (unit directions).
// parallel = 1 and out = p1 when zx_is_parallel2d(u1, u2, tol), else 0.
void zx_line_intersect_pd2d(const ZxPoint2d& p1, const ZxVector2d& u1, const ZxPoint2d& p2,
                            const ZxVector2d& u2, double tol, ZxPoint2d* out, int* parallel);

// Intersection of the lines p1p2 and q1q2; returns the parallel flag of
// zx_line_intersect_pd2d. Assumes distinct points on each line.
int zx_line_intersect2d(const ZxPoint2d& p1, const ZxPoint2d& p2, const ZxPoint2d& q1,
                        const ZxPoint2d& q2, double tol, ZxPoint2d* out);

// foot = q + ((p - q).u) u on the line through q with unit direction u;
// dist = |p - foot|.
void zx_perp_foot2d(const ZxPoint2d& p, const ZxPoint2d& q, const ZxVector2d& u,
                    ZxPoint2d* foot, double* dist);
void zx_perp_foot2d_xy(double px, double py, double qx, double qy, double ux, double uy,
                       double* fx, double* fy, double* dist);

// ------------------------------------------------------- side tests -------

// side 0 when p lies closer than tol (strictly) to the line through q with
// unit direction u, else +1 left of u, -1 right.
void zx_line_side2d(const ZxPoint2d& p, const ZxPoint2d& q, const ZxVector2d& u, double tol,
                    int* side);
void zx_point_side2d(double px, double py, double qx, double qy, double ux, double uy,
                     double tol, int* side);

// side 1 left, 2 right, 0 on the line P1->P2; on_line 0 off the line, 1 on
// it, 2 degenerate line. Axis-near lines are tested along their axis.
void zxa302(double x1, double y1, double x2, double y2, double px, double py, double tol,
            int* side, int* on_line);

// zxa311 code of p along the segment p1->p2; the distance from the line does
// not count.
int zxa311(const ZxPoint2d& p1, const ZxPoint2d& p2, const ZxPoint2d& p, double tol);
int zxa311_xy(double x1, double y1, double x2, double y2, double px, double py, double tol);

// --------------------------------------------------- position on segment --

// On-segment code of P against P1P2.
void zx_point_on_seg2d(double px, double py, double x1, double y1, double x2, double y2,
                       double tol, int* code);

// Foot (fx, fy) of P on the line of segment A(ax, ay) B(bx, by), its distance
// from that line and the projection position code. degenerate = 1 when A and
// B coincide (zx_dist2d_tol): then the foot is (0, 0) and dist is not
// written. Axis-parallel segments are measured along their axis, against the
// start point's coordinate.
void zx_project_on_seg2d(double ax, double ay, double bx, double by, double px, double py,
                         double tol, double* dist, double* fx, double* fy, int* degenerate,
                         int* position);

// The same measure with the exact length of P1P2: degenerate 1 (foot (0, 0),
// dist not written) when it is below tol; a vertical segment is tested first.
void zx_point_seg_foot2d(double x1, double y1, double x2, double y2, double px, double py,
                         double tol, double* dist, double* fx, double* fy, int* degenerate,
                         int* position);

// ---------------------------------------------------- segment relations ---

// Relation of P1P2 and P3P4 that may lie on one line. status 1 (nothing else
// written) when either segment is shorter than tol in both coordinates; else
// status 0 and code 0 overlap, 1 not on one line, 2 on one line but apart,
// 3 touching end to end. For codes 0 and 3 (xs, ys)-(xe, ye) is the common
// part (mode 0) or the union (mode != 0) in the direction of P1P2; code 1
// gives P1 and P2; code 2 writes nothing.
void zx_seg_overlap2d(double x1, double y1, double x2, double y2,
                      double x3, double y3, double x4, double y4, double tol, int mode,
                      int* code, double* xs, double* ys, double* xe, double* ye, int* status);

// The parts of P1P2 outside its overlap with P3P4, as up to two segments in
// pieces[0..1]. code 0 they overlap (count 0 to 2 pieces); 1 apart or only
// touching on one line, or a degenerate input (the single piece P1P2); 2 not
// on one line (the single piece P1P2).
void zx_seg_subtract2d(double x1, double y1, double x2, double y2,
                       double x3, double y3, double x4, double y4, double tol,
                       ZxSeg2d* pieces, int* count, int* code);

// ---------------------------------------------------- constructions -------

// The segment moved parallel by dist to its right (negative: left). Axis-near
// segments come out exactly axis-parallel at the first point's coordinate.
// status 1 (outputs = input) when degenerate.
void zx_offset_seg2d(double x1, double y1, double x2, double y2, double dist, double tol,
                     double* x1o, double* y1o, double* x2o, double* y2o, int* status);

// The segment shortened by dist at its start (type 1), end (type 2) or both
// ends (type 0); negative dist lengthens. status 1 when shorter than tol in
// both coordinates, 2 when type 0 would cross over (both ends become the
// midpoint), else 0.
void zx_trim_seg2d(int type, double dist, double x1, double y1, double x2, double y2, double tol,
                   double* x1o, double* y1o, double* x2o, double* y2o, int* status);

// The line P1P2 extended beyond both ends to the rectangle; returns 1 for a
// horizontal line (within tol), else 0.
int zx_extend_line_to_box2d(double x1, double y1, double x2, double y2,
                            double xmin, double ymin, double xmax, double ymax, double tol,
                            double* x1o, double* y1o, double* x2o, double* y2o);

// out[0..4] = the closed clockwise rectangle with opposite corners p1 and p2;
// status 1 (out zeroed) when the corners agree within tol in x or in y.
void zx_rect_from_corners2d(const ZxPoint2d& p1, const ZxPoint2d& p2, double tol, ZxPoint2d* out,
                            int* status);

// The circle through p, q and r: its centre, and the ends of the arc through
// r in counter-clockwise order. Returns -1 when r coincides with p or q, or
// the points are collinear; 1 when the ends were swapped (start = q), else 0.
int zx_arc_from_3points2d(const ZxPoint2d& p, const ZxPoint2d& q, const ZxPoint2d& r,
                          ZxPoint2d* centre, ZxPoint2d* start, ZxPoint2d* end);

// ------------------------------------------------------------ clipping ----

// Region outcode of (x, y): 1 left, 2 right, 4 below, 8 above; 0 inside or on.
int zx_outcode2d(double xmin, double ymin, double xmax, double ymax, double x, double y);

// Cohen-Sutherland clipping: moves the end points a and b onto the rectangle
// (they may come back swapped). False when the segment lies wholly outside;
// a and b are then partly moved and must not be used.
bool zx_clip_to_rect2d(double xmin, double ymin, double xmax, double ymax, ZxPoint2d* a, ZxPoint2d* b);

// Outcode clipping of the segment pq to the rectangle. 0 with the clipped
// segment in po, qo (after a swap it runs from q's side); 1 with po = p and
// qo = q when the segment lies wholly outside or its clipped part is shorter
// than 0.1f. po, qo may be p, q.
int zx_clip_seg_rect2d_tol(double xmin, double ymin, double xmax, double ymax,
                           const ZxPoint2d& p, const ZxPoint2d& q, ZxPoint2d* po, ZxPoint2d* qo);
