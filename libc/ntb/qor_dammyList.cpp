// qor_dammyList: whether a column, beam or joint list entry is a dummy.
#include "libc/ntb/qor_ntb.h"

#include "libc/db/qor_db.h"

int qor_dammyList(int zaiflg, int listp)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(2, __FILE__, __LINE__, "zaiflg = %d, listp = %d\n", zaiflg, listp);
    int ret = 0;
    if (listp < 0) {
        ret = zaiflg == 2 ? 1 : 0;
    } else if (zaiflg == 0) {
        const T_kj_hashiralist* c = ntb_hashiralist(listp);
        if (c && c->coltype == 2) {
            if (trace) qor_printf(2, __FILE__, __LINE__, "-間柱- dmyzai = %d\n", c->dmyzai);
            ret = c->dmyzai == 1 ? 1 : 0;
        }
    } else if (zaiflg == 1) {
        const T_kj_harilist* b = ntb_harilist(listp);
        if (b) {
            if (trace) qor_printf(2, __FILE__, __LINE__, "-梁- dmyzai = %d\n", b->dmyzai);
            ret = b->dmyzai == 1 ? 1 : 0;
        }
    } else if (zaiflg == 2) {
        // A joint is a dummy unless it is a gusset joint whose gusset has shape 3.
        ret = 1;
        if (const T_kj_tugitelist* j = ntb_tugitelist(listp)) {
            if (trace) qor_printf(2, __FILE__, __LINE__, "-継手- jtype  = %d\n", j->jtype);
            switch (j->jtype) {
            case 3: case 4: case 7: case 8: case 9: case 10:
                if (trace) qor_printf(2, __FILE__, __LINE__, "-継手- guskei = %d\n", j->guskei);
                ret = j->guskei != 3 ? 1 : 0;
                break;
            default: break;
            }
        }
    }
    if (trace) qor_printf(2, __FILE__, __LINE__, "zaiflg = %d, ret = %d\n", zaiflg, ret);
    QOR_DB_OUT;
    return ret;
}
