// qor_diamake: the diaphragm plate of a beam end's flange side.
#include "libc/ntb/qor_ntb_dia.h"

#include "libc/db/qor_db.h"

int qor_diamake(int hari, int seflg, int side, int code, int fix, int hen, double* diap, double* diav, double* rt,
                int* kind, double* deha)
{
    (void)diap;
    (void)diav;
    (void)rt;
    (void)kind;
    (void)deha;
    QOR_DB_IN;
    if (QOR_DB_CHK(3)) {
        qor_printf(2, __FILE__, __LINE__, "hari,seflg,side,code,fix,hen=%d %d %d %d %d %d: no diaphragm rule\n", hari,
                   seflg, side, code, fix, hen);
    }
    QOR_DB_OUT;
    return 1;
}
