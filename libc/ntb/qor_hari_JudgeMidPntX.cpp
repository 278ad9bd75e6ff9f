// qor_hari_JudgeMidPntX: whether a point is the midpoint of a beam.
#include "libc/ntb/qor_ntb_joints.h"

#include "libc/etc/qor_etc.h"

namespace {
constexpr unsigned kGableBit = 4;  // buzaiflg[0]: a gable beam
}

// A gable beam (in mode 1 only when its input beam is missing or straight)
// is tested element by element: start-middle (*nHon 0), then end-middle (1).
int qor_hari_JudgeMidPntX(const T_kj_harih& h, const double* point, int* nHon, int mode)
{
    *nHon = 0;
    bool two = qor_bit_get(h.buzaiflg[0], kGableBit) != 0;
    if (two && mode == 1) {
        const T_kj_inphari* in = ntb_inphari(h.inpP);
        two = in == nullptr || in->arckind == 0;
    }
    double p[3][3];
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k) p[i][k] = h.xzahyo[i][k];
    if (two) {
        if (qor_JudgeMidPntX(p[0], p[2], point) == 0) return 0;
        if (qor_JudgeMidPntX(p[1], p[2], point) == 0) {
            *nHon = 1;
            return 0;
        }
        return 1;
    }
    return qor_JudgeMidPntX(p[0], p[1], point) == 0 ? 0 : 1;
}
