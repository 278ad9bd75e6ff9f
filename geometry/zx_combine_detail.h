// The piece tracing shared by zxc501 and geo_polygon_boolean_2d. Not for use
// outside geometry/.
#pragma once

#include "geometry/zx_types.h"

namespace zx_detail {

// zxc501's combination (see geometry/zx_combine.h); print says whether a
// failed piece store prints zxc501's lines. Returns true when the loops were
// traced from pieces, false when the polygons lay apart (whole polygons
// copied) or the piece store failed.
bool combine_polygons(int mode, int na, const ZxPoint2d* a, int nb, const ZxPoint2d* b, int* loops,
                      int* starts, int* counts, ZxPoint2d* out, int max_points, double tol,
                      int max_pieces, bool print, int* status);

}  // namespace zx_detail
