// qor_fweld_ittai: whether the flange weld of a beam end is made in one piece.
#include "libc/ntb/qor_ntb_colmjnt.h"

#include "libc/db/qor_db.h"

int qor_fweld_ittai(int hari, int ptanb)
{
    QOR_DB_IN;
    int ret = 0;
    const T_kj_harih* h = ntb_harih(hari);
    if (const T_kj_harilist* g = h ? ntb_harilist(h->glist) : nullptr) {
        const int k = g->ittai;
        switch (qor_hari_type(1, hari)) {
        case 17:
        case 27: ret = k == 3 || (k == 1 && ptanb == 0) || (k == 2 && ptanb == 1); break;
        case 57:
        case 67: ret = k >= 1 && k <= 3; break;
        case 127: ret = k == 3 || (k == 1 && ptanb == 0); break;
        default: break;
        }
    }
    if (QOR_DB_CHK(3)) qor_printf(1, __FILE__, __LINE__, "hari,ptanb,ret=%d %d %d\n", hari, ptanb, ret);
    QOR_DB_OUT;
    return ret;
}
