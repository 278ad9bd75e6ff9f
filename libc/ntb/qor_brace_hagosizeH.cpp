// qor_brace_hagosizeH: the end plate sizes of a brace-list entry by end plate
// type: lengths LA, LB, LS, LX, LC and widths WA, WB (mm).
#include "libc/ntb/qor_ntb.h"

#include "libc/db/qor_db.h"
#include "platform/numeric.h"

#include <cmath>

namespace {
double mm(int tenths) { return tenths / 10.0; }
bool zero(double v) { return std::fabs(v) <= qor::kTolBatch; }
}  // namespace

int qor_brace_hagosizeH(int blist, int a, int hgtype, double* LA, double* LB, double* LS, double* WA, double* WB,
                        double* LX, double* LC)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(2, __FILE__, __LINE__, "blist=%d, hgtype=%d\n", blist, hgtype);
    *LA = *LB = *LS = *WA = *WB = *LX = *LC = 0;
    const T_kj_bracelist* b = blist >= 0 && hgtype >= 1 && hgtype <= 4 ? ntb_bracelist(blist) : nullptr;
    if (!b) {
        QOR_DB_OUT;
        return -1;
    }
    *WA = mm(b->hgwidth());
    if (zero(*WA)) *WA = mm(b->hgwidth2());
    if (a == 1 && !zero(mm(b->hghalf[0]))) *WA = 2 * mm(b->hghalf[0]) + mm(b->hgweb());
    if (a == 1) {
        *WB = mm(b->hghalf[1]);
        if (!zero(*WB)) *WB = 2 * mm(b->hghalf[1]) + mm(b->hgweb());
    } else {
        *WB = mm(b->hgwidthB());
    }
    if (zero(*WB)) *WB = *WA;
    const double o = mm(b->hglen());
    const double r = mm(b->hgext());
    const double t = mm(b->hgthick());
    const double u = t + o + r;
    switch (hgtype) {
    case 1:
        *LA = o;
        *LX = *LA;
        break;
    case 2:
        *LA = u;
        *LB = r + t;
        *LS = r;
        *LX = *LA;
        break;
    default: {
        const double v = mm(b->hgcut());
        const double w = u - v - (hgtype == 3 ? mm(b->hgcut3()) : 0);
        *LA = w;
        *LB = w - o;
        *LS = w - o - t;
        *LX = u;
        *LC = hgtype == 4 ? v : v + mm(b->hgcut3());
        break;
    }
    }
    const int ret = std::fabs(*WA - *WB) <= qor::kTolBatch ? 0 : 1;
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, "ret=%d\n", ret);
        qor_printf(2, __FILE__, __LINE__, "LA=%f, LB=%f, LS=%f,WA=%f, WB=%f\n", *LA, *LB, *LS, *WA, *WB);
        qor_printf(2, __FILE__, __LINE__, "LX=%f, LC=%f\n", *LX, *LC);
    }
    QOR_DB_OUT;
    return ret;
}
