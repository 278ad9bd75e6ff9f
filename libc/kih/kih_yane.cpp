// Roof faces as the node tests see them.
#include "libc/kih/kih_yane.h"

#include "geometry/zx_line3d.h"
#include "geometry/zx_polygon.h"
#include "platform/numeric.h"

#include <cmath>

namespace kih {

namespace {

constexpr int kMaxPoints = 31;
// A normal whose vertical part is below this is no usable plane for heights.
constexpr double kFlatNormal = 1e-9;

}  // namespace

bool yane_at_level(const T_kj_inpYmen& r, double level) { return std::fabs(r.level() - level) <= qor::kTolBatch; }

int yane_class(const T_kj_inpYmen& r, double x, double y)
{
    const int tensu = r.tensu;
    int n = tensu < 0 ? 0 : tensu > kMaxPoints ? kMaxPoints : tensu;
    ZxPoint2d pts[kMaxPoints + 1];
    for (int i = 0; i < n; ++i) pts[i] = {r.yzahyo[i][0], r.yzahyo[i][1]};
    // The outline is stored closed; one that is not gets its closing point.
    if (n > 0 && (std::fabs(pts[n - 1].x - pts[0].x) > qor::kTolBatch ||
                  std::fabs(pts[n - 1].y - pts[0].y) > qor::kTolBatch))
        pts[n++] = pts[0];
    if (n < 4) return kZxPipLeft;
    // The point test reads the inside of a clockwise outline.
    zxc219(n, pts, kZxClockwise, pts);
    int c = kZxPipLeft;
    zx_point_in_polygon2d(1, n, pts, x, y, qor::kTolBatch, &c);
    return c;
}

double yane_height(const T_kj_inpYmen& r, double x, double y, bool stored_normal)
{
    ZxVector3d n{0, 0, 1};
    if (stored_normal || r.menflg == '1') {
        const ZxVector3d m{r.menvec[0], r.menvec[1], r.menvec[2]};
        if (std::fabs(m.z) > kFlatNormal) n = m;
    }
    const ZxPoint3d o{r.yzahyo[0][0], r.yzahyo[0][1], r.yzahyo[0][2]};
    ZxPoint3d out{x, y, o.z};
    zx_line_plane_point3d(o, n, ZxPoint3d{x, y, 0}, ZxVector3d{0, 0, 1}, &out);
    return out.z;
}

}  // namespace kih
