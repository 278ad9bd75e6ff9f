// qor_kousa_hari: the members crossing a beam at a point.
#include "libc/ntb/qor_ntb_beamcross.h"
#include "libc/ntb/qor_ntb_vec3.h"

using namespace ntbvec;

void qor_kousa_hari(int mode, int hari, const double* p, int* n, int* ktype, int* kousa, int* ktanb)
{
    const int cap = *n;
    *n = 0;
    const T_kj_harih* h = hari >= 0 ? ntb_harih(hari) : nullptr;
    if (h == nullptr) return;
    for (const bool siji : {false, true}) {
        const int count = siji ? h->sijic : h->xc;
        for (int k = 0; k < count; ++k) {
            const T_kj_kousa* x = qor_hari_kousarec(*h, siji, k);
            if (x == nullptr) continue;
            if (siji ? x->syu != 2 : (x->syu < 1 || x->syu > 4)) continue;
            double cr[3] = {};
            const int st = x->syu <= 2 ? qor_hari_mabacrp(mode, 0, hari, x->haichip, x->selfg, cr)
                                       : qor_hari_haricrp(mode, hari, x->haichip, x->selfg, cr);
            if (st != 0) continue;
            if (*n < cap && dist(pt(cr), pt(p)) < 0.1) {
                ktype[*n] = x->syu;
                kousa[*n] = x->haichip;
                ktanb[*n] = x->selfg;
                ++*n;
            }
        }
    }
}
