// qor_getKisoGNMasi_Inp: the extra-thickness and overlap records of a foundation.
#include "libc/ntb/qor_ntb_kiso.h"

void qor_getKisoGNMasi_Inp(int nKiso, std::vector<KMasiGNInpRec>& recs, std::vector<KMasiGNInpOverRec>& over)
{
    const T_kj_Kisoh* k = ntb_Kisoh(nKiso);
    const int type = k ? k->nType : -1;
    const int cap = qor_GetKisoRyoikiTan_callocSize(type == -1 ? -1 : type);
    std::vector<ZxPoint2d> pts(static_cast<std::size_t>(cap));
    int cnt = 0;
    if (type == 1) {
        const int nk = ntb_kiso_count(kj_Kisoh, KJ_KISOH_MEMNO);
        const std::size_t areas = static_cast<std::size_t>(2 * nk + 2);
        std::vector<int> starts(areas), counts(areas), producers(areas);
        std::vector<double> heights(areas);
        std::vector<ZxPoint2d> apts(areas * static_cast<std::size_t>(cap));
        int n = 0;
        const QorZogenAreas out{&n, starts.data(), counts.data(), apts.data(), heights.data(), producers.data()};
        qor_getKisoGZogenArea_Calc(0, nKiso, out, recs, over);
    } else {
        qor_getKisoNGMotoArea_Calc(1, nKiso, pts.data(), &cnt, recs, over);
    }
}
