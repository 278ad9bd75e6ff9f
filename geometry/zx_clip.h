// Cutting by polygons: the pieces of a segment inside, on and outside a
// closed polygon, and the cut of a planar 3D polygon by a plane.
// Conventions: geometry/zx_types.h; polygon codes: geometry/zx_polygon.h.
#pragma once

#include "geometry/zx_types.h"

// Piece codes of zxc402, named by the boundary's direction.
inline constexpr int kZxPieceRight = 1;     // right of the boundary: inside a clockwise polygon
inline constexpr int kZxPieceOnEdge = 2;    // along the boundary
inline constexpr int kZxPieceLeft = 3;      // left of it: outside a clockwise polygon

// Orientation modes of zxc402, passed in and out.
inline constexpr int kZxOrientUnknown = 0;
inline constexpr int kZxOrientCw = 1;
inline constexpr int kZxOrientCcw = 2;

// Most points zxe053 takes, and the most segments it gives.
inline constexpr int kZxCutPolygonMax = 200;
inline constexpr int kZxCutSegmentsMax = 10;

// Cuts the segment P1P2 by the closed polygon into pieces ordered from P1 to
// P2, each with its piece code (by its midpoint). mode: 0 takes the polygon's
// orientation and returns it (1 clockwise, 2 counter-clockwise); a non-zero
// mode must match it. count: the capacity of pieces and codes on entry, the
// number of pieces on return. With box_test != 0 a segment whose box lies
// apart from the polygon's box by more than tol is one piece, code 3 for a
// clockwise and 1 for a counter-clockwise polygon. Crossings with the edges
// are found with the fixed tolerance 0.1f, points are merged and pieces
// formed with tol. status 0; 1 more pieces than the capacity (the first ones
// stay, classified); 2 the orientation does not match mode (count 0); 3 no
// memory for the work list (count 0).
void zxc402(int box_test, int n, const ZxPoint2d* pts, double x1, double y1, double x2, double y2,
            double tol, int* mode, int* count, ZxSeg2d* pieces, int* codes, int* status);

// The pieces of the plane (o, n) inside or on the planar 3D polygon of pc
// points (closed), as 3D segments in segs (room for kZxCutSegmentsMax); count
// their number. Returns 0, or 1 on failure: more than kZxCutPolygonMax points
// (printing "zxe053 pc MAX OVER 200(pc=<pc>)"), fewer than 3, planes
// parallel within 1e-5f, or the cut failed (more than 10 pieces). tol is the
// tolerance of the cut.
int zxe053(int pc, const ZxPoint3d* pts, const ZxPoint3d& o, const ZxVector3d& n, double tol,
           int* count, ZxSeg3d* segs);
