// qor_hari_ribatsu: a rib thickness raised to that of the stud joints at a
// crossing.
#include "libc/ntb/qor_ntb_beamcross.h"

int qor_hari_ribatsu(int mode, int hari, int kousa, int seflg, double* gt)
{
    int nm = 0, maba[6] = {}, mlr[6] = {}, mhen[6] = {};
    qor_hari_mabacrs(mode, hari, kousa, seflg, &nm, maba, mlr, mhen);
    double gt2 = 0.0;
    for (int i = 0; i < nm; ++i) {
        const T_kj_hashirah* c = ntb_hashirah(maba[i]);
        const int jl = c != nullptr ? c->mabajlist(mlr[i]) : -1;
        const T_kj_tugitelist* j = jl >= 0 ? ntb_tugitelist(jl) : nullptr;
        if (j != nullptr) gt2 = j->gase[0] * 0.1;
    }
    if (gt2 > *gt + 0.001) *gt = gt2;
    return nm > 0 ? 1 : 0;
}
