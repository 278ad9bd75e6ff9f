// qor_getKisoHaraKin: the web bars of a foundation beam or strip footing at
// one position along it.
#include "libc/ntb/qor_ntb_kiso.h"

namespace {
constexpr double kTol = 0.1;  // a depth this close below a limit already passes it
}  // namespace

int qor_getKisoHaraKin(int flag, int nListp, int nLcr, int* nHon, int* nKei, double* dPitch)
{
    *nHon = 0;
    *nKei = 0;
    *dPitch = 0;
    const T_kj_KisoGlist* l = flag == 0 ? ntb_KisoGlist(nListp) : ntb_KisoNlist(nListp);
    if (!l || nLcr < 0 || nLcr > 2) return -1;
    const double d = l->lcr[nLcr].depth;
    int c = 0;
    if (l->nHaraHon != 0) {
        c = 2 * l->nHaraHon;
    } else if (const T_kj_KisoSpec* spec = ntb_KisoSpec(0)) {
        c = spec->nHaraCnt[4];
        for (int i = 0; i < 4; ++i) {
            if (d >= spec->nHaraLimit[i] - kTol) continue;
            c = spec->nHaraCnt[i];
            break;
        }
    }
    *nHon = c - c % 2;
    *nKei = l->nHaraKei;
    *dPitch = d / (c / 2 + 1);
    return 0;
}
