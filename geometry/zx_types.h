// Plain records of the zx routines, shared by every geometry header.
//
// Conventions of the whole kernel:
// - Lengths in millimetres (double); angles in radians unless a routine says
//   degrees. Right-handed axes, z up; in 2D "left" of a directed line is the
//   counter-clockwise side (direction x (point - line point) > 0).
// - Records in are passed by const reference, results are written through
//   pointers. An out record may alias an input only where a routine says so.
// - Point list: a count n and n records. Closed polygon: a point list whose
//   last point repeats the first (k corners, n = k + 1).
// - Tolerances are arguments and compare inclusively (|difference| <= tol)
//   unless a routine says strictly. The batch library passes qor::kTolBatch.
// - Status: 0 success, 1 the routine's own failure, others per routine.
// - No routine keeps state; all may run on several threads at once.
#pragma once

#include <cstddef>

// 2D point or vector: x then y.
struct ZxPoint2d {
    double x;
    double y;
};

// 3D point or vector: x, y, z.
struct ZxPoint3d {
    double x;
    double y;
    double z;
};

using ZxVector2d = ZxPoint2d;
using ZxVector3d = ZxPoint3d;

// 2D segment: start point, then end point (x1, y1, x2, y2).
struct ZxSeg2d {
    ZxPoint2d p1;
    ZxPoint2d p2;
};

// 3D segment: start point, then end point (six doubles).
struct ZxSeg3d {
    ZxPoint3d p1;
    ZxPoint3d p2;
};

// 3x3 matrix, nine doubles m[0..8] in row order. The local axes stand in the
// columns: column 0 (m0, m3, m6) is the local x axis in global coordinates,
// column 1 (m1, m4, m7) the local y axis, column 2 (m2, m5, m8) the local z.
// With origin o, global p has local coordinates M^T (p - o); local l lies at
// M l + o.
struct ZxMatrix3 {
    double m[9];
};

// Orientation flag of a closed outline. A clockwise outline bounds a region,
// a counter-clockwise one is a hole. Zero signed area counts as
// counter-clockwise.
inline constexpr int kZxClockwise = 0;
inline constexpr int kZxCounterClockwise = 1;

static_assert(sizeof(ZxPoint2d) == 16 && offsetof(ZxPoint2d, y) == 8);
static_assert(sizeof(ZxPoint3d) == 24 && offsetof(ZxPoint3d, z) == 16);
static_assert(sizeof(ZxSeg2d) == 32 && offsetof(ZxSeg2d, p2) == 16);
static_assert(sizeof(ZxSeg3d) == 48 && offsetof(ZxSeg3d, p2) == 24);
static_assert(sizeof(ZxMatrix3) == 72);
