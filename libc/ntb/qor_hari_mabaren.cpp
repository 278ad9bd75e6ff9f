// qor_hari_mabaren: the stud that continues a stud at a beam.
#include "libc/ntb/qor_ntb_beamcross.h"
#include "libc/ntb/qor_ntb_vec3.h"

#include <cmath>

using namespace ntbvec;

void qor_hari_mabaren(int pos, int hari, int kousa, int seflg, int* maba, int* mlr, int* mhen)
{
    (void)pos;
    *maba = -1;
    *mlr = 0;
    *mhen = 0;
    const T_kj_harih* h = hari >= 0 ? ntb_harih(hari) : nullptr;
    const T_kj_hashirah* s = kousa >= 0 ? ntb_hashirah(kousa) : nullptr;
    if (h == nullptr || s == nullptr) return;
    const std::int32_t* tori = seflg == 0 ? s->storif : s->etorif;
    if (tori[2] != 2) return;
    const int c = tori[3];
    if (c < 0 || c == kousa) return;
    for (int k = 0; k < h->xc; ++k) {
        const T_kj_kousa* x = qor_hari_kousarec(*h, false, k);
        if (x == nullptr || x->syu != 2 || x->haichip != c) continue;
        const T_kj_hashirah* m = ntb_hashirah(c);
        if (m == nullptr || std::abs(1.0 - std::abs(dot(pt(m->buzaiz[1]), pt(s->buzaiz[1])))) > 0.0001) continue;
        *maba = c;
        *mlr = x->selfg;
        *mhen = qor_hari_mabahen(hari, qor_mabacross(hari, c, x->selfg) == 1);
        return;
    }
}
