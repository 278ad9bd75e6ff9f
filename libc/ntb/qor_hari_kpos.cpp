// qor_hari_kpos: the position code at which a crossing beam's end meets a beam.
#include "libc/ntb/qor_ntb_beamline.h"
#include "libc/ntb/qor_ntb_joints.h"

#include <cmath>

namespace {
// The plan part of a vector, normalised (left as it is when zero).
void plan_unit(const double* a, double* u)
{
    u[0] = a[0];
    u[1] = a[1];
    const double l = std::hypot(u[0], u[1]);
    if (l > 0.0) {
        u[0] /= l;
        u[1] /= l;
    }
}
}  // namespace

// At a gable's apex the crossing beam's end point may lie on either half; a
// beam square to the gable takes the apex plate (50), another the half it
// comes from, probed 10 from the apex.
int qor_hari_kpos(int hari, int kousa, int seflg)
{
    const T_kj_harih* h = hari >= 0 ? ntb_harih(hari) : nullptr;
    const T_kj_harih* k = kousa >= 0 ? ntb_harih(kousa) : nullptr;
    if (h == nullptr || k == nullptr || (seflg != 0 && seflg != 1)) return -1;
    if (qor_kousa_top(hari, kousa, seflg) == 0) return qor_haripos(hari, k->cntz[3 * seflg]);
    double u[2], t[2];
    plan_unit(h->buzaiz[0][0], u);
    plan_unit(k->buzaiz[0][0], t);
    if (seflg == 1) {
        t[0] = -t[0];
        t[1] = -t[1];
    }
    const double scl = t[0] * u[0] + t[1] * u[1];
    if (std::fabs(scl) <= 0.01) return 50;
    const double d = scl < 0.0 ? -10.0 : 10.0;
    const double p[3] = {h->zahyo[2][0] + u[0] * d, h->zahyo[2][1] + u[1] * d, h->zahyo[2][2]};
    return qor_haripos(hari, p);
}
