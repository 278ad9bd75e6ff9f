// qor_inphari_JudgeMidPntX: whether a point is the midpoint of an input beam
// or of one half of a bent input beam.
#include "libc/ntb/qor_ntb_brace.h"

#include "libc/db/qor_db.h"

int qor_inphari_JudgeMidPntX(const T_kj_inphari& h, const double* point, int* half, int mode)
{
    QOR_DB_IN;
    *half = 0;
    const bool bent = h.gasyo == 1 || (h.arckind != 0 && mode != 1);
    int ret = 1;
    if (!bent) {
        ret = qor_JudgeMidPntX(h.xzahyo[0], h.xzahyo[1], point);
    } else if (qor_JudgeMidPntX(h.xzahyo[0], h.xzahyo[2], point) == 0) {
        ret = 0;
    } else if (qor_JudgeMidPntX(h.xzahyo[1], h.xzahyo[2], point) == 0) {
        *half = 1;
        ret = 0;
    }
    QOR_DB_OUT;
    return ret;
}
