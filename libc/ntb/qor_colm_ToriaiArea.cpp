// qor_colm_ToriaiArea: the attachment zone depth of the job.
#include "libc/ntb/qor_ntb_colmjnt.h"

#include "libc/db/qor_db.h"

int qor_colm_ToriaiArea(int nColmp, double* dToriaiArea)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(1, __FILE__, __LINE__, "nColmp(%d)\n", nColmp);
    const T_kj_comspec* spec = ntb_comspec();
    *dToriaiArea = spec ? spec->area_len[0] * 0.1 : 0.0;
    if (trace) qor_printf(1, __FILE__, __LINE__, "dToriaiArea(%.1f)\n", *dToriaiArea);
    QOR_DB_OUT;
    return 0;
}
