// qor_hariHeikou: whether a second beam runs parallel to a beam at one of its ends.
#include "libc/ntb/qor_ntb_beamline.h"

#include "libc/etc/qor_etc.h"
#include "platform/numeric.h"

#include <cmath>

namespace {
constexpr unsigned kRhariBit = 6;  // buzaiflg[2]: curved beam

void unit2d(double* v)
{
    const double l = std::hypot(v[0], v[1]);
    if (l > 0.0) {
        v[0] /= l;
        v[1] /= l;
    }
}
}  // namespace

// The element of hari2 facing the end point p of hari1 (its first element
// when its end lies farther from p, else its last) is parallel when its far
// point lies within alw of the line through its near point along hari1's plan
// direction (the arc's direction at that end for a curved hari1). A parallel
// pair whose storey levels differ by more than 0.1 gives 2 where hari1's end
// sits on the other beam at another level.
int qor_hariHeikou(int hari1, int elno1, int hari2, double alw)
{
    const T_kj_harih* a = hari1 < 0 ? nullptr : ntb_harih(hari1);
    const T_kj_harih* b = hari2 < 0 ? nullptr : ntb_harih(hari2);
    if (a == nullptr || b == nullptr || elno1 < 0 || elno1 > 1) return 0;
    const double* p = a->zahyo[elno1];
    const double r1 = std::hypot(b->zahyo[0][0] - p[0], b->zahyo[0][1] - p[1]);
    const double r2 = std::hypot(b->zahyo[1][0] - p[0], b->zahyo[1][1] - p[1]);
    const int e2 = r2 > r1 ? 0 : 1;
    const double* q0 = b->cntz[2 * e2];
    const double* q1 = b->cntz[2 * e2 + 1];
    double v[2] = {a->buzaiz[0][0][0], a->buzaiz[0][0][1]};
    if (qor_bit_get(a->buzaiflg[2], kRhariBit) != 0) {
        double axes[2][3][3] = {};
        qor_Rhari_endaxes(1, hari1, axes);
        v[0] = axes[elno1][0][0];
        v[1] = axes[elno1][0][1];
    }
    unit2d(v);
    // Distance of q1 from the line (q0, v); a zero direction measures from q0.
    const double dx = q1[0] - q0[0];
    const double dy = q1[1] - q0[1];
    const double r = v[0] == 0.0 && v[1] == 0.0 ? std::hypot(dx, dy) : std::fabs(dx * v[1] - dy * v[0]);
    if (!(alw > r)) return 0;
    const double tol = qor::kTolBatch;
    const double ka1 = a->zahmove[0][2], ka2 = a->zahmove[1][2];
    const double kb1 = b->zahmove[0][2], kb2 = b->zahmove[1][2];
    const bool other = std::fabs(ka1 - kb1) > tol || std::fabs(ka2 - kb2) > tol || std::fabs(ka1 - kb2) > tol;
    return other && a->nosetori[elno1] != 0 ? 2 : 1;
}
