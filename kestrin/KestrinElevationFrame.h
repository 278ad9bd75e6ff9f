// The geometry of the vertical plane through a grid line, in which an
// elevation is drawn.
#pragma once

#include "geometry/zx_types.h"

// Writes the start and end with z = 0 into `ends` (start first) and the axis
// frame of the plane: columns along the line (ux, uy, 0), up (0, 0, 1) and
// across (uy, -ux, 0), so rows (ux, 0, uy), (uy, 0, -ux), (0, 1, 0). It maps
// along / up / across into x / y / z. Returns 0; -1 with both outputs
// untouched when the points give no direction (they coincide, or a value is
// not finite).
int MakeElevationFrame(const ZxPoint2d& start, const ZxPoint2d& end, ZxPoint3d ends[2], ZxMatrix3* frame);
