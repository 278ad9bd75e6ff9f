// Cleaning of closed polygons: every corner is classified as ordinary, a
// spike, straight through or a repeat, and the unwanted kinds are dropped.
// Conventions: geometry/zx_types.h.
#pragma once

#include "geometry/zx_types.h"

// Corner codes of zx_simplify_polygon2d.
inline constexpr int kZxCornerOrdinary = 0;
inline constexpr int kZxCornerSpike = 3;      // the outline turns back on itself
inline constexpr int kZxCornerStraight = 4;   // collinear with its neighbours
inline constexpr int kZxCornerRepeat = 5;     // within tol of the previous corner

// Modes of zx_simplify_polygon2d: what is dropped.
inline constexpr int kZxSimplifyNone = 0;
inline constexpr int kZxSimplifySpikes = 1;
inline constexpr int kZxSimplifyStraight = 2;
inline constexpr int kZxSimplifyRepeats = 3;
inline constexpr int kZxSimplifySpikesToo = 4;   // spikes, as mode 1
inline constexpr int kZxSimplifyAll = 5;         // spikes, straight corners and repeats

// Classifies every corner of the open ring 0 .. n-2 of the closed polygon
// (n points) against its cyclic neighbours: a repeat when the edge from the
// previous corner has no direction (zx_direction_code2d with tol gives code
// 0: shorter than tol, or both coordinate differences below tol); else
// straight when |signed angle| of zxa206 (previous, corner, next, tol) lies
// in 179.9 .. 180.1; else a spike when the edge to the next corner has a
// direction too and the two unit directions are opposite within 0.01 in x
// and in y; else ordinary. Then, unless mode is 0 or the polygon has fewer
// than three corners, drops the spikes (modes 1, 4, 5), straight corners
// (modes 2, 5) and repeats (modes 3, 5), working on the codes found before
// any drop. The kept corners and their codes are written from the start of
// out and codes and closed (entry 0 repeated after the last kept one); m =
// their count, or 0 when nothing is kept (out and codes then keep every
// corner as classified). Without drops m = n. n < 2 copies the points with
// code 0. out has room for n points and may be pts; codes has room for n.
void zx_simplify_polygon2d(int n, const ZxPoint2d* pts, int mode, double tol, int* codes, int* m,
                           ZxPoint2d* out);
