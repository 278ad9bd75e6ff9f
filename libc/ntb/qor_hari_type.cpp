// qor_hari_type: the kind of a beam (1 to 7) or its detailed kind, from its
// list entry unless the beam overrides it.
#include "libc/ntb/qor_ntb.h"

#include "libc/db/qor_db.h"

int qor_hari_type(int mode, int hari)
{
    QOR_DB_IN;
    int ret = -1;
    if (const T_kj_harih* h = ntb_harih(hari)) {
        const int ov = h->haritype;
        if (mode == 0 && ov > 0) {
            ret = ov;
        } else if (mode != 0 && 11 * ov > 0) {
            ret = 11 * ov;
        } else if (const T_kj_harilist* g = ntb_harilist(h->glist)) {
            ret = mode == 0 ? g->type : g->type2;
        }
    }
    if (QOR_DB_CHK(3)) qor_printf(1, __FILE__, __LINE__, "mode,hari,type=%d %d %d\n", mode, hari, ret);
    QOR_DB_OUT;
    return ret;
}
