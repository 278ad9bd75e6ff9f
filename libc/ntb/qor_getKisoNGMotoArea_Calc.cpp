// qor_getKisoNGMotoArea_Calc: the outline of a foundation beam or strip
// footing, widened by its side extra thickness, with the extra-thickness
// records.
#include "libc/ntb/qor_ntb_kiso.h"

#include "geometry/zx_simplify.h"

namespace {
constexpr double kSimplifyTol = 0.0001;  // collinear and spike vertices of the widened outline
}  // namespace

void qor_getKisoNGMotoArea_Calc(int flag, int nKiso, ZxPoint2d* pts, int* cnt, std::vector<KMasiGNInpRec>& recs,
                                std::vector<KMasiGNInpOverRec>& over)
{
    *cnt = -1;
    recs.clear();
    over.clear();
    const T_kj_Kisoh* k = ntb_Kisoh(nKiso);
    if (!k) return;
    const T_kj_KisoGlist* list = ntb_kiso_beam_list(*k);
    if (!list) return;
    const ZxPoint3d line[2] = {QOR_KISO_P3(k->fCntz[0][0]), QOR_KISO_P3(k->fCntz[2][1])};
    const ZxVector3d vec[2] = {QOR_KISO_P3(k->fEndVec[0]), QOR_KISO_P3(k->fEndVec[1])};
    qor_getAreaFromLineVecWidth(line, vec, list->sec[0][1] / 10.0, pts, cnt);
    if (flag != 1 || *cnt == -1) return;

    const int cap = qor_GetKisoRyoikiTan_callocSize(k->nType);
    std::vector<ZxPoint2d> wide(static_cast<std::size_t>(cap));
    int wn = 0;
    qor_getKisoNGMotoArea_MasiPart(nKiso, pts, *cnt, wide.data(), &wn, recs, over);
    std::vector<int> codes(static_cast<std::size_t>(wn));
    std::vector<ZxPoint2d> clean(static_cast<std::size_t>(wn));
    int m = 0;
    zx_simplify_polygon2d(wn, wide.data(), kZxSimplifyAll, kSimplifyTol, codes.data(), &m, clean.data());
    if (m <= 0) return;  // nothing kept: the beam outline stands
    for (int i = 0; i < m; ++i) pts[i] = clean[static_cast<std::size_t>(i)];
    *cnt = m;
}
