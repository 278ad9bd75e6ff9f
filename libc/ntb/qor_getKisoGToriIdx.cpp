// qor_getKisoGToriIdx: the member a foundation beam end attaches to.
#include "libc/ntb/qor_ntb_kiso.h"

#include "geometry/zx_line2d.h"

#include <cmath>

namespace {
constexpr double kTol = 0.1;
}  // namespace

void qor_getKisoGToriIdx(int nKiso, int mode, double x, double y, int* tori)
{
    *tori = -1;
    const int nk = ntb_kiso_count(kj_Kisoh, KJ_KISOH_MEMNO);
    for (int j = 0; j < nk; ++j) {
        if (j == nKiso) continue;
        const T_kj_Kisoh& k = kj_Kisoh[static_cast<std::size_t>(j)];
        if (std::fabs(k.fZahyo[0][0] - x) > kTol || std::fabs(k.fZahyo[0][1] - y) > kTol) continue;
        const bool ok = (k.nType == 2 && mode != 0) || (k.nType == 0 && mode != 1) || k.nType == 3;
        if (!ok) continue;
        *tori = j;
        return;
    }
    int first_beam = -1;
    for (int j = 0; j < nk; ++j) {
        if (j == nKiso) continue;
        const T_kj_Kisoh& k = kj_Kisoh[static_cast<std::size_t>(j)];
        if (k.nType != 1 && k.nType != 3) continue;
        int code = 0;
        zx_point_on_seg2d(x, y, k.fZahyo[0][0], k.fZahyo[0][1], k.fZahyo[1][0], k.fZahyo[1][1], kTol, &code);
        if (code != 1 && code != 2) continue;
        if (k.nType == 3) {
            *tori = j;
            return;
        }
        if (first_beam < 0) first_beam = j;
    }
    *tori = first_beam;
}
