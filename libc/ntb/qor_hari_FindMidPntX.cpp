// qor_hari_FindMidPntX: the beam whose midpoint is a point.
#include "libc/ntb/qor_ntb_joints.h"

// Adjusted beams (kind not 0) by qor_hari_JudgeMidPntX in mode 0; input
// beams (kind 0): a gable or curved beam by its two elements, any other by
// start and end. The first match in index order.
int qor_hari_FindMidPntX(int kind, const double* point, int* nHon)
{
    *nHon = 0;
    if (kind != 0) {
        const T_fil_kanriL* e = ntb_inp_entry(KJ_HARIH_MEMNO);
        const long long n = std::min<long long>(e != nullptr ? e->yuk : 0, static_cast<long long>(kj_harih.size()));
        for (long long i = 0; i < n; ++i) {
            if (qor_hari_JudgeMidPntX(kj_harih[static_cast<std::size_t>(i)], point, nHon, 0) == 0) return static_cast<int>(i);
        }
        *nHon = 0;
        return -1;
    }
    const T_fil_kanriL* e = ntb_inp_entry(KJ_INPHARI_MEMNO);
    const long long n = std::min<long long>(e != nullptr ? e->yuk : 0, static_cast<long long>(kj_inphari.size()));
    for (long long i = 0; i < n; ++i) {
        const T_kj_inphari& b = kj_inphari[static_cast<std::size_t>(i)];
        double p[3][3];
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) p[j][k] = b.xzahyo[j][k];
        if (b.gasyo == 1 || b.arckind != 0) {
            if (qor_JudgeMidPntX(p[0], p[2], point) == 0) return static_cast<int>(i);
            if (qor_JudgeMidPntX(p[1], p[2], point) == 0) {
                *nHon = 1;
                return static_cast<int>(i);
            }
        } else if (qor_JudgeMidPntX(p[0], p[1], point) == 0) {
            return static_cast<int>(i);
        }
    }
    return -1;
}
