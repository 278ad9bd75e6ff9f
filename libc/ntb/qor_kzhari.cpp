// qor_kzhari: whether a point is the midpoint of a placed beam, or of one
// half of an arched beam.
#include "libc/ntb/qor_ntb_beamline.h"
#include "libc/ntb/qor_ntb_joints.h"

#include "inc/qor_inp.h"
#include "libc/ntb/qor_ntb.h"

int qor_kzhari(int beam, const double* point, int* piece)
{
    if (piece != nullptr) *piece = 0;
    const T_kj_inphari* in = QorValidAt(kj_inphari, ntb_inp_entry(KJ_INPHARI_MEMNO), beam);
    if (in == nullptr || point == nullptr) return 1;
    double p[3][3] = {};
    qor_hari_ZahMove(*in, p);
    if (in->arckind != 2) return qor_JudgeMidPntX(p[0], p[1], point) == 0 ? 0 : 1;
    for (int half = 0; half < 2; ++half) {
        if (qor_JudgeMidPntX(p[half], p[2], point) == 0) {
            if (piece != nullptr) *piece = half;
            return 0;
        }
    }
    return 1;
}
