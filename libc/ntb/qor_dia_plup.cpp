// qor_dia_plup: a thickness raised to the diaphragm plate sizes of a column.
#include "libc/ntb/qor_ntb_column.h"

#include "libc/db/qor_db.h"

void qor_dia_plup(int colm, int kind, int mode, int hari, int seflg, int flange, int flag, double* t)
{
    QOR_DB_IN;
    if (QOR_DB_CHK(3))
        qor_printf(2, __FILE__, __LINE__, "colm,kind,mode,hari,seflg,flange,flag=%d %d %d %d %d %d %d: t %f\n", colm,
                   kind, mode, hari, seflg, flange, flag, *t);
    QOR_DB_OUT;
}
