// qor_PZcolmDia: the first and the last diaphragm of a panel zone whose type
// passes the rib / inner filter (-1 when none).
#include "libc/ntb/qor_ntb.h"

#include "libc/db/qor_db.h"
#include "platform/numeric.h"

#include <cmath>

int qor_PZcolmDia(int nRibflg, int nUtiflg, int nPzNo, int* nUdiap, int* nDdiap)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    *nUdiap = *nDdiap = -1;
    const T_kj_panelz* pz = ntb_panelz(nPzNo);
    const int diafp = pz ? pz->diafp : -1;
    const int diamai = pz ? pz->diamai : 0;
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, "nRibflg(%d)\n", nRibflg);
        qor_printf(1, __FILE__, __LINE__, "nUtiflg(%d)\n", nUtiflg);
        qor_printf(1, __FILE__, __LINE__, "nPzNo(%d)\n", nPzNo);
        qor_printf(1, __FILE__, __LINE__, "diafp(%d), diamai(%d)\n", diafp, diamai);
    }
    int nPzType = 0;
    const int nMai = qor_PzType(nPzNo, &nPzType);
    // A zone of type 2 with fewer than two counted diaphragms takes the
    // diaphragms of no thickness too.
    const int nDmyFlg = nPzType == 2 && nMai < 2 ? 1 : 0;
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, "diamai(%d)\n", diamai);
        qor_printf(1, __FILE__, __LINE__, "nPzType(%d)\n", nPzType);
        qor_printf(1, __FILE__, __LINE__, "nMai(%d)\n", nMai);
        qor_printf(1, __FILE__, __LINE__, "nDmyFlg(%d)\n", nDmyFlg);
    }
    for (int i = 0; pz && i < diamai; ++i) {
        const T_kj_diadetail* d = ntb_diadetail(static_cast<long long>(diafp) + i);
        if (!d) break;
        const int g = diafp + i;  // a valid record index, so no overflow
        const double t = d->t;
        if (trace) qor_printf(1, __FILE__, __LINE__, "nDiap(%d), t(%f)\n", g, t);
        if (!nDmyFlg && std::fabs(t) <= qor::kTolBatch) continue;
        const int h = d->type;
        if (trace) qor_printf(1, __FILE__, __LINE__, "type(%d)\n", h);
        const bool plate = h % 10 == 2 || h % 10 == 4;
        bool accept = plate;
        if (nRibflg == 1 && nUtiflg == 1) accept = plate || h == 1 || h == 3;
        else if (nRibflg == 1) accept = plate || h == 3;
        else if (nUtiflg == 1) accept = plate || h == 1;
        if (!accept) continue;
        if (trace) qor_printf(1, __FILE__, __LINE__, "ii(%d), nUdiap(%d)\n", g, *nUdiap);
        if (*nUdiap == -1) *nUdiap = g;
        *nDdiap = g;
        if (trace) qor_printf(1, __FILE__, __LINE__, "nDdiap(%d)\n", *nDdiap);
    }
    if (trace) qor_printf(1, __FILE__, __LINE__, "nUdiap(%d), nDdiap(%d)\n", *nUdiap, *nDdiap);
    QOR_DB_OUT;
    return 0;
}
