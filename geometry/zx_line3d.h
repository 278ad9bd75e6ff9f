// Lines, segments and planes in space: normals of point lists, position of a
// point on a segment, intersection and overlap of segments, feet of
// perpendiculars, line-plane and plane-plane intersections, points of a line
// at a height, and the splice plate reference points.
// Conventions: geometry/zx_types.h. A line is a point and a direction, a
// plane a point and a normal (unit vectors where a routine says so).
//
// 3D on-segment code (zx_point_on_seg3d): -1 degenerate segment, 0 off the
// line, 1 at an end point, 2 inside, 3 on the line outside the segment.
#pragma once

#include <cstdint>

#include "geometry/zx_types.h"

// Most points zx_project_points_to_plane3d takes in one call.
inline constexpr int kZxProjectMaxPoints = 99;

// 0 and the unit normal of the plane of the points: u1 from P0 to the first
// point farther than tol, u2 from P0 to the next point farther than tol from
// both that is not collinear; normal = unit(u2 x u1), then oriented so that
// the component named by axis ('x', 'y' or 'z') is >= 0 (sign +1) or <= 0
// (sign -1). 1 when no such pair exists, 2 bad axis, 3 bad sign (both found
// when the normal is formed). flipped is always set to 0.
int zx_polyline_normal3d(int n, const ZxPoint3d* pts, double tol, int sign, char axis,
                         ZxVector3d* normal, int* flipped);

// 3D on-segment code of P against P1P2 (distances compare strictly below tol).
void zx_point_on_seg3d(double px, double py, double pz, double x1, double y1, double z1,
                       double x2, double y2, double z2, double tol, int* code);

// flag = 1 when |p - a| + |p - b| lies within tol of |b - a|, else 0.
void zx_point_on_seg3d_sum(const ZxPoint3d& p, const ZxPoint3d& a, const ZxPoint3d& b, double tol,
                           int* flag);

// Intersection of two 3D segments (mode 1 also accepts a contact on an
// extension). status 0 found (out = the point), 1 none, -1 a segment shorter
// than tol, -2 parallel (the angle between them within tol radians of 0 or
// pi), -3 skew. out starts as (0, 0, 0).
void zx_seg_intersect3d(int mode, const ZxSeg3d& seg1, const ZxSeg3d& seg2, double tol,
                        ZxPoint3d* out, int* status);

// Relation of P1P2 to P3P4. status 1 a segment shorter than tol, 2 not
// parallel within 0.001 radians, else 0 with code 0 not on one line, 1 on one
// line but apart, 2 touching end to end, 3 partial overlap, 4 one contains
// the other, 5 the same segment.
void zx_seg_overlap3d(double x1, double y1, double z1, double x2, double y2, double z2,
                      double x3, double y3, double z3, double x4, double y4, double z4,
                      double tol, int* code, int* status);
void zx_seg_overlap3d_pt(const ZxPoint3d& p1, const ZxPoint3d& p2, const ZxPoint3d& p3,
                         const ZxPoint3d& p4, double tol, int* code, int* status);

// foot = q + ((p - q).u) u on the line through q with unit direction u;
// dist = |foot - p|.
void zx_perp_foot3d(const ZxPoint3d& p, const ZxPoint3d& q, const ZxVector3d& u, ZxPoint3d* foot,
                    double* dist);

// The distance of p from the line through q with unit direction u.
void zx_point_line_dist3d(const ZxPoint3d& p, const ZxPoint3d& q, const ZxVector3d& u,
                          double* dist);

// out = where the line through p along d meets the plane through o with
// normal n (d not normalised). A line parallel to the plane is not guarded.
void zx_line_plane_point3d(const ZxPoint3d& o, const ZxVector3d& n, const ZxPoint3d& p,
                           const ZxVector3d& d, ZxPoint3d* out);

// 1 when |d.n| < tol (the line is parallel to the plane; out untouched); else
// 0 and out = zx_line_plane_point3d(o, n, p, d).
int zxe030a(const ZxPoint3d& o, const ZxVector3d& n, const ZxPoint3d& p, const ZxVector3d& d,
            double tol, ZxPoint3d* out);

// Each of the count points moved along d onto the plane (o, n), written to
// out; out may be src. Returns 0, or 1 (nothing written) when count is
// negative or above kZxProjectMaxPoints. d must not be parallel to the plane.
int zx_project_points_to_plane3d(const ZxPoint3d& o, const ZxVector3d& n, int count,
                                 const ZxPoint3d* src, const ZxVector3d& d, ZxPoint3d* out);

// 1 when the normals are parallel within tol (zx_is_parallel3d); else 0 with
// dir = unit(na x nb) and point a point on both planes.
int zx_plane_plane_intersect3d(const ZxPoint3d& oa, const ZxVector3d& na, const ZxPoint3d& ob,
                               const ZxVector3d& nb, double tol, ZxPoint3d* point, ZxVector3d* dir);

// 0 and out = the crossing of the segment ab with the plane through o with
// unit normal n; 1 when the segment is parallel to the plane (out untouched)
// or the crossing lies beyond an end (out = the crossing of the extended
// line); 2 when the segment is shorter than 1e-4.
void zx_seg_plane_intersect3d(const ZxPoint3d& o, const ZxVector3d& n, const ZxPoint3d& a,
                              const ZxPoint3d& b, ZxPoint3d* out, int* status);

// The point of the line p1p2 at height z. A line level within 1e-6 prints
// one line on the standard output and gives (0, 0, 0).
void zxe032(const ZxPoint3d& p1, const ZxPoint3d& p2, double z, ZxPoint3d* out);

// pt->z = the height of the segment p1p2 above the plan position (pt->x,
// pt->y) (tolerance 0.0001). status 0; 1 the position lies outside the
// segment's plan range (pt->z = 0); 2 p1 and p2 coincide in plan (prints one
// line on the standard output; pt->z = 0).
void zxe033(const ZxPoint3d& p1, const ZxPoint3d& p2, ZxPoint3d* pt, int* status);

// Width and thickness of a splice plate size.
struct ZxSpliceSize {
    double w;
    double t;
};

// Reference points of splice plates along a member axis: every point is
// M + dir k with M the midpoint of axis and k an offset chosen by flag, the
// sizes and the five selectors sel[0..4]; val_a, val_b, val_c take values of
// table (three rows of two). Selectors with other values leave their points
// unwritten. The first two arguments are not read.
void zx_splice_offset_points3d(const void* unused1, const void* unused2, int flag,
                               const ZxSeg3d& axis, const ZxVector3d& dir,
                               const ZxSpliceSize& size_a, const ZxSpliceSize& size_b,
                               const std::int16_t sel[5], const double table[3][2],
                               ZxPoint3d pts_a[2], ZxPoint3d pts_b[2], double val_a[2],
                               double val_b[2], double val_c[2]);
