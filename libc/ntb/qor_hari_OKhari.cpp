// qor_hari_OKhari: the OK flag of a beam-list entry.
#include "libc/ntb/qor_ntb_beam.h"

void qor_hari_OKhari(int glist, int* flag)
{
    *flag = 0;
    const T_kj_harilist* g = ntb_harilist(glist);
    if (g == nullptr) return;
    *flag = g->type == 3 ? 1 : 0;
    const T_kj_comspec* spec = ntb_comspec();
    if (spec != nullptr && spec->rec9_OKhari == 1) *flag = g->inpOKhari;
}
