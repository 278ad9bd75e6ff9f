// qor_harikijun2: the offset of a column reference along a global axis at a
// panel-zone end of a beam.
#include "libc/ntb/qor_ntb_joints.h"

#include "geometry/zx_line3d.h"

#include <cmath>

namespace {
constexpr int kPanelZone = 9;          // attachment kind of a panel zone
constexpr double kAcrossTol = 1.0e-4;  // |u.v| below this: the beam crosses the axis
constexpr double kFar = 999999.9;      // start of the running extremes
}  // namespace

// The reference point: the far (code 1) or near (6) face of the zone's
// column outline along the axis, the column's section centre (3), else the
// beam's grid point. The offset is where the centre line through its end
// meets the plane through that point across the axis, measured into the
// beam. 1 and rl 0 when the end is not in a panel zone or the beam runs
// across the axis.
int qor_harikijun2(int hari, int tanb, int jft, int type, double* rl)
{
    *rl = 0.0;
    const T_kj_harih* h = ntb_harih(hari);
    if (h == nullptr || (tanb != 0 && tanb != 1)) return 1;
    double ux = h->buzaiz[0][0][0], uy = h->buzaiz[0][0][1];
    const double len = std::hypot(ux, uy);
    if (len > 0.0) {
        ux /= len;
        uy /= len;
    }
    if (tanb == 1) {
        ux = -ux;
        uy = -uy;
    }
    double vx = jft == 0 ? 1.0 : 0.0, vy = jft == 0 ? 0.0 : 1.0;
    if (ux * vx + uy * vy < 0.0) {
        vx = -vx;
        vy = -vy;
    }
    int kind = -1, pz = -1;
    qor_haritori(hari, tanb, &kind, &pz);
    if (kind != kPanelZone) return 1;
    int ucolm = -1, dcolm = -1, colm = -1;
    qor_PZcolm(pz, &ucolm, &dcolm, &colm);
    const T_kj_hashirah* c = ntb_hashirah(colm);
    double rx = h->zahyo[tanb][0], ry = h->zahyo[tanb][1];
    if (c != nullptr && (type == 1 || type == 6)) {
        int nt = 0;
        double txy[KZDAN_POINT_MAX][2];
        qor_colmdan(1, colm, &nt, txy);
        double best = type == 1 ? kFar : -kFar;
        for (int i = 0; i + 1 < nt; ++i) {
            const double x = txy[i][0] + c->zahyo[1][0], y = txy[i][1] + c->zahyo[1][1];
            const double d = x * vx + y * vy;
            if ((type == 1 && d < best) || (type == 6 && d > best)) {
                best = d;
                rx = x;
                ry = y;
            }
        }
    } else if (c != nullptr && type == 3) {
        rx = c->zahyo[1][0] + c->zure[0];
        ry = c->zahyo[1][1] + c->zure[1];
    }
    const int e = tanb == 0 ? 0 : 3;
    const ZxPoint3d o{rx, ry, 0.0}, p{h->cntz[e][0], h->cntz[e][1], 0.0};
    const ZxVector3d n{vx, vy, 0.0}, d{ux, uy, 0.0};
    ZxPoint3d x{};
    if (zxe030a(o, n, p, d, kAcrossTol, &x) != 0) return 1;
    *rl = (x.x - p.x) * ux + (x.y - p.y) * uy;
    return 0;
}
