// qor_dia_awase: the side and offset a diaphragm is aligned to at a beam end.
#include "libc/ntb/qor_ntb_column.h"

#include "libc/db/qor_db.h"

void qor_dia_awase(int hari, int seflg, int flange, int flange2, int mode, int* awase, double* ido)
{
    QOR_DB_IN;
    *awase = 0;
    *ido = 0.0;
    if (QOR_DB_CHK(3))
        qor_printf(2, __FILE__, __LINE__, "hari,seflg,flange,flange2,mode=%d %d %d %d %d: awase 0\n", hari, seflg, flange,
                   flange2, mode);
    QOR_DB_OUT;
}
