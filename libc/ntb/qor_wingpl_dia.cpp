// qor_wingpl_dia: whether a wing plate applies at a beam end.
#include "libc/ntb/qor_ntb_column.h"

#include "libc/db/qor_db.h"

int qor_wingpl_dia(int hari, int glist, int seflg, int wkind, double wt, double tf, int* wflag, int* wkind_out,
                   double* wt_out, double* tf_out, double* extra)
{
    QOR_DB_IN;
    *wflag = 0;
    *wkind_out = wkind;
    *wt_out = wt;
    *tf_out = tf;
    *extra = 0.0;
    if (QOR_DB_CHK(3)) qor_printf(2, __FILE__, __LINE__, "hari,glist,seflg=%d %d %d: no wing plate\n", hari, glist, seflg);
    QOR_DB_OUT;
    return 0;
}
