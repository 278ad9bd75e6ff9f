// qor_getKisoCArea_Calc: a column foundation's outline with and without its
// extra thickness, and the extra-thickness loops between them.
#include "libc/ntb/qor_ntb_kiso.h"

#include "geometry/zx_offset.h"
#include "geometry/zx_transform.h"
#include "libc/db/qor_db.h"

#include <cmath>

namespace {
constexpr double kSizeTol = 0.1;      // a section size within this of 0 is missing
constexpr double kOffsetTol = 0.1;    // parallel tolerance of the edge offsets
constexpr double kPointTol = 0.0001;  // point tolerance of the loop difference
}  // namespace

void qor_getKisoCArea_Calc(int nKiso, ZxPoint2d* pts, int* cnt, ZxPoint2d* bare, int* bareCnt, QorKisoLoops* loops,
                           int mode, double cx, double cy, double ang, double* dAddTop)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    *dAddTop = 0;
    const T_kj_Kisoh* k = ntb_Kisoh(nKiso);
    if (!k || k->nType != 0) {
        QOR_DB_OUT;
        return;
    }
    double atu[5];
    const int masi = qor_getKisoCMasiAtu(k->nInpp, atu, dAddTop);
    const bool sides = masi >= 0 && mode != 2;

    *cnt = 0;
    *bareCnt = 0;
    if (loops) {
        loops->count = 0;
        for (int i = 0; i < 2 && i < loops->cap; ++i) loops->counts[i] = 0;
    }

    const T_kj_KisoClist* list = ntb_KisoClist(k->nListp);
    const double sy = list ? list->size[0] / 10.0 : 0;
    const double sx = list ? list->size[1] / 10.0 : 0;
    if (std::fabs(sx) <= kSizeTol || std::fabs(sy) <= kSizeTol) {
        if (trace) qor_printf(1, __FILE__, __LINE__, "基礎柱断面ｻｲｽﾞ(%.1f, %.1f)が取得できません!!\n", sx, sy);
        *cnt = -1;
        QOR_DB_OUT;
        return;
    }
    const int cap = qor_GetKisoRyoikiTan_callocSize(0);
    double rect[5][2];
    int n = 0;
    qor_RecToPol(-1, sx, sy, cx, cy, &n, rect);
    if (n >= cap) {
        qor_printf(3, __FILE__, __LINE__, "*nCntKisoCTen(%d) MAX OVER\n", n);
        if (trace) qor_printf(1, __FILE__, __LINE__, "基礎柱の端点数が最大値を超えています!!\n");
        *cnt = -1;
        QOR_DB_OUT;
        return;
    }
    if (mode == 1 || mode == 2) {
        int swap = 0, quad = 0;
        ang = qor_getMarumeKaku(ang, &swap, &quad);
    }
    const ZxPoint2d c{cx, cy};
    ZxPoint2d plain[5];
    for (int i = 0; i < n; ++i) {
        plain[i] = ZxPoint2d{rect[i][0], rect[i][1]};
        zx_rotate_point2d(plain[i], c, ang, &bare[i]);
    }
    *bareCnt = n;

    ZxPoint2d thick[5];
    if (sides) {
        // Edges right, bottom, left, top: each moved outward by its own thickness.
        const double d[4] = {atu[0], atu[1], atu[2], atu[3]};
        zx_offset_polygon2d(n, plain, d, kOffsetTol, thick);
    } else {
        for (int i = 0; i < n; ++i) thick[i] = plain[i];
    }
    for (int i = 0; i < n; ++i) zx_rotate_point2d(thick[i], c, ang, &pts[i]);
    *cnt = n;

    if (loops && loops->cap > 0) {
        NtbLoops diff;
        const int st = ntb_kiso_diff(n, pts, n, bare, 2, kPointTol, diff);
        int w = 0;
        if (st == 0) {
            for (std::size_t l = 0; l < diff.size() && static_cast<int>(l) < loops->cap; ++l) {
                const int m = static_cast<int>(diff[l].size());
                if (w + m > 2 * cap) break;
                loops->starts[loops->count] = w;
                loops->counts[loops->count] = m;
                for (int i = 0; i < m; ++i) loops->pts[w + i] = diff[l][static_cast<std::size_t>(i)];
                w += m;
                ++loops->count;
            }
        }
    }
    if (trace) qor_printf(2, __FILE__, __LINE__, "nKiso(%d) nCnt(%d) dAddTop(%f)\n", nKiso, *cnt, *dAddTop);
    QOR_DB_OUT;
}
