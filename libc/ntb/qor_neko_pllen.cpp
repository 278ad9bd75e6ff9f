// qor_neko_pllen: the plate length of a cleat, capped by its own length or
// the longest length of the common settings.
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_sleeve.h"

#include "platform/numeric.h"

double qor_neko_pllen(int mode, int neko, int kind, int row, double len)
{
    const T_kj_nekoh* k = QorValidAt(kj_nekoh, ntb_inp_entry(KJ_NEKOH_MEMNO), neko);
    const T_kj_comspec* s = ntb_comspec();
    if (!k || !s) return len;
    if (k->type >= 100) {
        if (k->own_pllen > 0) return k->own_pllen;
        if (k->own_pllen == 0) return len;
    }
    const int v = qor_neko_variant(neko);
    double d = 0.0;
    if (mode == 0) {
        // One-bolt rows, then the two-bolt rows when allowed.
        auto pick = [&](int base, int v1, int k6) {
            double r = base;
            if (v == 1 && v1 != 0) r = v1;
            if (kind == 6 && k6 != 0) r = k6;
            return r;
        };
        d = pick(s->nk_pllen1, s->pc_v1[1].pllen, s->nk7_uti2.pllen);
        if (qor_neko_boltcnt(neko) >= 2 && row == 0) d = pick(s->nk_pllen2, s->pc_v1[0].pllen, s->nk7_uti.pllen);
    } else if (k->psL2flg == 1) {
        d = v == 1 ? s->pc_v1[0].pllen : s->nk_pllen2;
    } else {
        d = v == 1 ? s->pc_v1[1].pllen : s->nk_pllen1;
    }
    return (d > 0.0 && len > d + qor::kTolBatch) ? d : len;
}
