// qor_ChkWallOnKisoGParallel: the foundation beams and strip footings under a
// low wall, those it runs along first.
#include "libc/ntb/qor_ntb_kiso.h"

#include "geometry/zx_line2d.h"

#include <algorithm>

namespace {
constexpr double kTol = 0.1;
}  // namespace

void qor_ChkWallOnKisoGParallel(int nWall, std::vector<int>& idx, std::vector<int>& flags)
{
    idx.clear();
    flags.clear();
    const T_kj_inpwall* w = ntb_inpwall(nWall);
    if (!w) return;
    const int nk = ntb_kiso_count(kj_Kisoh, KJ_KISOH_MEMNO);
    for (int j = 0; j < nk; ++j) {
        const T_kj_Kisoh& k = kj_Kisoh[static_cast<std::size_t>(j)];
        if (k.nType != 1 && k.nType != 3) continue;
        int code = 0, status = 0;
        double xs = 0, ys = 0, xe = 0, ye = 0;
        zx_seg_overlap2d(w->xzahyo[0][0], w->xzahyo[0][1], w->xzahyo[1][0], w->xzahyo[1][1], k.fZahyo[0][0],
                         k.fZahyo[0][1], k.fZahyo[1][0], k.fZahyo[1][1], kTol, 0, &code, &xs, &ys, &xe, &ye, &status);
        if (status != 0 || code != 0) continue;
        if (qor_ChkWallLineOnKisoG(nWall, j) != 0) continue;
        idx.push_back(j);
        flags.push_back(1);
    }
    for (int j = 0; j < nk; ++j) {
        const T_kj_Kisoh& k = kj_Kisoh[static_cast<std::size_t>(j)];
        if (k.nType != 1 && k.nType != 3) continue;
        if (std::find(idx.begin(), idx.end(), j) != idx.end()) continue;
        if (qor_ChkWallLineOnKisoG(nWall, j) != 0) continue;
        idx.push_back(j);
        flags.push_back(0);
    }
}
