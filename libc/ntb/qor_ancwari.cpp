// qor_ancwari, qor_ancwari2, qor_senwari, qor_senwari2: anchor bolts laid
// out on a base outline or a bolt circle, and points dividing one edge.
#include "libc/ntb/qor_ntb_boltlay.h"

#include "geometry/zx_transform.h"
#include "geometry/zx_vector.h"
#include "platform/numeric.h"

#include <cmath>
#include <numbers>

namespace {

// The inner spacing of a divided edge is measured within 0.01.
constexpr double kSpanTol = qor::kSingle0_01;
// A two-bolt base uses its x edge distance when that is above 0.001.
constexpr double kEdgeSet = qor::kSingle0_001;

// ceil(n / m) * m for n of 0 or more.
int round_up(int n, int m) { return (n + m - 1) / m * m; }

}  // namespace

void qor_senwari2(const ZxPoint2d& s, const ZxPoint2d& e, int cnt, double pitch, ZxPoint2d* out)
{
    if (cnt < 1) return;
    ZxPoint2d c{};
    zx_midpoint2d(s, e, &c);
    if (cnt == 1) {
        out[0] = c;
        return;
    }
    double ux = 0.0;
    double uy = 0.0;
    zxa104(s.x, s.y, e.x, e.y, &ux, &uy);
    const double first = -(cnt - 1) * pitch / 2.0;
    for (int i = 0; i < cnt; ++i) {
        const double t = first + i * pitch;
        out[i] = {c.x + t * ux, c.y + t * uy};
    }
}

void qor_senwari(const ZxPoint2d& s, const ZxPoint2d& e, int cnt, double pitch, ZxPoint2d* out)
{
    if (cnt < 1) return;
    out[0] = s;
    out[cnt - 1] = e;
    if (cnt == 3) zx_midpoint2d(s, e, &out[1]);
    if (cnt < 4) return;
    double ux = 0.0;
    double uy = 0.0;
    zxa104(s.x, s.y, e.x, e.y, &ux, &uy);
    out[1] = {s.x + pitch * ux, s.y + pitch * uy};
    out[cnt - 2] = {e.x - pitch * ux, e.y - pitch * uy};
    if (cnt < 5) return;
    double span = 0.0;
    int flag = 0;
    zx_dist2d_tol(out[1].x, out[1].y, out[cnt - 2].x, out[cnt - 2].y, kSpanTol, &span, &flag);
    qor_senwari2(out[1], out[cnt - 2], cnt - 4, span / (cnt - 3), out + 2);
}

void qor_ancwari(int u, const ZxPoint2d* pts, int corner, double px, double py, int* n,
                 std::vector<ZxPoint2d>& out)
{
    out.clear();
    if (*n < 0 || u < 2) {
        *n = 0;
        return;
    }
    if (u >= 3) {
        const int edges = u - 1;
        *n = round_up(*n, edges);
        const int k = *n / edges;
        if (k == 0) return;
        std::vector<ZxPoint2d> edge(static_cast<std::size_t>(k) + 1);
        for (int i = 0; i < edges; ++i) {
            const double pitch = i % 2 == 1 ? px : py;
            if (corner != 0)
                qor_senwari(pts[i], pts[i + 1], k + 1, pitch, edge.data());
            else
                qor_senwari2(pts[i], pts[i + 1], k, pitch, edge.data());
            out.insert(out.end(), edge.begin(), edge.begin() + k);
        }
        return;
    }
    // A bolt circle of diameter pts[1].x about the origin.
    *n = round_up(*n, 4);
    if (*n < 4) return;
    const double r = pts[1].x / 2.0;
    const double start = corner != 0 ? std::numbers::pi / 4.0 : 0.0;
    for (int d = 0; d < *n; ++d) {
        const double a = d * 2.0 * std::numbers::pi / *n + start;
        double vx = 0.0;
        double vy = 0.0;
        zx_rotate_vector2d(1.0, 0.0, -a, &vx, &vy);
        ZxPoint2d p{};
        zx_offset_point2d(0.0, 0.0, vx, vy, 1, r, 0.0, &p.x, &p.y);
        out.push_back(p);
    }
}

void qor_ancwari2(double bx, double by, double ex, double ey, ZxPoint2d out[2])
{
    if (ex > kEdgeSet) {
        out[0] = {bx / 2.0 - ex, 0.0};
        out[1] = {ex - bx / 2.0, 0.0};
    } else {
        out[0] = {0.0, by / 2.0 - ey};
        out[1] = {0.0, ey - by / 2.0};
    }
}
