// qor_hari_OKtype: whether a beam is a girder (3) or a small beam (4).
#include "libc/ntb/qor_ntb_joints.h"

#include "libc/db/qor_db.h"

int qor_hari_OKtype(int mode, int hari)
{
    QOR_DB_IN;
    int ret = 3;
    if (const T_kj_harih* h = hari < 0 ? nullptr : ntb_harih(hari)) {
        ret = h->buzaiflg[1] == '4' ? 4 : 3;
        const T_kj_harilist* g = mode == 0 ? nullptr : ntb_harilist(h->glist);
        if (g != nullptr) {
            if (mode == 1 || mode == 3) {
                ret = g->OKhari == 2 ? 4 : g->OKhari + 3;
                if (mode == 3 && (g->type == 4 || g->type == 5)) ret = 4;
            } else {
                ret = g->OKhari + 3;
            }
        }
    }
    QOR_DB_OUT;
    return ret;
}
