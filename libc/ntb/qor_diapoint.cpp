// qor_diapoint: the diaphragm point of a beam end at a column.
#include "libc/ntb/qor_ntb_dia.h"

#include "libc/db/qor_db.h"

int qor_diapoint(int colm, int hari, int lr, const double* qq, const double* u, int flg, int c, double* gp)
{
    (void)qq;
    (void)u;
    (void)gp;
    QOR_DB_IN;
    if (QOR_DB_CHK(3)) {
        qor_printf(2, __FILE__, __LINE__, "colm,hari,lr,flg,c=%d %d %d %d %d: no diaphragm point configured\n", colm,
                   hari, lr, flg, c);
    }
    QOR_DB_OUT;
    return 1;
}
