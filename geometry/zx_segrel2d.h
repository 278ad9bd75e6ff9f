// Relations of two plane segments: where two segments (or their lines) cross,
// and how two parallel segments lie on each other.
// Conventions: geometry/zx_types.h.
#pragma once

#include "geometry/zx_types.h"

// Crossing codes of zxa509.
inline constexpr int kZxCrossInside = 0;    // the segments cross inside both
inline constexpr int kZxCrossAtEnd = 1;     // they meet at an end point of one
inline constexpr int kZxCrossOnLines = 2;   // only the extended lines cross
inline constexpr int kZxCrossParallel = 3;  // parallel; the point is (0, 0)

// Overlap codes of zxa510.
inline constexpr int kZxOverlapApart = 0;      // parallel, not on one line
inline constexpr int kZxOverlapDisjoint = 1;   // on one line, apart
inline constexpr int kZxOverlapTouch = 2;      // touching end to end
inline constexpr int kZxOverlapPartial = 3;    // partial overlap
inline constexpr int kZxOverlapContains = 4;   // one contains the other
inline constexpr int kZxOverlapSame = 5;       // the same extent

// The crossing of the segments P1P2 and P3P4. Outputs start as 0. ier 1 when
// either segment is degenerate (zx_dist2d_tol). Slopes (10000 for a line with
// |dx| < tol) equal within min(tol, 1e-4f): icr 3. Otherwise (x, y) is the
// crossing of the segments (zx_seg_intersect2d on both, icr 0, or 1 when it
// is an end point of either segment), or, when the segments do not meet, the
// crossing of their lines with icr 2.
void zxa509(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
            double tol, double* x, double* y, int* icr, int* ier);

// How the segments P1P2 and P3P4, expected to be parallel, lie on each other:
// icr one of the overlap codes above; for code 2 (x, y) is the touching end
// of P1P2, else (0, 0). (x, y) are not written when every end lies farther
// than tol from the other segment (icr 0), nor when ier is 1 (a segment is
// degenerate) or 2 (their unit directions are not parallel within 1e-6f;
// icr is 0 then).
void zxa510(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
            double tol, double* x, double* y, int* icr, int* ier);
