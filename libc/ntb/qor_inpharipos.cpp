// qor_inpharipos: the zone of a point measured on a beam's grid line.
#include "libc/ntb/qor_ntb_beamline.h"

#include <cmath>

// Small beams (3, 7) lie in the centre zone, cantilevers (4) in the start
// zone; other kinds compare the point's station from the start grid point
// with the joints, strictly (a point on a joint is in the centre zone).
void qor_inpharipos(int hari, const double* p, int* zone)
{
    const T_kj_harih* hr = hari < 0 ? nullptr : ntb_harih(hari);
    if (hr == nullptr) return;
    const int gtype = qor_hari_type(0, hari);
    if (gtype == 3 || gtype == 7) {
        *zone = 2;
        return;
    }
    if (gtype == 4) {
        *zone = 0;
        return;
    }
    const double* z0 = hr->zahyo[0];
    double dir[2] = {hr->zahyo[1][0] - z0[0], hr->zahyo[1][1] - z0[1]};
    const double dl = std::hypot(dir[0], dir[1]);
    if (dl > 0.0) {
        dir[0] /= dl;
        dir[1] /= dl;
    }
    const double sl = (p[0] - z0[0]) * dir[0] + (p[1] - z0[1]) * dir[1];
    int nj = 0;
    double jlen[QOR_BEAM_JOINTS];
    int jinfo[QOR_BEAM_JOINTS][2];
    qor_harijntsort2(hari, &nj, jlen, jinfo);
    const double jlast = nj > 0 ? jlen[nj - 1] : jlen[0];
    switch (gtype) {
    case 1:
    case 2:
        *zone = jlen[0] > sl ? 0 : (sl > jlast ? 1 : 2);
        break;
    case 5:
        *zone = jlen[0] < sl ? 2 : 0;
        break;
    case 6:
        *zone = jlen[0] < sl ? 1 : 0;
        break;
    default:
        *zone = 2;
        break;
    }
}
