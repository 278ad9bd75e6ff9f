// qor_yane_inout: the position of a plan point against a roof face.
#include "libc/ntb/qor_ntb_beam.h"

#include "geometry/zx_point2d.h"
#include "geometry/zx_polygon.h"

#include <algorithm>

namespace {
constexpr int kOutside = 1;
constexpr int kFacePoints = 31;  // outline points a roof face holds
}  // namespace

// The face's outline taken in plan (its stored count, closing point
// included, bounded by the points the record holds); 1 outside, 2 inside,
// 3 on an edge, 4 at a vertex within alw. A missing face is outside.
int qor_yane_inout(int yane, const double* p, double alw)
{
    const T_kj_inpYmen* y = QorValidAt(kj_inpYmen, ntb_inp_entry(KJ_INPYMEN_MEMNO), yane);
    if (y == nullptr) return kOutside;
    const int n = std::clamp<int>(y->tensu, 0, kFacePoints);
    ZxPoint3d pts3d[kFacePoints];
    ZxPoint2d pts[kFacePoints];
    for (int i = 0; i < n; ++i) pts3d[i] = {y->yzahyo[i][0], y->yzahyo[i][1], y->yzahyo[i][2]};
    geo_points_3d_to_2d(n, pts3d, pts);
    int h = kOutside;
    zx_point_in_polygon2d(1, n, pts, p[0], p[1], alw, &h);
    return h;
}
