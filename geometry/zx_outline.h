// Whole outlines in the plane: the crossings of a polyline with a segment in
// order along it, the parts of a segment left free by segments on its line,
// insertion of points into a point list, and the cutting of a closed polygon
// by lines into regions (the chords are found first, then the polygon is
// split along them).
// Conventions: geometry/zx_types.h. A chord is a segment whose two ends are
// vertices of the polygon it cuts. A region list is a start index and a point
// count per region into one shared point array; every region is closed.
#pragma once

#include "geometry/zx_types.h"

// Most points zx_insert_points2d inserts in one call.
inline constexpr int kZxInsertMax = 32;

// Modes of zx_polygon_add_chords2d.
inline constexpr int kZxChordsInsert = 0;   // find chords, insert their ends as vertices
inline constexpr int kZxChordsOnly = 1;     // find chords only
inline constexpr int kZxChordsWhole = 2;    // every line is a chord as it stands

// Statuses of zx_split_polygon_by_chords2d.
inline constexpr int kZxSplitOk = 0;
inline constexpr int kZxSplitNoRoom = 1;      // cap below n + 3 regions - 3
inline constexpr int kZxSplitIncomplete = 2;  // a chord split no region
inline constexpr int kZxSplitNoMemory = 3;

// The crossings of the polyline (n points) with the segment P1P2, within
// tol, ordered by their distance from P1; a crossing closer than tol
// (strictly) to the one before it in that order is dropped (so the two
// crossings at a vertex come out once). out has room for n - 1 points. When
// there is none (or n < 2, or no memory for the distances), fail = 1 and
// count 0; otherwise fail is not written.
void zx_polyline_seg_intersections2d(int n, const ZxPoint2d* pts, double x1, double y1, double x2,
                                     double y2, double tol, int* count, ZxPoint2d* out, int* fail);

// The parts of P1P2 not covered by those of the m segments that lie on its
// line (zx_seg_subtract2d), ordered by the distance of their starts from P1;
// pieces has room for m + 1. count 0 when nothing is left. untouched = 1 when
// the only part is P1P2 itself (within tol), else 0.
void zx_seg_minus_segs2d(double x1, double y1, double x2, double y2, int m, const ZxSeg2d* segs,
                         double tol, int* count, ZxSeg2d* pieces, int* untouched);

// dst = the n points of src with ins[j] inserted after the point at index
// idx[j], for j = 0 .. k-1 in turn, indexes counting in the list as it was
// given (a later index at or above an earlier one moves up by one, so points
// inserted after one point keep their order). dst has room for n + k; dst may
// be src; idx is not changed. Returns 0 with n_out = n + k, or 1 (nothing
// written, n_out = n) when k is outside 0 .. kZxInsertMax or an index lies
// outside 0 .. n-1.
int zx_insert_points2d(int n, const ZxPoint2d* src, int k, const int* idx, const ZxPoint2d* ins,
                       ZxPoint2d* dst, int* n_out);

// The chords that the m lines cut from the closed polygon (n points): each
// line is cut by the polygon as zxc402 does (orientation taken from the
// polygon) and every inside piece whose two ends lie on edges becomes a chord
// unless it crosses, or is the same as, a chord found before. mode
// kZxChordsInsert also inserts the chord ends that lie inside edges as new
// vertices, in out (n_out points; room for n + m (n - 1)); kZxChordsOnly
// leaves the polygon as given; kZxChordsWhole takes every line whole as a
// chord (no crossing test, vertices inserted). chords has room for m (n - 2)
// (mode 2: m); free_idx (room for m) lists the lines that gave no chord
// (modes 0 and 1). out may be pts.
void zx_polygon_add_chords2d(int mode, int n, const ZxPoint2d* pts, int m, const ZxSeg2d* lines,
                             double tol, ZxPoint2d* out, int* n_out, int* nchords, ZxSeg2d* chords,
                             int* nfree, int* free_idx);

// Splits the closed polygon (n points, every chord end a vertex, as
// zx_polygon_add_chords2d leaves it) along the regions - 1 chords into at most
// regions regions: region r (1-based) at out[starts[r-1]], counts[r-1] points,
// closed. regions (in) = the number of chords + 1; on return the number of
// regions made. A chord splits the region that holds both its ends (matched
// within tol) as two of its points. status 0 ok; 1 cap (room in out) below
// n + 3 regions - 3, nothing written; 2 fewer regions made than asked (the
// made ones are written, the rest get count 0); 3 no memory.
void zx_split_polygon_by_chords2d(int n, const ZxPoint2d* pts, int* regions, const ZxSeg2d* chords,
                                  double tol, int cap, int* starts, int* counts, ZxPoint2d* out,
                                  int* status);
