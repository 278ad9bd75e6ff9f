// qor_diaDDehaba: the depth and the protrusion of a diaphragm at a beam end.
#include "libc/ntb/qor_ntb_dia.h"

#include "libc/db/qor_db.h"

int qor_diaDDehaba(int hari, int seflg, int side, int colm, int type, const double* hvec, const double* w, double tf,
                   int gapflg, int mode, double thick, int own, double* dh, double* dehaba)
{
    QOR_DB_IN;
    (void)hvec;
    (void)w;
    *dh = 0.0;
    *dehaba = 0.0;
    if (QOR_DB_CHK(3))
        qor_printf(2, __FILE__, __LINE__, "hari,seflg,side,colm,type=%d %d %d %d %d tf=%f gap,mode=%d %d t=%f own=%d\n",
                   hari, seflg, side, colm, type, tf, gapflg, mode, thick, own);
    QOR_DB_OUT;
    return 0;
}
