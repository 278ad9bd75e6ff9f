// qor_inphari_JudgeMidPntX: whether a point is the midpoint of an input beam
// or of one half of a bent input beam.
#include "libc/ntb/qor_ntb_brace.h"

#include "libc/db/qor_db.h"

#include <cstring>

int qor_inphari_JudgeMidPntX(const T_kj_inphari& h, const double* point, int* half, int mode)
{
    QOR_DB_IN;
    *half = 0;
    // The record's points lie on 4-byte boundaries: read them into aligned copies.
    double pt[3][3];
    std::memcpy(pt, h.xzahyo, sizeof pt);
    const bool bent = h.gasyo == 1 || (h.arckind != 0 && mode != 1);
    int ret = 1;
    if (!bent) {
        ret = qor_JudgeMidPntX(pt[0], pt[1], point);
    } else if (qor_JudgeMidPntX(pt[0], pt[2], point) == 0) {
        ret = 0;
    } else if (qor_JudgeMidPntX(pt[1], pt[2], point) == 0) {
        *half = 1;
        ret = 0;
    }
    QOR_DB_OUT;
    return ret;
}
