// qor_getKisoGZogenArea_Height: the height of the concrete a footing or
// strip-footing base adds under a foundation beam (positive) or removes from
// it (negative).
#include "libc/ntb/qor_ntb_kiso.h"

#include "geometry/zx_line2d.h"

#include <cmath>

namespace {
constexpr double kTol = 0.1;
}  // namespace

void qor_getKisoGZogenArea_Height(int mode, int nBeam, int nProd, double* h)
{
    *h = 0;
    if (nBeam < 0 || nProd < 0) return;
    const T_kj_Kisoh* b = ntb_Kisoh(nBeam);
    const T_kj_Kisoh* p = ntb_Kisoh(nProd);
    if (!b || !p) return;
    const T_kj_KisoGlist* bl = ntb_KisoGlist(b->nListp);
    if (!bl) return;
    const double hosei = qor_getKisoGN_TopHosei(nBeam, 0);
    const int depth = bl->sec[0][0];
    const double half = depth / 20;  // whole millimetres
    const double full = depth / 10;
    const double centre = b->fCntz[1][0][2];
    const double top = centre + half + hosei;
    const double height = full + hosei;
    const double bottom = centre - half;
    const ZxPoint2d ends[2] = {QOR_KISO_P2(b->fZahyo[0]), QOR_KISO_P2(b->fZahyo[1])};

    double lo = 0, hi = 0;
    int end = -1;
    if (p->nType == 2) {
        lo = p->fCntz[0][0][2];
        hi = p->fCntz[0][1][2];
        *h = top - hi - height;
        for (int e = 0; e < 2 && end < 0; ++e) {
            if (std::fabs(ends[e].x - p->fZahyo[0][0]) <= kTol && std::fabs(ends[e].y - p->fZahyo[0][1]) <= kTol) end = e;
        }
    } else {
        const T_kj_KisoGlist* pl = ntb_KisoNlist(p->nListp);
        const double base = pl ? pl->sizeB / 10.0 : 0;
        lo = p->fBaseCntz[0][2];
        hi = lo + base / 2;
        *h = top - hi - height;
        for (int e = 0; e < 2 && end < 0; ++e) {
            int code = 0;
            zx_point_on_seg2d(ends[e].x, ends[e].y, p->fZahyo[0][0], p->fZahyo[0][1], p->fZahyo[1][0], p->fZahyo[1][1],
                              kTol, &code);
            if (code == 1 || code == 2) end = e;
        }
    }
    if (end < 0) return;
    const int tori = b->nToriKind[end];
    if (tori == 2 || (tori == 1 && mode == 1)) *h = 0;
    if (*h < -kTol) {
        int code = 0, status = 0;
        double xs = 0, ys = 0, xe = 0, ye = 0;
        zx_seg_overlap2d(0, lo, 0, hi, 0, bottom, 0, top, kTol, 0, &code, &xs, &ys, &xe, &ye, &status);
        if (status != 0 || code != 0) {
            *h = 0;
        } else {
            *h = -std::fabs(ye - ys);
        }
    }
}
