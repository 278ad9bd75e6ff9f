// qor_getKisoGZogenArea_Calc: the areas where a foundation beam overlaps the
// footings and strip-footing bases at its ends, with the height of the
// concrete to add (positive) or remove (negative) in each, reconciled with
// the beam's bottom extra thickness.
#include "libc/ntb/qor_ntb_kiso.h"

#include "geometry/zx_line2d.h"
#include "geometry/zx_polygon.h"
#include "libc/db/qor_db.h"

#include <cmath>

namespace {
constexpr double kTol = 0.1;
constexpr int kPieces = 100;
constexpr double kHeightTol = 0.1;    // a smaller height gives no area
constexpr double kBottomTol = 0.0001; // intersection tolerance with the bottom thickness
}  // namespace

void qor_getKisoGZogenArea_Calc(int mode, int nKiso, const QorZogenAreas& out, std::vector<KMasiGNInpRec>& recs,
                                std::vector<KMasiGNInpOverRec>& over)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    *out.nArea = 0;
    const T_kj_Kisoh* k = ntb_Kisoh(nKiso);
    const int cap = qor_GetKisoRyoikiTan_callocSize(k ? k->nType : -1);
    std::vector<ZxPoint2d> beam(static_cast<std::size_t>(qor_GetKisoRyoikiTan_callocSize(-1)));
    int bn = -1;
    qor_getKisoNGMotoArea_Calc(1, nKiso, beam.data(), &bn, recs, over);
    qor_getKisoGArea(nKiso, beam.data(), &bn);
    if (bn == -1) {
        if (trace) qor_printf(1, __FILE__, __LINE__, "地中梁領域の取得に失敗しました!!");
        *out.nArea = -1;
        QOR_DB_OUT;
        return;
    }
    if (!k || k->nType != 1) {
        *out.nArea = -1;
        QOR_DB_OUT;
        return;
    }
    const int nk = ntb_kiso_count(kj_Kisoh, KJ_KISOH_MEMNO);
    const int max_areas = 2 * nk + 2;
    std::vector<std::vector<ZxPoint2d>> kept(static_cast<std::size_t>(nk));
    std::vector<ZxPoint2d> buf(static_cast<std::size_t>(qor_GetKisoRyoikiTan_callocSize(-1)));
    bool footing_at[2] = {false, false};
    const ZxPoint2d ends[2] = {QOR_KISO_P2(k->fZahyo[0]), QOR_KISO_P2(k->fZahyo[1])};

    // Footings at the ends.
    for (int j = 0; j < nk; ++j) {
        const T_kj_Kisoh& f = kj_Kisoh[static_cast<std::size_t>(j)];
        if (f.nType != 2) continue;
        bool meets = false;
        for (int e = 0; e < 2; ++e) {
            if (std::fabs(f.fZahyo[0][0] - ends[e].x) <= kTol && std::fabs(f.fZahyo[0][1] - ends[e].y) <= kTol) {
                footing_at[e] = true;
                meets = true;
            }
        }
        if (!meets) continue;
        int fn = 0;
        qor_getKisoDArea(j, buf.data(), &fn, 0);
        if (fn == -1) {
            if (trace) qor_printf(1, __FILE__, __LINE__, "基礎領域取得に失敗しました!!\n");
            *out.nArea = -1;
            QOR_DB_OUT;
            return;
        }
        if (fn > 0) kept[static_cast<std::size_t>(j)].assign(buf.begin(), buf.begin() + fn);
    }
    // Strip-footing bases through an end without a footing.
    std::vector<ZxPoint2d> sbeam(buf.size());
    for (int e = 0; e < 2; ++e) {
        if (footing_at[e]) continue;
        for (int j = 0; j < nk; ++j) {
            const T_kj_Kisoh& s = kj_Kisoh[static_cast<std::size_t>(j)];
            if (s.nType != 3) continue;
            int code = 0;
            zx_point_on_seg2d(ends[e].x, ends[e].y, s.fZahyo[0][0], s.fZahyo[0][1], s.fZahyo[1][0], s.fZahyo[1][1],
                              kTol, &code);
            if (code != 1 && code != 2) continue;
            int sn = 0, bc = 0;
            qor_getKisoNGBaseMotoArea(j, sbeam.data(), &sn, buf.data(), &bc);
            if (bc > 0) kept[static_cast<std::size_t>(j)].assign(buf.begin(), buf.begin() + bc);
        }
    }
    // The areas, producer by producer.
    int n = 0;
    for (int j = 0; j < nk; ++j) {
        const auto& outline = kept[static_cast<std::size_t>(j)];
        if (outline.empty()) continue;
        NtbLoops loops;
        if (ntb_kiso_boolean(0, bn, beam.data(), static_cast<int>(outline.size()), outline.data(), 2, kTol, kPieces,
                             loops) != 0) {
            *out.nArea = -1;
            QOR_DB_OUT;
            return;
        }
        for (const auto& loop : loops) {
            if (n >= max_areas || static_cast<int>(loop.size()) > cap) {
                qor_printf(3, __FILE__, __LINE__, "nCntZogen(%d) MAX OVER\n", n);
                *out.nArea = -1;
                QOR_DB_OUT;
                return;
            }
            const std::size_t m = static_cast<std::size_t>(n);
            out.starts[m] = n * cap;
            out.counts[m] = static_cast<int>(loop.size());
            for (std::size_t i = 0; i < loop.size(); ++i) out.pts[static_cast<std::size_t>(n * cap) + i] = loop[i];
            out.producers[m] = j;
            double h = 0;
            qor_getKisoGZogenArea_Height(mode, nKiso, j, &h);
            out.heights[m] = h;
            if (std::fabs(h) > kHeightTol) ++n;
        }
    }
    // Reconcile with the bottom extra thickness.
    for (int a = 0; a < n; ++a) {
        const std::size_t m = static_cast<std::size_t>(a);
        const ZxPoint2d* ap = out.pts + out.starts[m];
        double area = 0;
        int orient = 0;
        zx_polygon_area2d(out.counts[m], ap, &area, &orient);
        for (std::size_t r = 0; r < recs.size(); ++r) {
            KMasiGNInpRec& rec = recs[r];
            if (rec.nCntKisoGNMasip[3] == 0) continue;
            NtbLoops common;
            ntb_kiso_boolean(0, rec.nCntKisoGNMasip[3], rec.poly[3], out.counts[m], ap, 2, kBottomTol, kPieces, common);
            if (common.empty()) continue;
            double barea = 0;
            zx_polygon_area2d(rec.nCntKisoGNMasip[3], rec.poly[3], &barea, &orient);
            if (std::fabs(barea) - std::fabs(area) > kBottomTol) {
                out.heights[m] -= rec.dAtu[3];
            } else {
                rec.dAtu[3] = 0;
                rec.nCntKisoGNMasip[3] = 0;
                for (KMasiGNInpOverRec& o : over) {
                    if (o.nRec2 != static_cast<int>(r)) continue;
                    o.dLength = o.dAtu = o.dAtu2 = 0;
                    o.nCntKisoGNMasip_Over = 0;
                }
            }
            break;
        }
    }
    *out.nArea = n;
    if (trace) qor_printf(2, __FILE__, __LINE__, "nKiso(%d) nArea(%d)\n", nKiso, n);
    QOR_DB_OUT;
}
