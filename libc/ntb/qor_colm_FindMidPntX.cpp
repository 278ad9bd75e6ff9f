// qor_colm_FindMidPntX: the column whose midpoint is a point.
#include "libc/ntb/qor_ntb_joints.h"

// The column's two axis points are its foot and head (endp).
int qor_colm_JudgeMidPntX(const T_kj_hashirah& c, const double* point)
{
    double a[3], b[3];
    for (int k = 0; k < 3; ++k) {
        a[k] = c.endp[0][k];
        b[k] = c.endp[1][k];
    }
    return qor_JudgeMidPntX(a, b, point) == 0 ? 0 : 1;
}

// Over the adjusted columns (kind not 0) or the input columns (kind 0, their
// unmoved axis points) in index order: the first whose midpoint is the point.
int qor_colm_FindMidPntX(int kind, const double* point)
{
    if (kind != 0) {
        const T_fil_kanriL* e = ntb_inp_entry(KJ_HASHIRAH_MEMNO);
        const long long n = std::min<long long>(e != nullptr ? e->yuk : 0, static_cast<long long>(kj_hashirah.size()));
        for (long long i = 0; i < n; ++i) {
            if (qor_colm_JudgeMidPntX(kj_hashirah[static_cast<std::size_t>(i)], point) == 0) return static_cast<int>(i);
        }
        return -1;
    }
    const T_fil_kanriL* e = ntb_inp_entry(KJ_INPHASHIRA_MEMNO);
    const long long n = std::min<long long>(e != nullptr ? e->yuk : 0, static_cast<long long>(kj_inphashira.size()));
    for (long long i = 0; i < n; ++i) {
        const T_kj_inphashira& c = kj_inphashira[static_cast<std::size_t>(i)];
        double a[3], b[3];
        for (int k = 0; k < 3; ++k) {
            a[k] = c.xzahyo[0][k];
            b[k] = c.xzahyo[1][k];
        }
        if (qor_JudgeMidPntX(a, b, point) == 0) return static_cast<int>(i);
    }
    return -1;
}
