// Plane routines of the drawing code: clipping a segment to a rectangle,
// ellipses as polylines and their crossings with lines, arcs and their
// extents, circle crossings, the relation of an arc to a polygon, hatch
// lines inside a polygon, the split of a polygon by a line, and the line
// stretched to the working extent.
// Conventions: geometry/zx_types.h. An ellipse is a centre, the semi-axes a
// (along its own x) and b, and its rotation as a (cos, sin) record. A 2D arc
// is a radius, a start and an end angle (radians) and a centre, running
// counter-clockwise (geometry/zx_circle.h).
#pragma once

#include "geometry/zx_types.h"

// The working extent of drawing lines: zx_extend_line_to_extent2d stretches
// lines out to this square, [kZxWorkExtentMin, kZxWorkExtentMax] in x and y.
inline constexpr double kZxWorkExtentMin = -1e8;
inline constexpr double kZxWorkExtentMax = 1e8;

// Semi-axes both below this make an ellipse a point.
inline constexpr double kZxEllipseMinAxis = 0.01;

// Most points zx_sort_points_by_angle2d sorts.
inline constexpr int kZxSortByAngleMax = 100;

// Most pieces one hatch line may be split into.
inline constexpr int kZxHatchMaxPieces = 10;

// Results of zx_arc_polygon_relation2d.
inline constexpr int kZxArcInPolygon = 1;
inline constexpr int kZxArcApart = 3;
inline constexpr int kZxArcCrossesEdge = 4;

// ------------------------------------------------------------- clipping --

// Cohen-Sutherland clipping of P1P2 to the rectangle. 0: the visible piece in
// out1, out2 (when p2 lay outside, out1 is the clipped p2 side and out2 the
// clipped p1 side; otherwise in input order); 1: nothing visible, or only a
// piece of length <= tol (zx_dist2d_tol): out1 = p1, out2 = p2. The outs may
// be p1, p2.
int zx_clip_seg_rect2d(double xmin, double ymin, double xmax, double ymax, double tol,
                       const ZxPoint2d& p1, const ZxPoint2d& p2, ZxPoint2d* out1, ZxPoint2d* out2);

// ------------------------------------------------------------- ellipses --

// x = cx + a cos t, y = cy + b sin t and 0; -1 (outputs untouched) when both
// |a| and |b| are below kZxEllipseMinAxis.
int zx_ellipse_point2d(double cx, double cy, double a, double b, double t, double* x, double* y);

// out[i] = centre + R (a cos t_i, b sin t_i), t_i = i 2 pi / (n - 1), i = 0 ..
// n-1, R the rotation (cos, sin); out[n-1] = out[0]. Both semi-axes below
// kZxEllipseMinAxis: every point is the centre. n = 1 gives the point at
// t = 0; n < 1 writes nothing.
void zx_ellipse_polyline2d(int n, const ZxPoint2d& centre, double a, double b,
                           const ZxVector2d& rotation, ZxPoint2d* out);

// The crossings of the line q + t u (u a unit vector) with the n-point
// polyline of the ellipse: per edge, the crossing of the two lines (skipped
// when parallel within tol_par) kept when zxa311 puts it on the edge (codes
// 2 to 4). A second crossing is kept only when its distance from q differs
// from the first's by more than tol. Returns 0, 1 or 2 (points in out).
int zx_line_ellipse_intersect2d(const ZxPoint2d& q, const ZxVector2d& u, int n,
                                const ZxPoint2d& centre, double a, double b,
                                const ZxVector2d& rotation, double tol, double tol_par,
                                ZxPoint2d out[2]);

// The same scan, keeping the crossing nearest to q: 1 with it in out, 0 when
// there is none.
int zx_line_ellipse_nearest2d(const ZxPoint2d& q, const ZxVector2d& u, int n,
                              const ZxPoint2d& centre, double a, double b,
                              const ZxVector2d& rotation, double tol, double tol_par,
                              ZxPoint2d* out);

// The part of the n-point ellipse polyline in the sector from the direction
// of s to that of e (counter-clockwise, at most a half turn), as segments
// (point pairs) in out: an edge with both ends in the sector whole, an edge
// leaving it as (q_i, e), an edge entering it as (s, q_i+1). count = 2 per
// segment; out has room for 2 (n - 1) points. Returns 1 with the one segment
// (s, e) when |se| < tol; else 0, also with (s, e) when no edge is in the
// sector.
int zx_ellipse_arc_segments2d(int n, const ZxPoint2d& centre, double a, double b,
                              const ZxVector2d& rotation, const ZxPoint2d& s, const ZxPoint2d& e,
                              double tol, int* count, ZxPoint2d* out);

// ----------------------------------------------------------------- arcs --

// The bounding box of the arc about centre from s to e (counter-clockwise,
// radius |centre s|): s, e and the circle's extreme points in x and y that
// lie inside the arc (zx_point_in_arc2d = 1). A coordinate moves the box
// only when it passes it by more than tol.
void zx_arc_extent2d(const ZxPoint2d& centre, const ZxPoint2d& s, const ZxPoint2d& e, double tol,
                     ZxPoint2d* min, ZxPoint2d* max);

// Sorts the n points in place by their angle about centre from the
// reference point (the right-hand angle of zxa206, tolerance 0.01f),
// ascending; equal angles keep no particular order. Returns 0, or 1 (nothing
// sorted) when n exceeds kZxSortByAngleMax.
int zx_sort_points_by_angle2d(const ZxPoint2d& centre, const ZxPoint2d& reference, int n,
                              ZxPoint2d* pts);

