// qor_getKisoNGMotoArea_MasiPart: a foundation beam or strip footing outline
// widened by its side extra thickness, with the extra-thickness records and
// the records where a side thickness runs along another's top or bottom.
#include "libc/ntb/qor_ntb_kiso.h"

#include "geometry/zx_line2d.h"
#include "geometry/zx_point2d.h"
#include "geometry/zx_polygon.h"
#include "libc/db/qor_db.h"

#include <cmath>

namespace {
constexpr double kSideTol = 0.0001;   // a thickness counts above this
constexpr double kUnionTol = 0.1;     // tolerance of the outline union
constexpr int kUnionPieces = 100;     // most edge pieces of the union
constexpr double kRangeTol = 0.0001;  // overlap of two ranges

// The overlap records: a side face thickness of record i along the top or
// bottom thickness of record j.
void masi_over(const ZxPoint2d ref[2], int cnt, const ZxPoint2d* pts, const std::vector<KMasiGNInpRec>& recs,
               std::vector<KMasiGNInpOverRec>& over)
{
    for (std::size_t i = 0; i < recs.size(); ++i) {
        const KMasiGNInpRec& a = recs[i];
        if (a.nCntKisoGNMasip[0] == 0 && a.nCntKisoGNMasip[1] == 0) continue;
        for (std::size_t j = 0; j < recs.size(); ++j) {
            if (i == j) continue;
            const KMasiGNInpRec& b = recs[j];
            if (b.nCntKisoGNMasip[2] == 0 && b.nCntKisoGNMasip[3] == 0) continue;
            int code = 0, status = 0;
            double xs = 0, ys = 0, xe = 0, ye = 0;
            zx_seg_overlap2d(a.range[0].x, a.range[0].y, a.range[1].x, a.range[1].y, b.range[0].x, b.range[0].y,
                             b.range[1].x, b.range[1].y, kRangeTol, 0, &code, &xs, &ys, &xe, &ye, &status);
            if (status != 0 || code != 0) continue;
            // The side polygons of a over the common part, measured from the
            // range reference points.
            const ZxPoint2d cs{xs, ys}, ce{xe, ye};
            double start = 0, len = 0;
            zx_point_dist2d(ref[0], cs, &start);
            zx_point_dist2d(cs, ce, &len);
            const double atu[4] = {a.dAtu[0], a.dAtu[1], 0, 0};
            int pc[4];
            ZxPoint2d poly[4][5], face[2], range[2];
            qor_getKisoNGMotoArea_MasiPart_MakeLoop_One(1, ref, start, len, atu, cnt, pts, pc, poly, face, range);
            for (int s = 0; s < 2; ++s) {
                if (a.nCntKisoGNMasip[s] == 0 || pc[s] == 0) continue;
                for (int t = 2; t < 4; ++t) {
                    if (b.nCntKisoGNMasip[t] == 0) continue;
                    KMasiGNInpOverRec o;
                    o.nSide = s;
                    o.nRec = static_cast<int>(i);
                    o.nSide2 = t;
                    o.nRec2 = static_cast<int>(j);
                    o.dLength = len;
                    o.dAtu = a.dAtu[s];
                    o.dAtu2 = b.dAtu[t];
                    o.nCntKisoGNMasip_Over = pc[s];
                    for (int k = 0; k < 5; ++k) o.poly[k] = poly[s][k];
                    o.facePt[0] = face[0];
                    o.facePt[1] = face[1];
                    over.push_back(o);
                }
            }
        }
    }
}
}  // namespace

void qor_getKisoNGMotoArea_MasiPart(int nKiso, const ZxPoint2d* pts, int cnt, ZxPoint2d* wide, int* wideCnt,
                                    std::vector<KMasiGNInpRec>& recs, std::vector<KMasiGNInpOverRec>& over)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    for (int i = 0; i < cnt; ++i) wide[i] = pts[i];
    *wideCnt = cnt;
    recs.clear();
    over.clear();
    const T_kj_Kisoh* k = ntb_Kisoh(nKiso);
    if (!k || k->nInpp < 0 || cnt < 5) {
        QOR_DB_OUT;
        return;
    }
    const T_kj_inphari* inp = ntb_inphari(k->nInpp);
    if (!inp) {
        QOR_DB_OUT;
        return;
    }
    std::vector<int> idx;
    if (qor_getKisoMasiIdx(k->nType == 3 ? 2 : 1, inp->toriaiid, -1, idx) < 0) {
        QOR_DB_OUT;
        return;
    }
    // The range reference points: the input's ends dropped onto the centre line.
    const ZxPoint2d c0 = QOR_KISO_P2(k->fCntz[0][0]);
    const ZxPoint2d c1 = QOR_KISO_P2(k->fCntz[2][1]);
    ZxVector2d u{};
    zx_unit_vector2d(c0, c1, &u);
    ZxPoint2d ref[2];
    for (int e = 0; e < 2; ++e) {
        double d = 0;
        zx_perp_foot2d(QOR_KISO_P2(inp->jzahyo[e]), c0, u, &ref[e], &d);
    }
    const int cap = qor_GetKisoRyoikiTan_callocSize(k->nType);
    const bool top_adjusted = std::fabs(qor_getKisoGN_TopHosei(nKiso, -1)) > kSideTol;
    for (const int m : idx) {
        const T_kj_inpKisoMasi& in = kj_inpKMasi[static_cast<std::size_t>(m)];
        KMasiGNInpRec r;
        r.nMasiIdx = m;
        r.nInpType = in.nInpType;
        bool any = false;
        for (int s = 0; s < 4; ++s) {
            r.dAtu[s] = in.dKisoMasiAtu[s];
            if (s == 2 && top_adjusted) r.dAtu[s] = 0;
            if (r.dAtu[s] > kSideTol) any = true;
        }
        if (!any) continue;
        qor_getKisoNGMotoArea_MasiPart_MakeLoop_One(r.nInpType, ref, in.dStart, in.dLength, r.dAtu, cnt, pts,
                                                    r.nCntKisoGNMasip, r.poly, r.facePt, r.range);
        zx_point_dist2d(r.range[0], r.range[1], &r.dLength);
        for (int s = 0; s < 2; ++s) {
            if (r.nCntKisoGNMasip[s] == 0) continue;
            double area = 0;
            int orient = 0;
            zx_polygon_area2d(5, r.poly[s], &area, &orient);
            if (orient != kZxClockwise) continue;
            NtbLoops loops;
            ntb_kiso_boolean(1, *wideCnt, wide, 5, r.poly[s], 2, kUnionTol, kUnionPieces, loops);
            if (loops.empty()) continue;
            const int n = static_cast<int>(loops[0].size());
            if (n > cap) {
                qor_printf(3, __FILE__, __LINE__, "nCntKisoGN(%d) MAX OVER\n", n);
                continue;
            }
            for (int i = 0; i < n; ++i) wide[i] = loops[0][static_cast<std::size_t>(i)];
            *wideCnt = n;
        }
        recs.push_back(r);
    }
    masi_over(ref, cnt, pts, recs, over);
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, "nKiso(%d) records(%d) overlaps(%d) nCnt(%d)\n", nKiso,
                   static_cast<int>(recs.size()), static_cast<int>(over.size()), *wideCnt);
    }
    QOR_DB_OUT;
}
