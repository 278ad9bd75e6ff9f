// qor_hari_toppos: whether a point lies beyond a beam's first element.
#include "libc/ntb/qor_ntb_beamline.h"

#include <cmath>

// Measured in plan along the first element's axis from the start of the
// centre line; a point at the element's end is not beyond it.
int qor_hari_toppos(int hari, const double* pt)
{
    const T_kj_harih* h = hari >= 0 ? ntb_harih(hari) : nullptr;
    if (h == nullptr) return 0;
    double u[2] = {h->buzaiz[0][0][0], h->buzaiz[0][0][1]};
    const double l = std::hypot(u[0], u[1]);
    if (l > 0.0) {
        u[0] /= l;
        u[1] /= l;
    }
    const double* c0 = h->cntz[0];
    const double a = u[0] * (pt[0] - c0[0]) + u[1] * (pt[1] - c0[1]);
    const double b = u[0] * (h->cntz[1][0] - c0[0]) + u[1] * (h->cntz[1][1] - c0[1]);
    return a > b ? 1 : 0;
}
