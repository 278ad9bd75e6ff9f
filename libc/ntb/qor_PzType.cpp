// qor_PzType: how many load-carrying diaphragms a panel zone has, and its
// panel-zone type: 1 without one, 0 with exactly one, 2 with more; some
// column types, steel groups and flags force type 2.
#include "libc/ntb/qor_ntb.h"

#include "libc/db/qor_db.h"
#include "platform/numeric.h"

#include <cmath>

int qor_PzType(int pzno, int* type)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(1, __FILE__, __LINE__, "nPzNo=%d\n", pzno);
    *type = 0;
    int nMai = 0;
    const T_kj_panelz* pz = ntb_panelz(pzno);
    if (pz) {
        const int diafp = pz->diafp, diamai = pz->diamai, colmtype = pz->colmtype, bbflg = pz->bbflg;
        if (trace)
            qor_printf(1, __FILE__, __LINE__, "diafp(%d), diamai(%d), colmtype(%d), bbflg(%d)\n", diafp, diamai,
                       colmtype, bbflg);
        int ucolm = -1, dcolm = -1, colm = -1;
        qor_PZcolm(pzno, &ucolm, &dcolm, &colm);
        int group = 0;
        if (const T_kj_hashirah* col = ntb_hashirah(colm)) {
            if (const T_kj_hashiralist* list = ntb_hashiralist(col->clistp)) group = qor_kouzaiQ(list->kcode, _KZM);
        }
        for (int i = 0; i < diamai; ++i) {
            const T_kj_diadetail* d = ntb_diadetail(static_cast<long long>(diafp) + i);
            if (!d) break;
            const int kind = d->type % 10;
            if ((kind == 2 || kind == 4) && std::fabs(d->t) > qor::kTolBatch) ++nMai;
        }
        if (nMai == 0) *type = 1;
        else if (nMai >= 2) *type = 2;
        if (colmtype == 3 || colmtype == 5 || ((colmtype == 1 || colmtype == 4) && bbflg == 1) ||
            qor_kouzaiQ(group, _KZM) == 30)
            *type = 2;
    }
    if (trace) qor_printf(1, __FILE__, __LINE__, "nMai(%d), nType(%d)\n", nMai, *type);
    QOR_DB_OUT;
    return nMai;
}
