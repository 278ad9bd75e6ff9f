// qor_colm_base: the column-base list entry of a column end.
#include "libc/ntb/qor_ntb_colmjnt.h"

#include "libc/db/qor_db.h"

int qor_colm_base(int mode, int colm, int tanbu)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(1, __FILE__, __LINE__, "mode,colm,tanbu=%d %d %d\n", mode, colm, tanbu);
    int base = -1;
    const T_kj_hashirah* c = ntb_hashirah(colm);
    const T_kj_hashiralist* l = c ? ntb_hashiralist(c->clistp) : nullptr;
    if (l && l->coltype == 2) {
        // baselist and jlist hold the head first; tugitype the foot first.
        const bool head = tanbu == 1;
        base = c->baselist[head ? 0 : 1];
        if (mode == 1 && c->tugitype[head ? 1 : 0] == 1) base = c->jlist[head ? 0 : 1];
    } else if (l && l->coltype == 1) {
        base = tanbu == 1 ? -1 : l->chukyakup;
    }
    if (trace) qor_printf(1, __FILE__, __LINE__, "base=%d\n", base);
    QOR_DB_OUT;
    return base;
}
