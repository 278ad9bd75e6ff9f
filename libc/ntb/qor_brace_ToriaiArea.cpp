// qor_brace_ToriaiArea: the brace connection area of the job settings.
#include "libc/ntb/qor_ntb_brace.h"

#include "libc/db/qor_db.h"

int qor_brace_ToriaiArea(int nKubun, int nInpBracep, double* dToriaiArea)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(2, __FILE__, __LINE__, "nKubun(%d), nInpBracep(%d)\n", nKubun, nInpBracep);
    const T_kj_comspec* spec = ntb_comspec();
    *dToriaiArea = spec ? spec->area_len[2] / 10.0 : 0.0;
    if (trace) qor_printf(2, __FILE__, __LINE__, "dToriaiArea(%.1f)\n", *dToriaiArea);
    QOR_DB_OUT;
    return 0;
}
