// qor_hari_mabacrs: the studs meeting a beam where another beam crosses it.
#include "libc/ntb/qor_ntb_beamcross.h"
#include "libc/ntb/qor_ntb_boltlay.h"
#include "libc/ntb/qor_ntb_vec3.h"

#include <cmath>

using namespace ntbvec;

namespace {
constexpr int kMax = 6;
constexpr int kTanbSkip = 6;  // end kind left out of the stud searches
}  // namespace

void qor_hari_mabacrs(int mode, int hari, int kousa, int seflg, int* nm, int* maba, int* mlr, int* mhen)
{
    *nm = 0;
    const T_kj_harih* h = hari >= 0 ? ntb_harih(hari) : nullptr;
    const T_kj_harih* b = kousa >= 0 ? ntb_harih(kousa) : nullptr;
    if (h == nullptr || b == nullptr || seflg < 0 || seflg > 1 || qor_hari_yoko(*b) != 0) return;
    const T_kj_comspec* spec = ntb_comspec();
    const double near = (spec != nullptr ? spec->urarib[1] : 0) + 0.001;
    ZxPoint3d m = pt(b->cntz[0]);
    if (mode == 1) {
        double g[3];
        put(m, g);
        qor_buzai_guscntz(1, kousa, seflg, g);
        m = pt(g);
    }
    const ZxVector3d n = pt(b->buzaiz[0][1]);
    for (const bool siji : {false, true}) {
        const int count = siji ? h->sijic : h->xc;
        for (int k = 0; k < count; ++k) {
            const T_kj_kousa* x = qor_hari_kousarec(*h, siji, k);
            if (x == nullptr || x->syu != 2) continue;
            const T_kj_hashirah* s = x->haichip >= 0 ? ntb_hashirah(x->haichip) : nullptr;
            if (s == nullptr) continue;
            const int end = siji ? 0 : x->selfg;
            if (!siji && (end == 0 || end == 1) && s->tugitype[end] == kTanbSkip) continue;
            ZxPoint3d g = pt(s->cntz);
            if (mode == 1) {
                double q[3];
                put(g, q);
                qor_buzai_guscntz(0, x->haichip, end, q);
                g = pt(q);
            }
            const double r = std::abs(dot(sub(g, m), n));
            if (!(r < near || r <= 0.1)) continue;
            if (std::abs(1.0 - std::abs(dot(pt(s->buzaiz[1]), n))) > 0.0001) continue;
            maba[*nm] = x->haichip;
            mlr[*nm] = siji ? x->selfg / 10 : x->selfg;
            mhen[*nm] = qor_hari_mabahen(hari, qor_mabacross(hari, x->haichip, x->selfg) == 1);
            if (++*nm >= kMax) return;
        }
    }
}
