// Union and intersection of two plan outlines, the combination the plate
// routines and the plate generation use: zxc501's piece tracing on copies of
// the outlines that are first rounded to a common corner and snapped onto
// each other's edges, with the result loops cleaned.
// Conventions: geometry/zx_combine.h.
#pragma once

#include "geometry/zx_types.h"

// Combines the closed outlines a and b: mode 0 the intersection of their
// regions, any other mode the union (a clockwise outline stands for the
// region inside it, a counter-clockwise one for the region outside it).
// loops: the room in starts and counts on entry, the number of loops on
// return; out has room for max_points points; max_pieces pieces per outline.
// Two outlines with the same count whose points agree within 0.1f give a as
// the one loop. Otherwise vertices within 0.1f of the other outline's edges
// are moved onto them, the loops are traced with tolerance tol, and each
// loop is cleaned of repeats, spikes and straight corners (loops left with
// fewer than four points are dropped). status 0; 1 more loops than the room;
// 2 more points than the room or a classification conflict; 3 max_pieces < 1,
// no work memory or more pieces than allowed.
void geo_polygon_boolean_2d(int mode, int na, const ZxPoint2d* a, int nb, const ZxPoint2d* b,
                            int* loops, int* starts, int* counts, ZxPoint2d* out, int max_points,
                            double tol, int max_pieces, int* status);