// The station along the segment P1P2 at distance along from P1 and the
// points at the half width w to its left and right (with respect to
// P1 -> P2). coincident = 1 and all six outputs 0 when P1 and P2 agree
// within tol (zx_dist2d_tol). Near-vertical and near-horizontal segments
// (within tol) are measured along their axis.
void zx_station_cross_points2d(double x1, double y1, double x2, double y2, double along, double w,
                               double tol, double* lx, double* ly, double* rx, double* ry,
                               double* sx, double* sy, int* coincident);

// Crossings of the circles (c1, r1) and (c2, r2): -1 same centre (within
// tol); 0 none (apart, or one inside the other, internal touching included);
// 1 touching from outside (|d - (r1 + r2)| <= tol): out[0] on the line of
// centres; 2 two points, out[0] turned counter-clockwise about c1 from the
// line of centres, out[1] clockwise.
int zx_circle_circle_intersect2d(double r1, const ZxPoint2d& c1, double r2, const ZxPoint2d& c2,
                                 double tol, ZxPoint2d out[2]);

// Crossings of the line p1p2 with the arc: -1 degenerate line or radius;
// 0 none on the arc; 1 a touching point on the arc (out[0]); 2 one crossing
// on the arc; 3 two (in out, in the order zxa602 gives them). A crossing at
// an arc end does not count.
int zx_line_arc_intersect2d(const ZxPoint2d& p1, const ZxPoint2d& p2, double radius, double start,
                            double end, const ZxPoint2d& centre, double tol, ZxPoint2d out[2]);

// The relation of the arc to the closed polygon (n points, taken as
// clockwise): kZxArcInPolygon, kZxArcApart (also when the polygon lies within
// the circle) or kZxArcCrossesEdge.
int zx_arc_polygon_relation2d(int n, const ZxPoint2d* pts, double radius, double start, double end,
                              const ZxPoint2d& centre, double tol);

// The crossing of the line q + t u (u a unit vector) with the edges of the
// polyline (n points) that lies first (last false) or last (last true)
// along u, in out, with its edge index; index -1 (out untouched) when no
// edge crosses (parallel within tol_par, or outside the edge by zxa311 with
// tol).
void zx_line_polyline_extreme2d(int n, const ZxPoint2d* pts, const ZxPoint2d& q,
                                const ZxVector2d& u, bool last, double tol_par, double tol,
                                ZxPoint2d* out, int* index);

// -------------------------------------------------------------- hatching --

// The first and last index i of the hatch lines origin + i pitch across the
// direction (cos, sin) that can meet the polygon (n points).
void zx_hatch_range2d(int n, const ZxPoint2d* pts, const ZxPoint2d& origin, const ZxVector2d& dir,
                      double pitch, int* first, int* last);

// The hatch segments inside the clockwise closed polygon: every hatch line of
// zx_hatch_range2d stretched to the working extent and cut by the polygon
// (zxc402, tolerance 0.0001, at most kZxHatchMaxPieces pieces; a line cut
// into more is skipped); each inside piece goes to starts and ends. count:
// the room on entry, the segments on return; the routine stops when the
// room is full. A pitch that is not a positive number gives no segment.
void zx_hatch_lines2d(int n, const ZxPoint2d* pts, const ZxPoint2d& origin, const ZxVector2d& dir,
                      double pitch, int* count, ZxPoint2d* starts, ZxPoint2d* ends);

// ------------------------------------------------------------- splitting --

// Splits the closed polygon (n points) by one line into pieces. n >= 0: the
// line through point along dir stretched to the working extent; n < 0: the
// segment point +- L unit(dir), L = buf[0].x, on the polygon of -n points.
// The polygon with the chord ends inserted goes to buf (room for 2 n - 1
// points); with no chord the piece count is 0. Otherwise the polygon is split
// (zx_split_polygon_by_chords2d, cap = the room in out, tolerance 1.0):
// error = its status, and only when that is 0 the piece count and the pieces
// (start index and length in out) are set. starts and lengths have room for
// n - 1 pieces.
void zx_split_polygon_by_line2d(const ZxPoint2d& point, const ZxVector2d& dir, int n,
                                const ZxPoint2d* pts, int cap, ZxPoint2d* buf, int* pieces,
                                int* starts, int* lengths, ZxPoint2d* out, int* error);

// ------------------------------------------------------------ small ones --

// (cos x - sin y + dx, sin x + cos y + dy).
void zx_rotate_translate2d(double dx, double dy, double cos_a, double sin_a, double x, double y,
                           double* xo, double* yo);

// u = -u, v = -v.
void zx_negate_pair(double* u, double* v);

// Copies P1 and P2 to the outputs and moves them along the line P1 -> P2 out
// to the boundary of the working extent: mode 1 only the first point
// (backwards), mode 2 only the second (forwards), mode 0 both; other modes
// move nothing. A line horizontal or vertical within tol is stretched along
// its axis. Returns mode. P1 = P2 moves nothing.
unsigned zx_extend_line_to_extent2d(double x1, double y1, double x2, double y2, double* x1o,
                                    double* y1o, double* x2o, double* y2o, unsigned mode,
                                    double tol);

// The reading direction of a text running from p to q: -1 when the angle of
// p -> q from +x lies above pi/2 + 1e-6 or at or below -pi/2 + 1e-6 (the
// text would read upside down), else 1.
int zx_reading_direction2d(const ZxPoint2d& p, const ZxPoint2d& q);
