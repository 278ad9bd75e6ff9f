// qor_kousa_hariRCWebPL: the beams crossing at a beam end, for the web plates
// of concrete-encased joints.
#include "libc/ntb/qor_ntb_beamcross.h"
#include "libc/ntb/qor_ntb_brace.h"
#include "libc/ntb/qor_ntb_joints.h"

int qor_kousa_hariRCWebPL(int hari, int seflg, int* n, int* ktype, int* kousa, int* ktanb)
{
    const int cap = *n;
    *n = 0;
    const T_kj_harih* h = hari >= 0 ? ntb_harih(hari) : nullptr;
    if (h == nullptr || seflg < 0 || seflg > 1) return 0;
    int through = 0, pair = -1, pairse = -1, use = -1, glist = -1, nec = -1;
    qor_bracket_IttaiInfo(&through, &pair, &pairse, &use, &glist, &nec, hari, seflg);
    if (through == 2) {
        int kind = 0, tori = -1;
        qor_haritori(hari, seflg, &kind, &tori);
        const int pos = h->tpos[seflg] / 10;
        qor_bracket_IttaiInfo(&through, &pair, &pairse, &use, &glist, &nec, tori, pos);
        if (cap > 0) {
            ktype[0] = qor_hari_OKtype(0, use);
            kousa[0] = use;
            ktanb[0] = use == pair ? pairse : pos;
            *n = 1;
        }
        return pair > 0 ? 1 : 0;
    }
    if (through != 1) return 0;
    const std::int32_t key = h->endkey[seflg];
    for (const int b : {hari, pair}) {
        const T_kj_harih* hb = b >= 0 ? ntb_harih(b) : nullptr;
        if (hb == nullptr) continue;
        for (int k = 0; k < hb->xc; ++k) {
            const T_kj_kousa* x = qor_hari_kousarec(*hb, false, k);
            if (x == nullptr || (x->syu != 3 && x->syu != 4) || x->selfg < 0 || x->selfg > 1) continue;
            const T_kj_harih* m = x->haichip >= 0 ? ntb_harih(x->haichip) : nullptr;
            if (m == nullptr || m->endkey[x->selfg] != key || *n >= cap) continue;
            ktype[*n] = x->syu;
            kousa[*n] = x->haichip;
            ktanb[*n] = x->selfg;
            ++*n;
        }
        if (b == pair) break;
    }
    return 0;
}
