// qor_getMoveLine: a line moved sideways, with its axes.
#include "libc/ntb/qor_ntb_kiso.h"

#include "geometry/zx_vector.h"

#include <cmath>
#include <utility>

namespace {
constexpr double kDiag = 0.707106781;  // the diagonals that split "along x" from "along y"
constexpr double kZeroTol = 0.0001;
constexpr double kOrderTol = 0.1;
}  // namespace

void qor_getMoveLine(ZxPoint3d line[2], double dist, int dir, ZxVector3d uvw[3])
{
    double dx = 0, dy = 0;
    zxa104(line[0].x, line[0].y, line[1].x, line[1].y, &dx, &dy);
    const double c = dx * kDiag + dy * kDiag;
    const double b = -dx * kDiag + dy * kDiag;
    int e = 1, f = -1;
    if (std::fabs(c) > kZeroTol && std::fabs(b) > kZeroTol) {
        e = c > 0 ? 1 : -1;
        f = b > 0 ? 1 : -1;
    }
    // Along y the points are ordered by y, otherwise by x.
    const bool by_y = e * f > 0;
    ZxPoint3d p = line[0], q = line[1];
    const double a0 = by_y ? p.y : p.x;
    const double a1 = by_y ? q.y : q.x;
    if (!(a0 < a1 - kOrderTol)) std::swap(p, q);
    ZxVector3d u{q.x - p.x, q.y - p.y, q.z - p.z};
    zx_normalize3d(&u);
    const ZxVector3d w{0, 0, 1};
    ZxVector3d v{};
    zx_cross3d(w, u, &v);
    uvw[0] = u;
    uvw[1] = v;
    uvw[2] = w;
    const double d = dir == 2 ? -dist : dist;
    for (int i = 0; i < 2; ++i) {
        line[i].x += v.x * d;
        line[i].y += v.y * d;
        line[i].z += v.z * d;
    }
}
