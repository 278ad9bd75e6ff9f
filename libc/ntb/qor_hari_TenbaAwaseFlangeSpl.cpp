// qor_hari_TenbaAwaseFlangeSpl: the shift of a flange splice between beams aligned at their top faces.
#include "libc/ntb/qor_ntb_beamaux.h"

#include "platform/numeric.h"

#include <cmath>

int qor_hari_TenbaAwaseFlangeSpl(int udflg, int inout, double sizeH1, double sizeH2, double d, double e,
                                 double* ofs)
{
    *ofs = 0.0;
    if (udflg == 0) {
        if (inout == 1) return 0;
        *ofs = d > e + qor::kTolBatch ? -d : -e;
    } else if (sizeH1 > sizeH2 + qor::kTolBatch) {
        *ofs = inout == 0 ? sizeH1 - sizeH2 + e : 0.0;
    } else {
        *ofs = inout == 0 ? d : sizeH1 - sizeH2;
    }
    return std::fabs(*ofs) > qor::kTolBatch ? 1 : 0;
}
