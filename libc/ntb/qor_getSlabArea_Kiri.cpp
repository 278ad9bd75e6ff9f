// qor_getSlabArea_Kiri: one slab loop minus a member outline.
#include "libc/ntb/qor_ntb_kiso.h"

#include "geometry/zx_polygon.h"
#include "libc/db/qor_db.h"

#include <algorithm>

namespace {
constexpr double kTol = 0.1;
}  // namespace

int qor_getSlabArea_Kiri(int cap, int* nLoop, int* counts, ZxPoint2d* loops, int s, int nm, const ZxPoint2d* mpts)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    const int before = *nLoop;
    auto loop = [&](int i) { return loops + static_cast<std::ptrdiff_t>(i) * cap; };
    NtbLoops res;
    const int st = ntb_kiso_diff(counts[s], loop(s), nm, mpts, kSlabLoopMax, kTol, res);
    int r = 0;
    if (st == 4 || st == -1) {
        r = 0;
    } else if (st > 2) {
        if (trace) qor_printf(1, __FILE__, __LINE__, "切り欠きエラー!!\n");
        r = -1;
    } else if (st == 2) {
        if (trace) qor_printf(1, __FILE__, __LINE__, "処理不能\n");
        r = -1;
    } else if (st == 1) {
        if (trace) qor_printf(1, __FILE__, __LINE__, "処理図形個数MAX OVER\n");
        r = 2;
    } else if (st == -2) {
        if (*nLoop == 1) {
            *nLoop = 0;
            r = 0;
        } else {
            for (int i = s; i + 1 < *nLoop; ++i) {
                counts[i] = counts[i + 1];
                std::copy(loop(i + 1), loop(i + 1) + counts[i + 1], loop(i));
            }
            --*nLoop;
            r = 1;
        }
    } else {
        // Code 0: the loops that are left.
        for (std::size_t i = 0; i < res.size(); ++i) {
            const int n = static_cast<int>(res[i].size());
            if (n > cap) {
                if (i == 0) {
                    qor_printf(3, __FILE__, __LINE__, "nCntTan[0](%d) MAX OVER\n", n);
                } else {
                    qor_printf(3, __FILE__, __LINE__, "nCntTan[%d](%d) MAX OVER\n", static_cast<int>(i), n);
                }
                if (trace) qor_printf(1, __FILE__, __LINE__, "端点容量不足\n");
                QOR_DB_OUT;
                return -1;
            }
        }
        if (res.size() == 1) {
            counts[s] = static_cast<int>(res[0].size());
            std::copy(res[0].begin(), res[0].end(), loop(s));
            r = 1;
        } else if (res.empty()) {
            r = 1;
        } else {
            double area = 0;
            int o0 = 0, o1 = 0;
            zx_polygon_area2d(static_cast<int>(res[0].size()), res[0].data(), &area, &o0);
            zx_polygon_area2d(static_cast<int>(res[1].size()), res[1].data(), &area, &o1);
            const int grown = *nLoop + static_cast<int>(res.size()) - 1;
            if (o0 != kZxClockwise || o1 != kZxClockwise) {
                r = 0;  // the member lies inside the slab
            } else if (grown > kSlabLoopMax) {
                if (trace) {
                    qor_printf(1, __FILE__, __LINE__, "*nCntSlabLoop + nCntLoop -1(%d) MAX OVER\n", grown);
                    qor_printf(1, __FILE__, __LINE__, "保持できるスラブ領域の最大数をオーバーしました\n");
                }
                r = -2;
            } else {
                counts[s] = static_cast<int>(res[0].size());
                std::copy(res[0].begin(), res[0].end(), loop(s));
                for (std::size_t i = 1; i < res.size(); ++i) {
                    const int w = (*nLoop)++;
                    counts[w] = static_cast<int>(res[i].size());
                    std::copy(res[i].begin(), res[i].end(), loop(w));
                }
                r = 1;
            }
        }
    }
    if (*nLoop < before) r = 3;
    QOR_DB_OUT;
    return r;
}
