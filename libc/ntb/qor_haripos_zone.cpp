// qor_haripos_zone: the zone and piece of a point on a beam.
#include "libc/ntb/qor_ntb_beamline.h"
#include "libc/ntb/qor_ntb_sleeve.h"

#include "libc/etc/qor_etc.h"
#include "platform/numeric.h"

#include <cmath>

namespace {
constexpr unsigned kGableBit = 4;  // buzaiflg[0]: gable beam

// The piece within a centre zone: a second piece begins after joint k once
// the beam has at least m joints, a third after joint k + 1 with m + 1
// joints; the end half of a gable counts its pieces from its far side.
int centre_piece(int zone, int m, int k, int nj, const double* jlen, double h, double tol)
{
    if (zone == 20) {
        int add = 0;
        if (nj >= m && h > jlen[k] + tol) add = 1;
        if (nj == m + 1 && h > jlen[k + 1] + tol) add = 2;
        return add;
    }
    if (zone == 30) return nj >= m && h > jlen[k] + tol ? 1 : 0;
    if (zone == 40) {
        if (nj == m) return h < jlen[k] - tol ? 1 : 0;
        if (nj == m + 1) return h < jlen[k + 1] - tol ? 1 : 0;
    }
    return 0;
}
}  // namespace

// The station h of the point is its plan projection on the first element's
// line, from the start grid point. Tolerance 0.1 throughout.
int qor_haripos_zone(int hari, const double* p)
{
    const T_kj_harih* hr = hari < 0 ? nullptr : ntb_harih(hari);
    if (hr == nullptr) return -1;
    const double tol = qor::kTolBatch;
    const bool gas = qor_bit_get(hr->buzaiflg[0], kGableBit) != 0;
    const int gtype = qor_hari_type(0, hari);
    const int gtype2 = qor_hari_type(1, hari);
    double bzl = 0.0, gsl = 0.0, rl = 0.0;
    qor_harifuseL(hari, gas ? 1 : 0, &bzl, &gsl);
    qor_harikijun(hari, 0, &rl);
    int nj = 0;
    double jlen[QOR_BEAM_JOINTS];
    int jinfo[QOR_BEAM_JOINTS][2];
    qor_harijntsort2(hari, &nj, jlen, jinfo);

    const double* c0 = hr->cntz[0];
    double dir[2] = {hr->cntz[1][0] - c0[0], hr->cntz[1][1] - c0[1]};
    const double dl = std::hypot(dir[0], dir[1]);
    if (dl > 0.0) {
        dir[0] /= dl;
        dir[1] /= dl;
    }
    const double t = (p[0] - c0[0]) * dir[0] + (p[1] - c0[1]) * dir[1];
    const double q[2] = {c0[0] + dir[0] * t, c0[1] + dir[1] * t};
    const double h = t - rl;

    double pl = hr->gplatu[0] / 10.0;
    if (gas && (hr->setgo == 1 || hr->setgo == 2)) {
        const int e = hr->setgo - 1;
        pl = hr->splatu[e] / 10.0;
        const double* ce = hr->cntz[3 * e];
        if (std::hypot(q[0] - ce[0], q[1] - ce[1]) < pl / 2.0 - tol) return e == 0 ? 2 : 12;
    }

    // The last joint; a beam without joints has its whole length centre-free.
    const double jfirst = jlen[0];
    const double jlast = nj > 0 ? jlen[nj - 1] : jlen[0];
    auto centre = [&]() {
        if (!gas) return 20;
        if (std::fabs(h - gsl) < pl / 2.0 - tol) return 50;
        return h > gsl + tol ? 40 : 30;
    };
    int zone = 0;
    switch (gtype) {
    case 1:
    case 2:
        zone = h < jfirst - tol ? 0 : (h > jlast + tol ? 10 : centre());
        break;
    case 5:
        zone = h <= jfirst + tol ? 0 : centre();
        break;
    case 6:
        zone = h <= jfirst + tol ? 0 : 10;
        break;
    case 3:
    case 7:
        zone = centre();
        break;
    default:
        zone = 0;
        break;
    }
    if (zone == 20 || zone == 30 || zone == 40) {
        if (gtype == 1 || gtype == 2 || gtype2 == 78) {
            zone += centre_piece(zone, 3, 1, nj, jlen, h, tol);
        } else if (gtype == 3 || gtype == 7) {
            zone += centre_piece(zone, 1, 0, nj, jlen, h, tol);
        } else if (gtype == 5) {
            zone += centre_piece(zone, 2, 1, nj, jlen, h, tol);
        }
    }
    return zone;
}
