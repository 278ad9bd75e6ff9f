// qor_getMashiuti: the increase and decrease areas one member gives a foundation beam.
#include "libc/ntb/qor_ntb_kiso.h"

#include "libc/db/qor_db.h"

int qor_getMashiuti(int nBeam, int nProd, const QorZogenAreas& out)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    *out.nArea = 0;
    const int nk = ntb_kiso_count(kj_Kisoh, KJ_KISOH_MEMNO);
    const T_kj_Kisoh* b = ntb_Kisoh(nBeam);
    const int cap = qor_GetKisoRyoikiTan_callocSize(b ? b->nType : -1);
    const std::size_t areas = static_cast<std::size_t>(2 * nk + 2);
    std::vector<int> starts(areas), counts(areas), producers(areas);
    std::vector<double> heights(areas);
    std::vector<ZxPoint2d> pts(areas * static_cast<std::size_t>(cap));
    int n = 0;
    qor_getKisoGZogenArea(0, nBeam, QorZogenAreas{&n, starts.data(), counts.data(), pts.data(), heights.data(),
                                                  producers.data()});
    if (n == -1) {
        if (trace) qor_printf(1, __FILE__, __LINE__, "地中梁増減領域の取得に失敗しました!!\n");
        QOR_DB_OUT;
        return 1;
    }
    int c = 0;
    for (std::size_t m = 0; m < static_cast<std::size_t>(n); ++m) {
        if (producers[m] != nProd) continue;
        const std::size_t w = static_cast<std::size_t>(c);
        out.starts[w] = starts[m];
        out.counts[w] = counts[m];
        out.heights[w] = heights[m];
        if (out.producers) out.producers[w] = nProd;
        for (int i = 0; i < counts[m]; ++i) out.pts[starts[m] + i] = pts[static_cast<std::size_t>(starts[m] + i)];
        ++c;
    }
    *out.nArea = c;
    QOR_DB_OUT;
    return 0;
}
