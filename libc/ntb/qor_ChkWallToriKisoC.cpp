// qor_ChkWallToriKisoC: the column foundation under a low wall end.
#include "libc/ntb/qor_ntb_kiso.h"

#include "geometry/zx_vector.h"

namespace {
constexpr double kTol = 0.1;
}  // namespace

int qor_ChkWallToriKisoC(int nWall, int end, int* nKiso)
{
    if (nWall < 0) return 0;
    *nKiso = -1;
    const T_kj_inpwall* w = ntb_inpwall(nWall);
    if (!w || end < 0 || end > 1) return 0;
    const double x = w->xzahyo[end][0];
    const double y = w->xzahyo[end][1];
    const double bottom = w->dBottom;
    const int nk = ntb_kiso_count(kj_Kisoh, KJ_KISOH_MEMNO);
    for (int j = 0; j < nk; ++j) {
        const T_kj_Kisoh& k = kj_Kisoh[static_cast<std::size_t>(j)];
        if (k.nType != 0) continue;
        double dist = 0;
        int on = 0;
        zx_dist2d_tol(k.fZahyo[0][0], k.fZahyo[0][1], x, y, kTol, &dist, &on);
        if (!on) continue;
        if (bottom < k.fCntz[0][1][2] - kTol) {
            *nKiso = j;
            return 1;
        }
        return 2;
    }
    return 0;
}
