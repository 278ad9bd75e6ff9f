// qor_MoyaMen_VertMove: a purlin moved along a direction onto a face.
#include "libc/ntb/qor_ntb_sleeve.h"

#include "geometry/zx_line3d.h"
#include "platform/numeric.h"

#include <cmath>

namespace {
constexpr double kParallel = 1e-6;  // a direction along the face plane reaches no point of it
ZxPoint3d pt(const double* v) { return {v[0], v[1], v[2]}; }
ZxPoint3d add(const ZxPoint3d& a, double s, const ZxPoint3d& d) { return {a.x + s * d.x, a.y + s * d.y, a.z + s * d.z}; }
double dot(const ZxPoint3d& a, const ZxPoint3d& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
}  // namespace

void qor_MoyaMen_VertMove(const double fp[3], const double fn[3], const double size[2], const double wdir[3],
                          const double n[3], double offset, double p[2][3])
{
    const ZxPoint3d N = pt(n);
    const ZxPoint3d P0 = pt(p[0]);
    ZxPoint3d P1 = pt(p[1]);
    const ZxPoint3d d01{P1.x - P0.x, P1.y - P0.y, P1.z - P0.z};
    P1 = add(P1, -dot(d01, N), N);
    const ZxPoint3d W = pt(wdir);
    const double hw = size[1] / 2.0;
    const ZxPoint3d corners[4] = {add(P0, -hw, W), add(P0, hw, W), add(P1, -hw, W), add(P1, hw, W)};
    bool found = false;
    double bestz = 0.0;
    double dist = 0.0;
    for (const ZxPoint3d& c : corners) {
        ZxPoint3d X{};
        if (zxe030a(pt(fp), pt(fn), c, N, kParallel, &X) != 0) continue;
        if (found && !(X.z < bestz - qor::kTolBatch)) continue;
        found = true;
        bestz = X.z;
        dist = std::sqrt((X.x - c.x) * (X.x - c.x) + (X.y - c.y) * (X.y - c.y) + (X.z - c.z) * (X.z - c.z));
        if (X.z < c.z - qor::kTolBatch) dist = -dist;
    }
    const double move = dist - size[0] / 2.0 + offset;
    const ZxPoint3d Q0 = add(P0, move, N);
    const ZxPoint3d Q1 = add(P1, move, N);
    p[0][0] = Q0.x;
    p[0][1] = Q0.y;
    p[0][2] = Q0.z;
    p[1][0] = Q1.x;
    p[1][1] = Q1.y;
    p[1][2] = Q1.z;
}
