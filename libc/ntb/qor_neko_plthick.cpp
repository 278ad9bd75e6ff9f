// qor_neko_plthick: the plate thickness of a cleat from the common settings.
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_sleeve.h"

#include "platform/numeric.h"

// The spec's tables hold variants 0 and 1 (and their mdflg 1 entries); a
// larger variant finds no entry and gives a thickness of 0.
int qor_neko_plthick(int neko, std::int16_t* tenths, double* mm)
{
    std::int16_t t = 0;
    const T_kj_nekoh* k = QorValidAt(kj_nekoh, ntb_inp_entry(KJ_NEKOH_MEMNO), neko);
    const T_kj_comspec* s = ntb_comspec();
    if (k && k->type >= 100 && k->type <= 199) {
        t = k->own_size[0];
    } else if (k && s) {
        const int v = qor_neko_variant(neko);
        const int i = v + (k->mdflg == 1 ? 2 : 0);
        if (k->npflg % 10 == 2) {
            // pc_thick and pc_thick1: variant 0 and 1, then mdflg 1.
            if (v >= 0 && v <= 1) t = i < 2 ? s->pc_thick[i] : s->pc_thick1[i - 2];
        } else if (k->nUti == 1) {
            if (v >= 0 && v <= 1) t = s->nk_uti_thick[v];
        } else if (v >= 0 && v <= 1) {
            t = i < 2 ? s->nk_thick[i] : s->nk_md_thick[i - 2];
        }
    }
    if (tenths) *tenths = t;
    if (mm) *mm = static_cast<double>(qor::tenths_mul(static_cast<float>(t)));
    return 0;
}
