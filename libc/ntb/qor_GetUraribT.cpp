// qor_GetUraribT: the rib thickness for a flange thickness.
#include "libc/ntb/qor_ntb_column.h"

#include "libc/db/qor_db.h"

#include <cmath>

void qor_GetUraribT(int kind, double* t)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(2, __FILE__, __LINE__, "pl=%.2f\n", *t);
    const T_kj_comspec* s = ntb_comspec();
    if (s == nullptr) {
        QOR_DB_OUT;
        return;
    }
    int step = s->ribstep, maxt = s->ribmax, sw = s->ribsw, mint = s->ribmin;
    if (kind == 1) {
        step = s->ribstep1;
        maxt = s->ribmax1;
        sw = s->ribsw1;
        mint = s->ribmin1;
    } else if (kind == 2) {
        step = s->ribstep2;
        maxt = s->ribmax2;
        sw = s->ribsw2;
        mint = s->ribmin2;
    }
    const int code = -step;
    if (trace) qor_printf(2, __FILE__, __LINE__, "iRflg(%d)\n", code);
    double pl = *t;
    if (code == -3) {
        qor_plsizeup(*t, 0, 0, &pl);
        const double fmax = maxt * 0.1;
        if (trace) qor_printf(2, __FILE__, __LINE__, "fPl(%.2f), fMaxT(%.2f)\n", pl, fmax);
        if (pl - fmax > 0.1) qor_plsizeup(*t, sw != 2 ? -1 : -2, 0, &pl);
    } else {
        qor_plsizeup(*t, code, 0, &pl);
    }
    const double fmin = mint * 0.1;
    if (trace) qor_printf(2, __FILE__, __LINE__, "iRflg(%d), fMinT(%.2f)\n", code, fmin);
    if (std::fabs(fmin) > 0.1 && fmin - pl > 0.1) pl = fmin;
    *t = pl;
    if (trace) qor_printf(2, __FILE__, __LINE__, "pl=%.2f\n", *t);
    QOR_DB_OUT;
}
