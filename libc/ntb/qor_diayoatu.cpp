// qor_diayoatu: the thickness offset of a diaphragm at a beam end.
#include "libc/ntb/qor_ntb_column.h"

#include "libc/db/qor_db.h"

void qor_diayoatu(int hari, int seflg, int flange, int mode, double* yy, double* extra)
{
    QOR_DB_IN;
    *yy = 0.0;
    *extra = 0.0;
    if (QOR_DB_CHK(3)) qor_printf(2, __FILE__, __LINE__, "hari,seflg,flange,mode=%d %d %d %d: yy 0\n", hari, seflg, flange, mode);
    QOR_DB_OUT;
}
