// qor_getSlabArea_Get: the stored slab loops of one floor part.
#include "libc/ntb/qor_ntb_kiso.h"

#include "libc/db/qor_db.h"

#include <algorithm>

int qor_getSlabArea_Get(int nYuka, int part, int flag, const QorSlabLoops& out)
{
    *out.nLoop = 0;
    const int kiri_room = flag == 1 && out.nKiri ? *out.nKiri : 0;
    if (flag == 1 && out.nKiri) *out.nKiri = 0;
    if (nYuka < 0 || static_cast<std::size_t>(nYuka) >= gm_SlabBunData.size() || part < 0 || part > 1) return 0;
    const SlabBunData& d = gm_SlabBunData[static_cast<std::size_t>(nYuka)];
    const auto cap = static_cast<std::size_t>(qor_GetKisoRyoikiTan_callocSize(-1));
    // A stored loop is copied only whole and within the stores: the stores
    // may have been freed or the job's arrays changed since they were made.
    auto fits = [&](const std::vector<ZxPoint2d>& store, int start, int count) {
        return start >= 0 && count >= 0 && static_cast<std::size_t>(count) <= cap &&
               static_cast<std::size_t>(start) + static_cast<std::size_t>(count) <= store.size();
    };
    int n = 0;
    for (int i = 0; i < d.nCntSlabArea[part] && i < kSlabLoopMax; ++i) {
        const int rec = d.nCntSlabOneIdx[part][i];
        if (rec < 0 || static_cast<std::size_t>(rec) >= gm_SlabBunData_One.size()) break;
        const SlabBunData_One& one = gm_SlabBunData_One[static_cast<std::size_t>(rec)];
        if (!fits(gm_SlabAreaTan, one.nStartTanIdx, one.nCntSlabTan)) {
            qor_printf(3, __FILE__, __LINE__, "nCntSlabTan(%d) MAX OVER\n", one.nCntSlabTan);
            break;
        }
        const auto first = gm_SlabAreaTan.begin() + one.nStartTanIdx;
        std::copy(first, first + one.nCntSlabTan, out.loops + static_cast<std::size_t>(n) * cap);
        out.counts[n] = one.nCntSlabTan;
        for (int k = 0; k < 4; ++k) out.rect[n][k] = one.rect[k];
        ++n;
    }
    *out.nLoop = n;
    if (flag == 1 && out.nKiri) {
        int k = 0;
        for (int i = 0; i < d.nCntKiri[part] && k < kiri_room; ++i) {
            const int rec = d.nKiriStart[part] + i;
            if (rec < 0 || static_cast<std::size_t>(rec) >= gm_SlabKiriData_One.size()) break;
            const SlabKiriData_One& one = gm_SlabKiriData_One[static_cast<std::size_t>(rec)];
            if (!fits(gm_SlabKiriAreaTan, one.nStartKiriTanIdx, one.nCntKiriArea)) break;
            const auto first = gm_SlabKiriAreaTan.begin() + one.nStartKiriTanIdx;
            std::copy(first, first + one.nCntKiriArea, out.kiri + static_cast<std::size_t>(k) * cap);
            out.kiriCounts[k] = one.nCntKiriArea;
            ++k;
        }
        *out.nKiri = k;
    }
    return 0;
}
