// Corner classification, convex reduction and the combination of closed
// polygons: union, intersection and difference of the regions they bound.
// Conventions: geometry/zx_types.h. A clockwise polygon stands for the region
// inside its loop, a counter-clockwise one for the region outside it (a hole).
// Result loops share one output point array: loop i starts at starts[i] and
// has counts[i] points, its last point equal to its first.
#pragma once

#include "geometry/zx_types.h"

// Corner flags of zxc212 (besides the corner codes 3, 4 and 5 of
// geometry/zx_simplify.h, which it keeps).
inline constexpr int kZxCornerConvex = 1;   // inner angle up to 180 degrees + tol
inline constexpr int kZxCornerReflex = 2;

// Loop and point room zx_polygon_difference2d gives zxc501 for the
// intersection, and the most intersection loops it handles.
inline constexpr int kZxDifferenceCutLoops = 100;
inline constexpr int kZxDifferenceCutPoints = 250;
inline constexpr int kZxDifferenceMaxCutLoops = 20;
// Most pieces of each of its lists, most pieces of one result loop, and the
// most points of all result loops together (room in points).
inline constexpr int kZxDifferenceMaxPieces = 400;
inline constexpr int kZxDifferenceMaxPoints = 250;
// Most steps of chaining one result loop.
inline constexpr int kZxDifferenceMaxSteps = 2000;

// Classifies every corner of the clockwise closed polygon (n points) into
// flags (n ints): 1 convex, 2 reflex (the inner angle exceeds 180 + tol
// degrees, measured against the nearest corners that do not coincide with
// it), 3 spike, 4 straight through, 5 a repeat of the previous point; the
// last flag repeats the first. status 0; 1 when the polygon, cleaned of
// repeats, spikes and straight corners, crosses itself or keeps fewer than
// three corners (flags then hold the cleaning codes), or no scratch memory.
void zxc212(int n, const ZxPoint2d* pts, double tol, int* flags, int* status);

// Reduces the clockwise closed polygon (n points in pts) to its convex
// corners: cleaned of repeats, spikes and straight corners, then its reflex
// (and any new straight) corners are dropped pass by pass until none is
// left. work has room for n points and marks for n ints (scratch). status 0
// corners were dropped, 1 nothing to drop (pts and n hold the cleaned
// polygon either way); 2 the polygon crosses itself, zxc212 fails, or no
// convex corner is left (a counter-clockwise polygon): n and pts untouched.
void zx_convex_polygon2d(int* n, ZxPoint2d* pts, double tol, ZxPoint2d* work, int* marks,
                         int* status);

// The loops of the union (mode != 0) or the intersection (mode 0) of the
// regions of the closed polygons a and b. loops: the room in starts and
// counts on entry, the number of loops written on return; out has room for
// max_points points; each polygon's edges may be cut into at most max_pieces
// pieces. status 0; 1 more loops than the room; 2 more points than the room,
// or zxc402 finds an orientation mismatch; 3 max_pieces < 1 or no memory for
// the pieces (printing "zxc501  sen GETML ERROR " or "zxc501  ist GETML
// ERROR " with a line feed), more than max_pieces pieces, or a zxc402
// overflow. Loops finished before a failure stay and are counted. Loops of
// three points or fewer are dropped.
void zxc501(int mode, int na, const ZxPoint2d* a, int nb, const ZxPoint2d* b, int* loops,
            int* starts, int* counts, ZxPoint2d* out, int max_points, double tol, int max_pieces,
            int* status);

// The closed loops of polygon a minus polygon b (both clockwise). loops: the
// room in starts and counts on entry, the number written on return; points
// has room for kZxDifferenceMaxPoints points; max_points limits one loop
// (closing point included); max_pieces goes to zxc501. status 0; -1 the
// polygons do not meet (the result is a itself); -2 b covers a (no loop);
// 4 b lies inside a without touching its boundary (no loop); 1 more loops
// than the room, or more than kZxDifferenceMaxCutLoops intersection loops;
// 2 a loop of more than max_points points or kZxDifferenceMaxPieces pieces;
// 3 more than kZxDifferenceMaxPoints points in all; 5 a loop does not close
// within kZxDifferenceMaxSteps steps; zxc501's 1, 2 or 3 from the
// intersection.
void zx_polygon_difference2d(int na, const ZxPoint2d* pts_a, int nb, const ZxPoint2d* pts_b,
                             int* loops, int* starts, int* counts, ZxPoint2d* points,
                             int max_points, double tol, int max_pieces, int* status);
